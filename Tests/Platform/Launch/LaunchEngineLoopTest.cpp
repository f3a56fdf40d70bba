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
	EXPECT_EXIT(
		{
			std::memset(GInternalGameName, 0, sizeof(GInternalGameName));
			std::char_traits<TCHAR>::copy(GInternalGameName, GetParam(), std::char_traits<TCHAR>::length(GetParam()));
			LaunchSetGameName(TEXT("-windowed"));
		},
		testing::ExitedWithCode(1), "Fatal error: Could not set game name!");
}

INSTANTIATE_TEST_SUITE_P(BuiltInNames, LaunchSetGameNameDeathTest, testing::Values(TEXT(""), TEXT("None"), TEXT("nONe")));
