/*
 * Tear-down runs the start-up backwards: engine object, then modules, then object system.
 */
#include "EngineTestEnvironment.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Modules/ModuleManager.h"

void FEngineTestEnvironment::SetUp()
{
	UObjectBaseInit();
	ProcessNewlyLoadedUObjects();
	FModuleManager::Get().LoadModule(FName(TEXT("Quillmoor")));
	ProcessNewlyLoadedUObjects();
	GEngine = NewObject<UEngine>(GetTransientPackage(), TEXT("GameEngine"));
	// Rooted, so the garbage collection after each world test leaves it alive.
	GEngine->AddToRoot();
}

void FEngineTestEnvironment::TearDown()
{
	GEngine->HMDDevice.reset();
	GEngine = nullptr;
	FModuleManager::Get().UnloadModulesAtShutdown();
	StaticExit();
}
