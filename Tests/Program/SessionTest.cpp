#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>

namespace
{
	namespace fs = std::filesystem;

	fs::path StagedProgram()
	{
		return fs::canonical(QUILLMOOR_PROGRAM);
	}

	std::string ReadFile(const fs::path& Path)
	{
		// A file that cannot be opened reads as an empty string, so a missing transcript appears
		// as a mismatch with the program's output.
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Contents;
		Contents << Stream.rdbuf();
		return Contents.str();
	}

	class SampleSession : public testing::TestWithParam<std::string>
	{
	};
}

// Each sample session walks one road of the game; its transcript must be the one reviewed and kept.
TEST_P(SampleSession, PlaysAsRecorded)
{
	const fs::path Session = fs::path(QUILLMOOR_SOURCE_DIR) / "Project" / "Sessions" / (GetParam() + ".session");
	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=" + Session.string()}, "/");

	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_EQ(Result.StdErr, "");
	EXPECT_EQ(Result.StdOut, ReadFile(fs::path(QUILLMOOR_SOURCE_DIR) / "Tests" / "Program" / "Expected" / (GetParam() + ".transcript")));
}

INSTANTIATE_TEST_SUITE_P(Sessions, SampleSession,
	testing::Values("Demo", "Gestures", "Wand", "SpellLifetime", "SpellDestroyed", "SpellCountFloor", "Pause", "Possession", "Headset"),
	[](const testing::TestParamInfo<std::string>& Info) { return Info.param; });

// Shares the transcript of the Demo sample, so a run without arguments must print exactly what
// that session prints.
TEST(Session, WithoutASessionTheProgramPlaysTheDemo)
{
	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {}, "/tmp");

	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_EQ(Result.StdOut, ReadFile(fs::path(QUILLMOOR_SOURCE_DIR) / "Tests" / "Program" / "Expected" / "Demo.transcript"));
}

namespace
{
	struct FBadSession
	{
		const char* Label;
		std::string Text;
		std::string Message;
	};

	// gtest finds this overload by the argument's type and prints the label in place of the whole
	// case.
	void PrintTo(const FBadSession& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	// Each test gets an empty folder of its own for the files it plays.
	class SessionInAFolder : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Root = MakeTempFolder("QuillmoorSessionTest");
			// A fatal failure here keeps the test body from running, so nothing is written
			// relative to an empty Root.
			ASSERT_FALSE(Root.empty());
		}
		void TearDown() override { fs::remove_all(Root); }

		fs::path Root;
	};

	class BadSession : public SessionInAFolder, public testing::WithParamInterface<FBadSession>
	{
	};
}

// A bad session stops the run before its first frame, naming the file as the caller gave it and the line.
TEST_P(BadSession, StopsBeforeTheFirstFrame)
{
	// The temporary stream closes at the end of the statement, so the text is on disk before the
	// program starts.
	std::ofstream(Root / "bad.session", std::ios::binary) << GetParam().Text;

	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=bad.session"}, Root);

	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.StdErr, GetParam().Message + "\n");
	EXPECT_EQ(Result.StdOut.find("f="), std::string::npos) << Result.StdOut;
}

// Line numbers count blank lines and remarks too: in UnknownLabel the cast follows an empty line
// and a remark, and the message says 3.
INSTANTIATE_TEST_SUITE_P(Inputs, BadSession,
	testing::Values(FBadSession{"UnknownCommand", "rate 90\nat 0.1 jump\n", "bad.session:2: expected an action (press, release, pickup, drop, spawn, cast, destroy, pause, unpause, unpossess, possess, collect or quit), got \"jump\""},
		FBadSession{"UnknownKey", "at 0.1 press Grip\n", "bad.session:1: expected a key name, got \"Grip\""},
		FBadSession{"UnknownClass", "at 0.1 spawn Meteor as m\n", "bad.session:1: expected \"Spell\" or a class that an earlier \"spell\" line declares, got \"Meteor\""},
		FBadSession{"UnknownLabel", "\n# nothing spawned\nat 0.1 cast fire\n", "bad.session:3: expected a label that an earlier spawn defines, got \"fire\""},
		FBadSession{"BackInTime", "at 1.0 drop\nat 0.5 drop\n", "bad.session:2: expected a time not before 1.0, the time of line 1, got \"0.5\""}),
	[](const testing::TestParamInfo<FBadSession>& Info) { return std::string(Info.param.Label); });

