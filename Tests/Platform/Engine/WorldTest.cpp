#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

using WorldActors = FWorldTest;

// A component destroyed on its own and collected leaves an empty entry in its actor's list, which the
// collector cleared; destroying the actor afterwards passes over it.
TEST_F(WorldActors, DestroysAnActorWhoseComponentWasCollectedBeforeIt)
{
	AActor* Actor = Spawn<AActor>();
	USceneComponent* Kept = NewObject<USceneComponent>(Actor, TEXT("Kept"));
	USceneComponent* Collected = NewObject<USceneComponent>(Actor, TEXT("Collected"));
	Actor->AddOwnedComponent(Kept);
	Actor->AddOwnedComponent(Collected);
	Collected->MarkPendingKill();
	CollectGarbage();
	ASSERT_EQ(Actor->GetComponents().Num(), 2);
	ASSERT_EQ(Actor->GetComponents()[1], nullptr);

	EXPECT_TRUE(World->DestroyActor(Actor));

	EXPECT_TRUE(Actor->IsPendingKill());
	EXPECT_TRUE(Kept->IsPendingKill());
}
