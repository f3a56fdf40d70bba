/*
 * Checks that the game module is loaded, reports the expected traits and stays registered after
 * its hooks are called, and that the global project name and engine settings hold the expected
 * values.
 */
#include "CoreGlobals.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(QuillmoorModule, IsTheEnginesDefaultGameModuleAndDoesNothingOfItsOwn)
{
	IModuleInterface* Module = FModuleManager::Get().GetModule(FName(TEXT("Quillmoor")));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(FModuleManager::Get().GetLoadOrder(FName(TEXT("Quillmoor"))), 1);

	// Called directly on the module and not through the manager, so even the shutdown hook leaves
	// it registered, as the lookup below confirms.
	Module->StartupModule();
	Module->PreUnloadCallback();
	Module->PostLoadCallback();
	Module->ShutdownModule();

	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_EQ(FModuleManager::Get().GetModule(FName(TEXT("Quillmoor"))), Module);
	EXPECT_FALSE(FDefaultModuleImpl().IsGameModule());
}

TEST(QuillmoorModule, CarriesTheProjectIdentity)
{
	EXPECT_EQ(sizeof(GInternalGameName), 64 * sizeof(TCHAR));
	EXPECT_EQ(FString(GInternalGameName), FString(TEXT("Quillmoor")));
	// The name has 9 characters, so units 9 to 63, terminator included, must be zero.
	for (SIZE_T Unit = std::char_traits<TCHAR>::length(GInternalGameName); Unit < 64; ++Unit)
	{
		EXPECT_EQ(GInternalGameName[Unit], 0) << "unit " << Unit;
	}
	EXPECT_FALSE(GIsGameAgnosticExe);
	EXPECT_EQ(FString(GForeignEngineDir), FString(TEXT("../../../../../../../Program Files/Epic Games/UE_4.17/Engine/")));
}
