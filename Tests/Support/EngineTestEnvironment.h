#pragma once

#include <gtest/gtest.h>

// Starts the engine once for the whole test program, the way the program's start-up does: the object
// system, the newly loaded types, the game module and the engine object.
class FEngineTestEnvironment : public testing::Environment
{
public:
	void SetUp() override;
	void TearDown() override;
};
