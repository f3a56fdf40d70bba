/*
 * Gives each test its own world and clears the engine and probe state that tests share.
 */
#include "WorldFixture.h"
#include "BlueprintProbe.h"
#include "Engine/Engine.h"

void FWorldTest::SetUp()
{
	World = UWorld::CreateWorld();
	World->InitializeActorsForPlay();
	World->BeginPlay();
	FBlueprintProbe::Reset();
}

void FWorldTest::TearDown()
{
	World->DestroyWorld();
	World = nullptr;
	// Collection follows DestroyWorld so that the world's objects can go too.
	CollectGarbage();
	GEngine->HMDDevice.reset();
	GEngine->ClearOnScreenDebugRequests();
	FBlueprintProbe::Reset();
}
