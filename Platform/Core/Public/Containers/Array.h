#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

// Where an array keeps its elements: on the heap.
class FDefaultAllocator
{
public:
	template <typename ElementType>
	class ForElementType
	{
	public:
		static constexpr int32 NumInlineElements = 0;
		ElementType* GetInlineElements() { return nullptr; }
	};
};

// The first NumInlineElements elements inside the array itself, so that an array that stays that short
// never allocates; beyond that, all of them on the heap.
template <int32 InNumInlineElements>
class TInlineAllocator
{
public:
	template <typename ElementType>
	class ForElementType
	{
	public:
		static constexpr int32 NumInlineElements = InNumInlineElements;
		ElementType* GetInlineElements() { return reinterpret_cast<ElementType*>(InlineData); }

	private:
		alignas(ElementType) unsigned char InlineData[sizeof(ElementType) * InNumInlineElements];
	};
};

// The engine's dynamic array, with the part of its interface that engine and game code use. The heap
// grows as the standard library's vector does: to twice the elements when full, or to what is reserved.
template <typename InElementType, typename AllocatorType = FDefaultAllocator>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef InElementType value_type;
	typedef InElementType* iterator;
	typedef const InElementType* const_iterator;

	TArray() = default;
	TArray(std::initializer_list<ElementType> Init) { CopyElements(Init.begin(), static_cast<int32>(Init.size())); }
	TArray(const TArray& Other) { CopyElements(Other.Data, Other.ArrayNum); }
	TArray(TArray&& Other) noexcept { MoveElements(Other); }
	~TArray() { Release(); }

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			Reset();
			CopyElements(Other.Data, Other.ArrayNum);
		}
		return *this;
	}
	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Release();
			Data = Storage.GetInlineElements();
			ArrayNum = 0;
			ArrayMax = NumInlineElements;
			MoveElements(Other);
		}
		return *this;
	}

	int32 Num() const { return ArrayNum; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	ElementType* GetData() { return Data; }
	const ElementType* GetData() const { return Data; }

	ElementType& operator[](int32 Index) { return Data[Index]; }
	const ElementType& operator[](int32 Index) const { return Data[Index]; }
	ElementType& Last() { return Data[ArrayNum - 1]; }
	const ElementType& Last() const { return Data[ArrayNum - 1]; }

	int32 Add(const ElementType& Item) { return Emplace(Item); }
	int32 Add(ElementType&& Item) { return Emplace(std::move(Item)); }
	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// The new element is made before the old ones move, since the arguments may refer to one of them.
			const int32 NewMax = ArrayNum + std::max(ArrayNum, 1);
			ElementType* NewData = std::allocator<ElementType>().allocate(static_cast<SIZE_T>(NewMax));
			::new (static_cast<void*>(NewData + ArrayNum)) ElementType(std::forward<ArgsType>(Args)...);
			MoveTo(NewData, NewMax);
		}
		else
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType(std::forward<ArgsType>(Args)...);
		}
		return ArrayNum++;
	}
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	void Append(const TArray& Other)
	{
		const int32 Count = Other.ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			Reallocate(std::max(ArrayNum + Count, 2 * ArrayNum));
		}
		// Other may be this array, whose first Count elements are the ones to copy.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new (static_cast<void*>(Data + ArrayNum + Index)) ElementType(Other.Data[Index]);
		}
		ArrayNum += Count;
	}

	int32 Find(const ElementType& Item) const
	{
		const ElementType* const Found = std::find(begin(), end(), Item);
		return Found == end() ? INDEX_NONE : static_cast<int32>(Found - Data);
	}
	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }

	void RemoveAt(int32 Index)
	{
		std::move(Data + Index + 1, end(), Data + Index);
		DestroyFrom(ArrayNum - 1);
	}
	// Moves the last element into the hole: constant time, the order changes.
	void RemoveAtSwap(int32 Index)
	{
		if (Index != ArrayNum - 1)
		{
			Data[Index] = std::move(Data[ArrayNum - 1]);
		}
		DestroyFrom(ArrayNum - 1);
	}
	int32 Remove(const ElementType& Item)
	{
		const int32 Before = ArrayNum;
		DestroyFrom(static_cast<int32>(std::remove(begin(), end(), Item) - Data));
		return Before - ArrayNum;
	}
	ElementType Pop()
	{
		ElementType Result = std::move(Data[ArrayNum - 1]);
		DestroyFrom(ArrayNum - 1);
		return Result;
	}
	// Removes every element and gives the heap back.
	void Empty()
	{
		Release();
		Data = Storage.GetInlineElements();
		ArrayNum = 0;
		ArrayMax = NumInlineElements;
	}
	// Removes every element and keeps the room.
	void Reset() { DestroyFrom(0); }
	void Reserve(int32 Number)
	{
		if (Number > ArrayMax)
		{
			Reallocate(Number);
		}
	}
	void SetNum(int32 Number)
	{
		if (Number < ArrayNum)
		{
			DestroyFrom(Number);
			return;
		}
		if (Number > ArrayMax)
		{
			Reallocate(std::max(Number, 2 * ArrayNum));
		}
		for (; ArrayNum < Number; ++ArrayNum)
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType();
		}
	}
	// The heap that the array holds; inline elements are part of the array's own size.
	SIZE_T GetAllocatedSize() const { return IsOnHeap() ? static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType) : 0; }

	bool operator==(const TArray& Other) const { return ArrayNum == Other.ArrayNum && std::equal(begin(), end(), Other.begin()); }

	ElementType* begin() { return Data; }
	ElementType* end() { return Data + ArrayNum; }
	const ElementType* begin() const { return Data; }
	const ElementType* end() const { return Data + ArrayNum; }

