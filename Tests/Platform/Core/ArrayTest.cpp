#include "AllocationCounter.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Strings long enough to live on the heap, so that an element moved or copied the wrong way shows.
	FString Element(int32 Index)
	{
		return FString::Printf(TEXT("An element long enough to need its own storage, number %d"), Index);
	}

	template <typename ArrayType>
	ArrayType MakeArray(int32 Count)
	{
		ArrayType Array;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Array.Add(Element(Index));
		}
		return Array;
	}

	template <typename ArrayType>
	std::vector<FString> Elements(const ArrayType& Array)
	{
		return std::vector<FString>(Array.begin(), Array.end());
	}

	std::vector<FString> Expected(int32 Count)
	{
		std::vector<FString> Result;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Result.push_back(Element(Index));
		}
		return Result;
	}
}

// Each operation on arrays that keep their elements on the heap and arrays that keep two inline, with as
// many elements as fit inline and more.
template <typename ArrayType>
class ArrayStorage : public testing::Test
{
};

using ArrayTypes = testing::Types<TArray<FString>, TArray<FString, TInlineAllocator<2>>>;
TYPED_TEST_SUITE(ArrayStorage, ArrayTypes);

TYPED_TEST(ArrayStorage, CopiesAndMovesKeepTheElementsAndLeaveTheSourceEmpty)
{
	for (const int32 Count : {0, 1, 2, 5})
	{
		SCOPED_TRACE(Count);
		const TypeParam Source = MakeArray<TypeParam>(Count);
		TypeParam Copy(Source);
		EXPECT_EQ(Elements(Copy), Expected(Count));

		TypeParam Moved(std::move(Copy));
		EXPECT_EQ(Elements(Moved), Expected(Count));
		EXPECT_TRUE(Copy.IsEmpty());

		TypeParam Assigned = MakeArray<TypeParam>(3);
		Assigned = Source;
		EXPECT_EQ(Elements(Assigned), Expected(Count));
		TypeParam MoveAssigned = MakeArray<TypeParam>(3);
		MoveAssigned = std::move(Assigned);
		EXPECT_EQ(Elements(MoveAssigned), Expected(Count));
		EXPECT_TRUE(Assigned.IsEmpty());
		EXPECT_EQ(Source, MoveAssigned);
	}
}

// Growing moves the elements, and the ones added here are references to elements of the array itself.
TYPED_TEST(ArrayStorage, AddingAndAppendingElementsOfTheArrayItselfCopiesTheirValues)
{
	TypeParam Array = MakeArray<TypeParam>(1);
	for (int32 Round = 0; Round < 8; ++Round)
	{
		Array.Add(Array[0]);
	}
	EXPECT_EQ(Elements(Array), std::vector<FString>(9, Element(0)));

	TypeParam Appended = MakeArray<TypeParam>(3);
	Appended.Append(Appended);
	EXPECT_EQ(Elements(Appended), (std::vector<FString>{Element(0), Element(1), Element(2), Element(0), Element(1), Element(2)}));
}

TYPED_TEST(ArrayStorage, RemovalsKeepTheOrderOfTheRestUnlessSwapped)
{
	TypeParam Array = MakeArray<TypeParam>(5);
	Array.RemoveAt(1);
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(0), Element(2), Element(3), Element(4)}));
	Array.RemoveAtSwap(0);
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(4), Element(2), Element(3)}));
	EXPECT_EQ(Array.Remove(Element(2)), 1);
	EXPECT_EQ(Array.Pop(), Element(3));
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(4)}));
	Array.SetNum(3);
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(4), FString(), FString()}));
	Array.SetNum(1);
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(4)}));
}

TYPED_TEST(ArrayStorage, EmptyGivesTheHeapBackAndResetKeepsIt)
{
	TypeParam Array = MakeArray<TypeParam>(5);
	const SIZE_T Room = Array.GetAllocatedSize();
	Array.Reset();
	EXPECT_TRUE(Array.IsEmpty());
	EXPECT_EQ(Array.GetAllocatedSize(), Room);
	Array.Empty();
	EXPECT_EQ(Array.GetAllocatedSize(), 0u);
	Array.Add(Element(7));
	EXPECT_EQ(Elements(Array), (std::vector<FString>{Element(7)}));
}

TEST(InlineAllocator, ElementsThatFitInlineCostNoAllocationAndMoreGoToTheHeapTogether)
{
	TArray<int32, TInlineAllocator<4>> Array;
	{
		const FAllocationScope Scope;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Array.Add(Index);
		}
		Array.RemoveAt(0);
		Array.Add(4);
		EXPECT_EQ(Scope.Allocations(), 0u);
		EXPECT_EQ(Array.GetAllocatedSize(), 0u);
	}
	const FAllocationScope Scope;
	Array.Add(5);
	EXPECT_EQ(Scope.Allocations(), 1u);
	EXPECT_EQ(Array.GetAllocatedSize(), 8 * sizeof(int32));
	EXPECT_EQ(std::vector<int32>(Array.begin(), Array.end()), (std::vector<int32>{1, 2, 3, 4, 5}));
}
