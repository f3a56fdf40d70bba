/*
 * Checks how the global object array gives up, refills and reuses slots as objects are collected.
 * The tests make packages that nothing references, run a collection and compare the array's length
 * or an object's index before and after. Each starts with a collection of its own, so that garbage
 * left by earlier tests does not distort the counts.
 */
#include "CoreUObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Objects that nothing references: the next collection frees them.
	std::vector<UObject*> NewUnreferencedObjects(int32 Count)
	{
		std::vector<UObject*> Objects;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Objects.push_back(NewObject<UPackage>(GetTransientPackage()));
		}
		return Objects;
	}

	// Needs at least one object, as front() of an empty vector is undefined. The weak pointer it
	// returns can still be asked about the object after a collection.
	FWeakObjectPtr HighestOf(const std::vector<UObject*>& Objects)
	{
		UObject* Highest = Objects.front();
		for (UObject* Object : Objects)
		{
			Highest = Object->GetUniqueID() > Highest->GetUniqueID() ? Object : Highest;
		}
		return FWeakObjectPtr(Highest);
	}
}

TEST(UObjectArray, TheArrayShrinksBackOnceTheObjectsAtItsEndAreFreed)
{
	CollectGarbage();
	const int32 SlotsBefore = GUObjectArray.GetObjectArrayNum();
	NewUnreferencedObjects(2000);
	ASSERT_GT(GUObjectArray.GetObjectArrayNum(), SlotsBefore);

	CollectGarbage();

	EXPECT_LE(GUObjectArray.GetObjectArrayNum(), SlotsBefore);
}

TEST(UObjectArray, AReferenceToAnObjectWhoseSlotWasDroppedNamesNothingEvenWhenTheSlotComesBack)
{
	CollectGarbage();
	const FWeakObjectPtr Reference = HighestOf(NewUnreferencedObjects(2000));
	ASSERT_NE(Reference.Get(), nullptr);

	CollectGarbage();
	// An index at or past the array's length shows that the slot itself was dropped, not merely
	// emptied.
	EXPECT_GE(Reference.GetObjectIndex(), GUObjectArray.GetObjectArrayNum());
	EXPECT_EQ(Reference.Get(true), nullptr);

	const std::vector<UObject*> Refilled = NewUnreferencedObjects(2000);
	// The refill has to reach the old index again, or the last check would only repeat the one
	// made before it. The index is then in use by another object, and the reference must still
	// tell the two apart.
	ASSERT_LT(Reference.GetObjectIndex(), GUObjectArray.GetObjectArrayNum());
	EXPECT_EQ(Reference.Get(true), nullptr);
	CollectGarbage();
}

TEST(UObjectArray, AFreedSlotIsTakenAgainBeforeTheArrayGrows)
{
	CollectGarbage();
	std::vector<UObject*> Objects = NewUnreferencedObjects(3);
	for (UObject* Object : Objects)
	{
		Object->AddToRoot();
	}
	// The middle object is freed while its neighbours stay rooted, which leaves a hole that
	// shrinking the end cannot remove.
	const int32 FreedIndex = static_cast<int32>(Objects[1]->GetUniqueID());
	Objects[1]->RemoveFromRoot();
	CollectGarbage();
	const int32 SlotsBefore = GUObjectArray.GetObjectArrayNum();

	UObject* Next = NewObject<UPackage>(GetTransientPackage());

	// A lower slot may be free as well, so the new object need not land exactly on the freed one.
	EXPECT_LE(static_cast<int32>(Next->GetUniqueID()), FreedIndex);
	EXPECT_EQ(GUObjectArray.GetObjectArrayNum(), SlotsBefore);
	Objects[0]->RemoveFromRoot();
	Objects[2]->RemoveFromRoot();
	CollectGarbage();
}