private:
	typedef typename AllocatorType::template ForElementType<ElementType> FElementStorage;
	static constexpr int32 NumInlineElements = FElementStorage::NumInlineElements;

	bool IsOnHeap() const { return ArrayMax > NumInlineElements; }

	// Moves the elements to new storage of NewMax elements, which replaces the current one.
	void MoveTo(ElementType* NewData, int32 NewMax)
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			::new (static_cast<void*>(NewData + Index)) ElementType(std::move(Data[Index]));
			Data[Index].~ElementType();
		}
		FreeHeap();
		Data = NewData;
		ArrayMax = NewMax;
	}
	void Reallocate(int32 NewMax) { MoveTo(std::allocator<ElementType>().allocate(static_cast<SIZE_T>(NewMax)), NewMax); }

	void DestroyFrom(int32 NewNum)
	{
		std::destroy(Data + NewNum, end());
		ArrayNum = NewNum;
	}
	void FreeHeap()
	{
		if (IsOnHeap())
		{
			std::allocator<ElementType>().deallocate(Data, static_cast<SIZE_T>(ArrayMax));
		}
	}
	void Release()
	{
		DestroyFrom(0);
		FreeHeap();
	}

	// Into an empty array.
	void CopyElements(const ElementType* Source, int32 Count)
	{
		Reserve(Count);
		for (; ArrayNum < Count; ++ArrayNum)
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType(Source[ArrayNum]);
		}
	}
	// Into an empty array that has only its inline room; Other is left empty.
	void MoveElements(TArray& Other)
	{
		if (Other.IsOnHeap())
		{
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = Other.Storage.GetInlineElements();
			Other.ArrayNum = 0;
			Other.ArrayMax = NumInlineElements;
			return;
		}
		for (; ArrayNum < Other.ArrayNum; ++ArrayNum)
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType(std::move(Other.Data[ArrayNum]));
		}
		Other.Reset();
	}

	[[no_unique_address]] FElementStorage Storage;
	ElementType* Data = Storage.GetInlineElements();
	int32 ArrayNum = 0;
	int32 ArrayMax = NumInlineElements;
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