TEST(Session, AMissingSessionFileStopsTheRun)
{
	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=/nowhere/missing.session"}, "/");

	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_NE(Result.StdErr.find("/nowhere/missing.session"), std::string::npos) << Result.StdErr;
	EXPECT_EQ(Result.StdOut.find("f="), std::string::npos);
}

// A command runs in the first frame that begins at or after its time: a time just past a frame's start
// waits for the next frame, and a time on a frame's start runs in that frame.
TEST_F(SessionInAFolder, CommandsRunInTheFirstFrameThatBeginsAtOrAfterTheirTime)
{
	std::ofstream(Root / "frames.session", std::ios::binary) << "rate 1000\nat 0.0010005 pause\nat 0.003 unpause\nat 0.004 quit\n";

	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=frames.session"}, Root);

	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	const std::vector<std::string> Lines = SplitLines(Result.StdOut);
	ASSERT_GE(Lines.size(), 3u) << Result.StdOut;
	EXPECT_EQ(std::vector<std::string>(Lines.end() - 3, Lines.end()),
		(std::vector<std::string>{"f=2 t=0.002 Pause", "f=3 t=0.003 Unpause", "f=4 t=0.004 Quit"}));
}

namespace
{
	// The transcript's events without their frame and time.
	std::vector<std::string> Events(const std::string& Transcript)
	{
		std::vector<std::string> Result;
		for (const std::string& Line : SplitLines(Transcript))
		{
			if (Line.rfind("f=", 0) == 0)
			{
				Result.push_back(Line.substr(Line.find(' ', Line.find(" t=") + 1) + 1));
			}
		}
		return Result;
	}
}

// A chord in the project's input settings raises its action only while its modifier is held.
TEST_F(SessionInAFolder, AShiftChordGrabsOnlyWithShiftHeld)
{
	const fs::path Project = fs::path(QUILLMOOR_SOURCE_DIR) / "Project";
	fs::copy_file(Project / "Quillmoor.uproject", Root / "Quillmoor.uproject");
	fs::copy(Project / "Config", Root / "Config", fs::copy_options::recursive);
	std::ofstream(Root / "Config" / "DefaultInput.ini", std::ios::binary | std::ios::app)
		<< "+ActionMappings=(ActionName=\"GrabRight\",Key=G,bShift=True,bCtrl=False,bAlt=False,bCmd=False)\n";
	std::ofstream(Root / "chord.session", std::ios::binary) << "at 0.1 press G\nat 0.2 release G\nat 0.3 press RightShift\nat 0.4 press G\n"
																"at 0.5 release G\nat 0.6 release RightShift\nat 0.7 press G\n";

	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {(Root / "Quillmoor.uproject").string(), "-session=chord.session"}, Root);

	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_EQ(Result.StdErr, "");
	const std::vector<std::string> Expected = {"BeginPlay Pawn=BP_WizardPawn_0 Headset=off Stereo=off", "Possess Pawn=BP_WizardPawn_0", "Press Key=G",
		"Release Key=G", "Press Key=RightShift", "Press Key=G", "GrabRightPressed", "Release Key=G", "GrabRightReleased", "Release Key=RightShift",
		"Press Key=G"};
	EXPECT_EQ(Events(Result.StdOut), Expected) << Result.StdOut;
}

// The session path goes to the system as the caller wrote it: after a symbolic link, ".." is the parent
// of the link's target, not the folder that holds the link.
TEST_F(SessionInAFolder, PlaysTheFileThatTheSystemOpensThroughASymbolicLink)
{
	fs::create_directories(Root / "Elsewhere" / "Folder");
	fs::create_directory_symlink(Root / "Elsewhere" / "Folder", Root / "link");
	std::ofstream(Root / "s.session") << "at 0.1 press Q\n";
	std::ofstream(Root / "Elsewhere" / "s.session") << "at 0.1 press E\n";

	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=link/../s.session"}, Root);

	EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
	EXPECT_NE(Result.StdOut.find("Press Key=E"), std::string::npos) << Result.StdOut;
	EXPECT_EQ(Result.StdOut.find("Press Key=Q"), std::string::npos) << Result.StdOut;
}
