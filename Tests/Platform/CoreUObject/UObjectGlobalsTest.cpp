#include "CoreUObject.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	FName ItemName(int32 Index)
	{
		return FName(*FString::Printf(TEXT("UObjectGlobalsTest_Item_%d"), Index));
	}

	// Objects named in one outer, kept alive until the test lets them go.
	class FindObjectByOuterAndName : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Outer = NewObject<UPackage>(GetTransientPackage(), FName(TEXT("UObjectGlobalsTest_Outer")));
			OtherOuter = NewObject<UPackage>(GetTransientPackage(), FName(TEXT("UObjectGlobalsTest_OtherOuter")));
			Outer->AddToRoot();
			OtherOuter->AddToRoot();
		}

		void TearDown() override
		{
			for (UObject* Object : Kept)
			{
				Object->RemoveFromRoot();
			}
			Outer->RemoveFromRoot();
			OtherOuter->RemoveFromRoot();
			CollectGarbage();
		}

		UObject* NewKept(UObject* InOuter, FName Name)
		{
			UObject* Object = NewObject<UPackage>(InOuter, Name);
			Object->AddToRoot();
			Kept.push_back(Object);
			return Object;
		}

		UPackage* Outer = nullptr;
		UPackage* OtherOuter = nullptr;
		std::vector<UObject*> Kept;
	};
}

// Many objects come and go in one outer: each that stays is still found by its name, and none that went is.
TEST_F(FindObjectByOuterAndName, FindsWhatStaysAndNothingThatWentAfterManyComeAndGo)
{
	std::vector<UObject*> Made;
	for (int32 Index = 0; Index < 3000; ++Index)
	{
		Made.push_back(NewKept(Outer, ItemName(Index)));
	}
	Kept.clear();
	for (int32 Index = 0; Index < 3000; ++Index)
	{
		UObject* Object = Made[static_cast<SIZE_T>(Index)];
		if (Index % 2 == 0)
		{
			Kept.push_back(Object);
		}
		else
		{
			Object->RemoveFromRoot();
		}
	}
	CollectGarbage();

	for (int32 Index = 0; Index < 3000; ++Index)
	{
		UObject* Found = StaticFindObjectFast(nullptr, Outer, ItemName(Index));
		ASSERT_EQ(Found, Index % 2 == 0 ? Made[static_cast<SIZE_T>(Index)] : nullptr) << Index;
	}
}

TEST_F(FindObjectByOuterAndName, TheSameNameInAnotherOuterIsAnotherObject)
{
	UObject* InOuter = NewKept(Outer, ItemName(0));
	UObject* InOtherOuter = NewKept(OtherOuter, ItemName(0));

	EXPECT_EQ(StaticFindObjectFast(nullptr, Outer, ItemName(0)), InOuter);
	EXPECT_EQ(StaticFindObjectFast(nullptr, OtherOuter, ItemName(0)), InOtherOuter);
}

// Of two objects with one outer and name, the one made first is found while it is reachable.
TEST_F(FindObjectByOuterAndName, OfTwoObjectsWithOneNameTheFirstMadeIsFound)
{
	UObject* First = NewKept(Outer, ItemName(0));
	UObject* Second = NewKept(Outer, ItemName(0));

	EXPECT_EQ(StaticFindObjectFast(nullptr, Outer, ItemName(0)), First);
	First->RemoveFromRoot();
	CollectGarbage();
	EXPECT_EQ(StaticFindObjectFast(nullptr, Outer, ItemName(0)), Second);
	std::erase(Kept, First);
}
