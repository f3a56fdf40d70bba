#pragma once

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

// A path in the temporary folder that no other test process uses: CTest runs each test as a process of
// its own, side by side with the others.
inline std::string UniqueTempPath(const std::string& Name)
{
	return testing::TempDir() + std::to_string(getpid()) + "_" + Name;
}
