/*
 * Runs the tests within one engine start-up; GoogleTest deletes the environment.
 */
#include "EngineTestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::AddGlobalTestEnvironment(new FEngineTestEnvironment());
	return RUN_ALL_TESTS();
}
