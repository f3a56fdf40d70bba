#pragma once

#include "UObject/UObjectBase.h"

// Objects by outer and name, for finding them without a walk of the object array.
namespace UObjectHash
{
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	// The objects of that outer and name in the order they were added, one per call: start the cursor
	// at 0; null when none is left.
	UObjectBase* FindNext(const UObject* Outer, FName Name, uint32& Cursor);
	template <typename Visitor>
	void ForEachWithOuterAndName(const UObject* Outer, FName Name, Visitor&& Visit);
}

template <typename Visitor>
void UObjectHash::ForEachWithOuterAndName(const UObject* Outer, FName Name, Visitor&& Visit)
{
	uint32 Cursor = 0;
	while (UObjectBase* Object = FindNext(Outer, Name, Cursor))
	{
		if (Visit(Object))
		{
			return;
		}
	}
}
