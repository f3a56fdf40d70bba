/*
 * Wraps std::vector in the engine's array interface, with int32 indices and INDEX_NONE for "not
 * found". Storage, growth and element lifetime are the vector's, so adding elements can move them
 * and invalidate pointers, references and iterators taken earlier. Element access and removal by
 * index do no range check of their own; callers use IsValidIndex or Num first. TPair is a plain
 * key and value that compares by both.
 */
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// The engine's dynamic array, with the part of its interface that engine and game code use.
template <typename ElementType>
class TArray
{
public:
	typedef ElementType value_type;
	typedef typename std::vector<ElementType>::iterator iterator;
	typedef typename std::vector<ElementType>::const_iterator const_iterator;

	TArray() = default;
	TArray(std::initializer_list<ElementType> Init) : Data(Init) {}

	int32 Num() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	ElementType* GetData() { return Data.data(); }
	const ElementType* GetData() const { return Data.data(); }

	ElementType& operator[](int32 Index) { return Data[static_cast<SIZE_T>(Index)]; }
	const ElementType& operator[](int32 Index) const { return Data[static_cast<SIZE_T>(Index)]; }
	// Needs a non-empty array, as does Pop.
	ElementType& Last() { return Data.back(); }
	const ElementType& Last() const { return Data.back(); }

	int32 Add(const ElementType& Item)
	{
		Data.push_back(Item);
		return Num() - 1;
	}
	int32 Add(ElementType&& Item)
	{
		Data.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		Data.emplace_back(std::forward<ArgsType>(Args)...);
		return Num() - 1;
	}
	int32 AddUnique(const ElementType& Item)
	{
		// A linear search with the element's operator==, so filling a large array this way costs
		// quadratic time.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }

	int32 Find(const ElementType& Item) const
	{
		const auto It = std::find(Data.begin(), Data.end(), Item);
		return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
	}
	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }

	// Keeps the order by shifting every later element down one place.
	void RemoveAt(int32 Index) { Data.erase(Data.begin() + Index); }
	// Moves the last element into the hole: constant time, the order changes.
	void RemoveAtSwap(int32 Index)
	{
		// Skips the move when the last element is the one to go, which would otherwise be moved
		// onto itself.
		if (Index != Num() - 1)
		{
			Data[static_cast<SIZE_T>(Index)] = std::move(Data.back());
		}
		Data.pop_back();
	}
	int32 Remove(const ElementType& Item)
	{
		const SIZE_T Before = Data.size();
		// Removes every equal element, not just the first, and keeps the others in order: removing
		// 2 from {1, 2, 3, 2} leaves {1, 3} and returns 2.
		Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	ElementType Pop()
	{
		ElementType Result = std::move(Data.back());
		Data.pop_back();
		return Result;
	}
	// Swapping with a new vector gives the memory back, while Reset keeps the capacity for
	// refilling.
	void Empty() { std::vector<ElementType>().swap(Data); }
	void Reset() { Data.clear(); }
	void Reserve(int32 Number) { Data.reserve(static_cast<SIZE_T>(Number)); }
	// New elements are value-initialized, so numbers start at zero; shrinking drops elements from
	// the end.
	void SetNum(int32 Number) { Data.resize(static_cast<SIZE_T>(Number)); }
	SIZE_T GetAllocatedSize() const { return Data.capacity() * sizeof(ElementType); }

	bool operator==(const TArray& Other) const { return Data == Other.Data; }

	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	std::vector<ElementType> Data;
};

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue) : Key(InKey), Value(InValue) {}
	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};
