#include "Components/SceneComponent.h"
#include "CoreUObject.h"
#include "Reflection.h"
#include "Spell.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
	struct FRootCase
	{
		const char* Name;
		EObjectFlags CreationFlags;
		void (*Change)(UObject* Object);
		EObjectFlags KeepFlags;
		bool bKept;
	};

	void PrintTo(const FRootCase& Case, std::ostream* Stream) { *Stream << Case.Name; }

	void NoChange(UObject*) {}
	void AddToRoot(UObject* Object) { Object->AddToRoot(); }
	void AddToRootAndMarkPendingKill(UObject* Object)
	{
		Object->AddToRoot();
		Object->MarkPendingKill();
	}
	void MarkNative(UObject* Object) { Object->SetFlags(RF_MarkAsNative); }
	void UnmarkNative(UObject* Object) { Object->ClearFlags(RF_MarkAsNative); }
	void MarkPendingKill(UObject* Object) { Object->MarkPendingKill(); }

	const FRootCase RootCases[] = {
		{"NothingReferencesIt", RF_NoFlags, &NoChange, RF_NoFlags, false},
		{"InTheRootSet", RF_NoFlags, &AddToRoot, RF_NoFlags, true},
		{"InTheRootSetThoughPendingDestruction", RF_NoFlags, &AddToRootAndMarkPendingKill, RF_NoFlags, true},
		{"MadeNative", RF_MarkAsNative, &NoChange, RF_NoFlags, true},
		{"MarkedNativeAfterwards", RF_NoFlags, &MarkNative, RF_NoFlags, true},
		{"NoLongerNative", RF_MarkAsNative, &UnmarkNative, RF_NoFlags, false},
		{"CarriesAKeepFlag", RF_Standalone, &NoChange, RF_Standalone, true},
		{"CarriesAKeepFlagButIsPendingDestruction", RF_Standalone, &MarkPendingKill, RF_Standalone, false},
		{"CarriesOnlyOtherFlags", RF_Transient, &NoChange, RF_Standalone, false},
	};

	class GarbageCollectionRoots : public testing::TestWithParam<FRootCase>
	{
	};
}

TEST_P(GarbageCollectionRoots, AnObjectNothingReferencesStaysOnlyAsARoot)
{
	const FRootCase& Case = GetParam();
	UObject* Object = NewObject<UPackage>(GetTransientPackage(), NAME_None, Case.CreationFlags);
	Case.Change(Object);
	const FWeakObjectPtr Weak(Object);

	CollectGarbage(Case.KeepFlags);

	EXPECT_EQ(Weak.Get(true) != nullptr, Case.bKept);
	if (Case.bKept)
	{
		Object->RemoveFromRoot();
		Object->ClearFlags(RF_MarkAsNative);
		CollectGarbage();
		EXPECT_EQ(Weak.Get(true), nullptr);
	}
}

INSTANTIATE_TEST_SUITE_P(Collection, GarbageCollectionRoots, testing::ValuesIn(RootCases),
	[](const testing::TestParamInfo<FRootCase>& Info) { return std::string(Info.param.Name); });

using GarbageCollection = FWorldTest;

// More actors than the world's walk fetches ahead, some of them destroyed between the others.
TEST_F(GarbageCollection, TheWorldKeepsItsActorsAndTheirComponentsAndFreesTheDestroyedOnes)
{
	std::vector<FWeakObjectPtr> Kept;
	std::vector<FWeakObjectPtr> Destroyed;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		AActor* Actor = Index % 4 == 1 ? static_cast<AActor*>(Spawn<AWizardPawn>()) : Spawn<ASpell>();
		std::vector<FWeakObjectPtr>& List = Index % 3 == 0 ? Destroyed : Kept;
		List.emplace_back(Actor);
		for (UActorComponent* Component : Actor->GetComponents())
		{
			List.emplace_back(Component);
		}
		if (&List == &Destroyed)
		{
			World->DestroyActor(Actor);
		}
	}

	CollectGarbage();

	for (const FWeakObjectPtr& Object : Kept)
	{
		EXPECT_NE(Object.Get(), nullptr);
	}
	for (const FWeakObjectPtr& Object : Destroyed)
	{
		EXPECT_EQ(Object.Get(true), nullptr);
	}
}

// Through the pawn's reflected property and through the actor's own reference walk alike.
TEST_F(GarbageCollection, AReferenceToAComponentPendingDestructionIsClearedAndTheComponentFreed)
{
	AWizardPawn* Pawn = Spawn<AWizardPawn>();
	USceneComponent* Origin = GetObjectProperty<USceneComponent>(Pawn, TEXT("VROrigin"));
	ASSERT_EQ(Pawn->GetRootComponent(), Origin);
	const FWeakObjectPtr WeakOrigin(Origin);
	const FWeakObjectPtr WeakCamera(GetObjectProperty<USceneComponent>(Pawn, TEXT("Camera")));
	Origin->DestroyComponent();

	CollectGarbage();

	EXPECT_EQ(WeakOrigin.Get(true), nullptr);
	EXPECT_EQ(GetObjectProperty<USceneComponent>(Pawn, TEXT("VROrigin")), nullptr);
	EXPECT_EQ(Pawn->GetRootComponent(), nullptr);
	EXPECT_NE(WeakCamera.Get(), nullptr);
	EXPECT_EQ(static_cast<USceneComponent*>(WeakCamera.Get())->GetAttachParent(), nullptr);
}
