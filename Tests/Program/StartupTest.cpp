/*
 * Checks how the staged program starts: which project its arguments select, which engine folder it
 * reports, and how it stops on a missing, broken or foreign project. Each test runs the program as
 * a child process and looks for one whole line in its output. Tests that need another layout build
 * it in a temporary folder, from a few project files up to a copy of the whole game, so the tests
 * themselves write nothing into the staged one.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdlib.h>

namespace
{
	namespace fs = std::filesystem;

	// Expected on standard error when the argument names a project other than the built-in one,
	// letter case aside.
	const char* const NonAgnosticMessage = "Fatal error: Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.";

	// The staged program, Stage/Quillmoor/Binaries/Linux/Quillmoor.
	fs::path StagedProgram()
	{
		return fs::canonical(QUILLMOOR_PROGRAM);
	}

	// Stage/Quillmoor: the sample project beside the program's Binaries.
	fs::path StagedProjectDir()
	{
		// The first parent is Linux, the second Binaries and the third the project folder.
		return StagedProgram().parent_path().parent_path().parent_path();
	}

	// Line must equal a whole line of Output; a match inside a longer line does not count. The
	// failure message carries the full output, so a failing run can be read without repeating it.
	testing::AssertionResult HasLine(const std::string& Output, const std::string& Line)
	{
		const std::vector<std::string> Lines = SplitLines(Output);
		if (std::find(Lines.begin(), Lines.end(), Line) != Lines.end())
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "no line \"" << Line << "\" in:\n" << Output;
	}

	// Replaces a file that is already there, which the broken default project relies on, and
	// closes it before returning, so a child started next reads the full text.
	void WriteFile(const fs::path& Path, const std::string& Text)
	{
		std::ofstream(Path, std::ios::binary) << Text;
	}

	// Each test gets an empty folder for broken projects and copies of the staged layout.
	class ProgramStartup : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Root = MakeTempFolder("QuillmoorStartupTest");
			ASSERT_FALSE(Root.empty());
		}

		void TearDown() override { fs::remove_all(Root); }

		// Runs the staged program only; a test that works on a copied game passes the copy's path
		// to RunChildProcess itself.
		static FChildProcessResult Run(const std::vector<std::string>& Args, const fs::path& WorkingDir = "/")
		{
			return RunChildProcess(StagedProgram(), Args, WorkingDir);
		}

		// Copies the staged game to Base/Quillmoor and returns the copied program.
		static fs::path CopyStagedGame(const fs::path& Base)
		{
			// Base has to exist first, since copying a folder creates only the last part of its
			// target path. Base then stands in for the stage folder: an Engine folder made in it
			// lies beside the copied game.
			fs::create_directories(Base);
			fs::copy(StagedProjectDir(), Base / "Quillmoor", fs::copy_options::recursive);
			return Base / "Quillmoor" / "Binaries" / "Linux" / StagedProgram().filename();
		}

		fs::path Root;
	};
}

TEST_F(ProgramStartup, RunsWithoutArgumentsFromAnyFolder)
{
	// The reported paths must be the same from each folder, because they are relative to the
	// program's own folder and not to the caller's.
	for (const fs::path& Folder : {fs::path("/"), Root, StagedProgram().parent_path()})
	{
		const FChildProcessResult Result = Run({}, Folder);
		EXPECT_EQ(Result.ExitCode, 0) << "from " << Folder << ":\n" << Result.StdOut << Result.StdErr;
		EXPECT_EQ(Result.StdErr, "");
		EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Project 'Quillmoor' from ../../../Quillmoor/Quillmoor.uproject"));
		EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Engine directory: ../../../Engine/"));
	}
}

namespace
{
	struct FCommandLineCase
	{
		const char* Label;
		std::vector<std::string> Args;
		int ExitCode;
		// A line of standard output for a run that starts, of standard error for one that stops.
		std::string Line;
	};

	void PrintTo(const FCommandLineCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	// A project file with the sample project's configuration and sessions beside it.
	void CopyProjectBeside(const fs::path& ProjectFile)
	{
		// copy_file throws when its target exists, so ProjectFile must be new, while its folder
		// must already be there to receive Config and Sessions.
		fs::copy_file(StagedProjectDir() / "Quillmoor.uproject", ProjectFile);
		fs::copy(StagedProjectDir() / "Config", ProjectFile.parent_path() / "Config", fs::copy_options::recursive);
		fs::copy(StagedProjectDir() / "Sessions", ProjectFile.parent_path() / "Sessions", fs::copy_options::recursive);
	}

	class ProgramCommandLine : public testing::TestWithParam<FCommandLineCase>
	{
	};
}

TEST_P(ProgramCommandLine, AppliesTheProjectNameRules)
{
	const FChildProcessResult Result = RunChildProcess(StagedProgram(), GetParam().Args, "/");
	EXPECT_EQ(Result.ExitCode, GetParam().ExitCode) << Result.StdOut << Result.StdErr;
	EXPECT_TRUE(HasLine(GetParam().ExitCode == 0 ? Result.StdOut : Result.StdErr, GetParam().Line));
}

// The first word that is not a switch names the project, and later words do not count: "Spellbook"
// after "QUILLMOOR" is harmless, but alone it stops the run. Letter case does not matter for the
// match, yet the log repeats the spelling that was given, in the name as well as in the path.
INSTANTIATE_TEST_SUITE_P(ProjectName, ProgramCommandLine,
	testing::Values(
		FCommandLineCase{"SameName", {"Quillmoor"}, 0, "LogInit: Project 'Quillmoor' from ../../../Quillmoor/Quillmoor.uproject"},
		FCommandLineCase{"OtherLetterCase", {"quillmoor"}, 0, "LogInit: Project 'quillmoor' from ../../../quillmoor/quillmoor.uproject"},
		FCommandLineCase{"AfterSwitchesAndBeforeOtherWords", {"-windowed", "QUILLMOOR", "-log", "Spellbook"}, 0,
			"LogInit: Project 'QUILLMOOR' from ../../../QUILLMOOR/QUILLMOOR.uproject"},
		FCommandLineCase{"UnknownSwitchesOnly", {"-nosound", "-windowed"}, 0,
			"LogInit: Project 'Quillmoor' from ../../../Quillmoor/Quillmoor.uproject"},
		// An empty argument names nothing: the built-in project runs.
		FCommandLineCase{"EmptyArgument", {""}, 0, "LogInit: Project 'Quillmoor' from ../../../Quillmoor/Quillmoor.uproject"},
		FCommandLineCase{"OtherName", {"Spellbook"}, 1, NonAgnosticMessage},
		FCommandLineCase{"LongerName", {"QuillmoorRemastered"}, 1, NonAgnosticMessage},
		// "None" is never the built-in name, so it is a different project before it is an unset one.
		FCommandLineCase{"None", {"None"}, 1, NonAgnosticMessage},
		FCommandLineCase{"OtherProjectFile", {"/nowhere/Spellbook.uproject"}, 1, NonAgnosticMessage}),
	[](const testing::TestParamInfo<FCommandLineCase>& Info) { return std::string(Info.param.Label); });

TEST_F(ProgramStartup, TakesTheProjectFileByAbsolutePath)
{
	// Given by absolute path, the file is reported by that path, whereas the same file chosen by
	// default is reported relative to the program's folder.
	const fs::path ProjectFile = StagedProjectDir() / "Quillmoor.uproject";
	const FChildProcessResult Result = Run({ProjectFile.string()});
	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Project 'Quillmoor' from " + ProjectFile.string()));
}

TEST_F(ProgramStartup, TakesARelativeProjectFileFromTheCallersFolderFirst)
{
	// The working folder lies two levels below Root, so "../../Quillmoor.uproject" leads from
	// there to the file in Root.
	fs::create_directories(Root / "Caller" / "Folder");
	CopyProjectBeside(Root / "Quillmoor.uproject");
	// From the program's folder the same path names the staged project.
	const FChildProcessResult Result = Run({"../../Quillmoor.uproject"}, Root / "Caller" / "Folder");
	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Project 'Quillmoor' from " + (Root / "Quillmoor.uproject").string()));
}

TEST_F(ProgramStartup, TakesARelativeProjectFileFromTheProgramsFolderWhenTheCallerHasNone)
{
	// From Root the path leads to a folder in which the test puts nothing. The program then tries
	// it from Binaries/Linux, where two steps up is the staged project folder.
	const FChildProcessResult Result = Run({"../../Quillmoor.uproject"}, Root);
	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Project 'Quillmoor' from " + (StagedProjectDir() / "Quillmoor.uproject").string()));
}

TEST_F(ProgramStartup, AProjectFileInAnotherLetterCaseSetsThatCase)
{
	// Only the M differs in case, so the name still matches the built-in project, and the log must
	// take its spelling from the file's name.
	CopyProjectBeside(Root / "QuillMoor.uproject");
	const FChildProcessResult Result = Run({(Root / "QuillMoor.uproject").string()});
	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Project 'QuillMoor' from " + (Root / "QuillMoor.uproject").string()));
}

TEST_F(ProgramStartup, AMissingProjectFileStopsStartUp)
{
	// A file found in neither place is reported by its path in the caller's folder, not in the
	// program's.
	const FChildProcessResult Result = Run({"Quillmoor.uproject"}, Root);
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_TRUE(HasLine(Result.StdErr, (Root / "Quillmoor.uproject").string() + ": no such file; expected a project file"));
}

TEST_F(ProgramStartup, AFolderAsProjectFileStopsStartUp)
{
	fs::create_directory(Root / "Quillmoor.uproject");
	const FChildProcessResult Result = Run({(Root / "Quillmoor.uproject").string()});
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_TRUE(HasLine(Result.StdErr, (Root / "Quillmoor.uproject").string() + ": is a folder; expected a project file"));
}

TEST_F(ProgramStartup, AModuleThatIsNotInTheProgramStopsStartUp)
{
	// The first module carries the game's own name; the message must name the second.
	WriteFile(Root / "Quillmoor.uproject", R"({
	"Modules": [
		{ "Name": "Quillmoor", "Type": "Runtime", "LoadingPhase": "Default" },
		{ "Name": "Spellbook", "Type": "Runtime", "LoadingPhase": "PostDefault" }
	]
})");
	const FChildProcessResult Result = Run({(Root / "Quillmoor.uproject").string()});
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_TRUE(HasLine(Result.StdErr, "The game module 'Spellbook' could not be found. Please ensure that this module exists and that it is compiled."));
}

TEST_F(ProgramStartup, ABrokenDefaultProjectStopsStartUpWithItsLine)
{
	// The default project is found from the program's own location, so breaking it takes a copy of
	// the whole game.
	const fs::path Program = CopyStagedGame(Root);
	// The unknown phase stands on the third line of this text, which gives the 3 in the expected
	// message.
	WriteFile(Root / "Quillmoor" / "Quillmoor.uproject", "{\n\t\"Modules\": [\n\t\t{ \"Name\": \"Quillmoor\", \"LoadingPhase\": \"Later\" }\n\t]\n}\n");
	const FChildProcessResult Result = RunChildProcess(Program, {}, "/");
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_TRUE(HasLine(Result.StdErr, (Root / "Quillmoor" / "Quillmoor.uproject").string() +
		":3: expected \"LoadingPhase\" to be one of EarliestPossible, PostConfigInit, PreDefault, Default, PostDefault, PostEngineInit, found \"Later\""));
}

namespace
{
	// Which engine folders exist on disk, and whether the build machine's is the one to be
	// reported.
	struct FEngineDirCase
	{
		const char* Label;
		bool bEngineBesideProgram;
		bool bForeignEngine;
		bool bExpectForeign;
	};

	void PrintTo(const FEngineDirCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	// TestWithParam would add a second testing::Test beside the one in ProgramStartup, so only the
	// parameter interface is mixed in.
	class ProgramEngineDir : public ProgramStartup, public testing::WithParamInterface<FEngineDirCase>
	{
	};

	// Leading "../" parts of a relative path.
	int CountUpwardSteps(const std::string& Path)
	{
		int Count = 0;
		// At moves on only after three matching characters, so it never passes the end of Path,
		// where compare would throw. "../../../../Build/" gives 4.
		for (std::string::size_type At = 0; Path.compare(At, 3, "../") == 0; At += 3)
		{
			++Count;
		}
		return Count;
	}
}

TEST_P(ProgramEngineDir, PicksTheEngineBesideTheProgramThenTheBuildMachinesThenTheDefault)
{
	const std::string ForeignEngineDir = QUILLMOOR_FOREIGN_ENGINE_DIR;
	// The layout is placed deep enough that the build machine's engine path lands inside the test's folder.
	const int Depth = CountUpwardSteps(ForeignEngineDir) - 3;
	// Three steps climb from Binaries/Linux to Base, and each further step needs one more folder
	// below Root. With five steps Depth is 2, Base is Root/Level0/Level1 and the path comes out in
	// Root itself.
	if (Depth < 0)
	{
		GTEST_SKIP() << "the build machine's engine path \"" << ForeignEngineDir << "\" does not lead out of the game's folder";
	}
	fs::path Base = Root;
	for (int Step = 0; Step < Depth; ++Step)
	{
		Base /= "Level" + std::to_string(Step);
	}
	const fs::path Program = CopyStagedGame(Base);
	// Folded as text, since the engine folder may not exist at this point.
	const fs::path ForeignBinaries = (Program.parent_path() / ForeignEngineDir / "Binaries").lexically_normal();
	// A prefix test: a path outside Root would make create_directories leave folders behind that
	// TearDown does not remove.
	ASSERT_EQ(ForeignBinaries.string().rfind(Root.string(), 0), 0u) << ForeignBinaries;
	if (GetParam().bEngineBesideProgram)
	{
		// An empty Binaries folder is enough for the program to accept the folder as an engine.
		fs::create_directories(Base / "Engine" / "Binaries");
	}
	if (GetParam().bForeignEngine)
	{
		fs::create_directories(ForeignBinaries);
	}

	const FChildProcessResult Result = RunChildProcess(Program, {}, "/");
	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogInit: Engine directory: " + (GetParam().bExpectForeign ? ForeignEngineDir : std::string("../../../Engine/"))));
}

// With both engines present the one beside the program wins, and with neither its path is still
// reported as the default, so just one case expects the build machine's.
INSTANTIATE_TEST_SUITE_P(Layouts, ProgramEngineDir,
	testing::Values(
		FEngineDirCase{"BothEnginesPresent", true, true, false},
		FEngineDirCase{"OnlyTheBuildMachinesEngine", false, true, true},
		FEngineDirCase{"NoEngine", false, false, false}),
	[](const testing::TestParamInfo<FEngineDirCase>& Info) { return std::string(Info.param.Label); });
