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

	void PrintTo(const FBadSession& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class BadSession : public testing::TestWithParam<FBadSession>
	{
	protected:
		void SetUp() override
		{
			Root = MakeTempFolder("QuillmoorSessionTest");
			ASSERT_FALSE(Root.empty());
		}
		void TearDown() override { fs::remove_all(Root); }

		fs::path Root;
	};
}

// A bad session stops the run before its first frame, naming the file as the caller gave it and the line.
TEST_P(BadSession, StopsBeforeTheFirstFrame)
{
	std::ofstream(Root / "bad.session", std::ios::binary) << GetParam().Text;

	const FChildProcessResult Result = RunChildProcess(StagedProgram(), {"-session=bad.session"}, Root);

	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.StdErr, GetParam().Message + "\n");
	EXPECT_EQ(Result.StdOut.find("f="), std::string::npos) << Result.StdOut;
}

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
