/*
 * Checks how start-up settles which project to run: the fatal stop when the built-in name is
 * unusable, and the split of a command line into a project word and a session switch. The stop
 * ends its process, so it is provoked in a child process. The parser cases sit in a table that
 * pairs a command line with an expected struct, and one test body compares the two field by field.
 */
#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// The program's own name never leads to this stop and a command line cannot reach it either (any
	// other name stops earlier), so the death test changes the built-in name in its child process.
	class LaunchSetGameNameDeathTest : public testing::TestWithParam<const TCHAR*>
	{
	};
}

TEST_P(LaunchSetGameNameDeathTest, AnEmptyOrNoneProjectNameCannotBeSet)
{
	// The zero fill must come before the copy, which writes no terminator: after the four
	// characters of "None" the buffer would otherwise keep the tail of a longer old name.
	EXPECT_EXIT(
		{
			std::memset(GInternalGameName, 0, sizeof(GInternalGameName));
			std::char_traits<TCHAR>::copy(GInternalGameName, GetParam(), std::char_traits<TCHAR>::length(GetParam()));
			LaunchSetGameName(TEXT("-windowed"));
		},
		testing::ExitedWithCode(1), "Fatal error: Could not set game name!");
}

INSTANTIATE_TEST_SUITE_P(BuiltInNames, LaunchSetGameNameDeathTest, testing::Values(TEXT(""), TEXT("None"), TEXT("nONe")));

namespace
{
	struct FCommandLineCase
	{
		const char* Label;
		const TCHAR* CmdLine;
		FLaunchCommandLine Expected;
	};

	void PrintTo(const FCommandLineCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class LaunchCommandLine : public testing::TestWithParam<FCommandLineCase>
	{
	};

	// A null argument means absent, which is not the same as empty: TEXT("") as the session still
	// sets bHasSession, and the EmptySession case needs that.
	FLaunchCommandLine Parsed(const TCHAR* Project, bool bProjectIsFile, const TCHAR* Session = nullptr)
	{
		FLaunchCommandLine Result;
		Result.bHasProject = Project != nullptr;
		Result.Project = Project;
		Result.bProjectIsFile = bProjectIsFile;
		Result.bHasSession = Session != nullptr;
		Result.Session = Session;
		return Result;
	}
}

TEST_P(LaunchCommandLine, FindsTheProjectWordAndTheSessionSwitch)
{
	const FLaunchCommandLine Result = ParseLaunchCommandLine(GetParam().CmdLine);
	const FLaunchCommandLine& Expected = GetParam().Expected;

	EXPECT_EQ(Result.bHasProject, Expected.bHasProject);
	// The UTF-8 strings compare byte by byte, so a project must come back in the case it was typed
	// in, such as ".UPROJECT".
	EXPECT_EQ(Result.Project.ToUtf8(), Expected.Project.ToUtf8());
	EXPECT_EQ(Result.bProjectIsFile, Expected.bProjectIsFile);
	EXPECT_EQ(Result.bHasSession, Expected.bHasSession);
	EXPECT_EQ(Result.Session.ToUtf8(), Expected.Session.ToUtf8());
}

// Of two plain words the first is the project. An empty "-session=" ends at the space, so the word
// after it is still the project and not the session.
INSTANTIATE_TEST_SUITE_P(Words, LaunchCommandLine,
	testing::Values(FCommandLineCase{"Nothing", TEXT(""), Parsed(nullptr, false)},
		FCommandLineCase{"SwitchesOnly", TEXT("-windowed -log"), Parsed(nullptr, false)},
		FCommandLineCase{"FirstWordAfterSwitches", TEXT("-windowed Quillmoor Spellbook"), Parsed(TEXT("Quillmoor"), false)},
		FCommandLineCase{"ProjectFileInAnyCase", TEXT("../Game/Quillmoor.UPROJECT"), Parsed(TEXT("../Game/Quillmoor.UPROJECT"), true)},
		FCommandLineCase{"QuotedProjectFile", TEXT("\"/My Games/Quillmoor.uproject\" -log"), Parsed(TEXT("/My Games/Quillmoor.uproject"), true)},
		FCommandLineCase{"SessionWithoutProject", TEXT("-session=demo.session"), Parsed(nullptr, false, TEXT("demo.session"))},
		FCommandLineCase{"QuotedSessionInAnyCase", TEXT("Quillmoor -SESSION=\"My Sessions/a.session\""), Parsed(TEXT("Quillmoor"), false, TEXT("My Sessions/a.session"))},
		FCommandLineCase{"EmptySession", TEXT("-session= Quillmoor"), Parsed(TEXT("Quillmoor"), false, TEXT(""))}),
	[](const testing::TestParamInfo<FCommandLineCase>& Info) { return std::string(Info.param.Label); });
