#pragma once

#include "UObject/UObjectBase.h"

// Objects by outer and name, for finding them without a walk of the object array.
namespace UObjectHash
{
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	template <typename Visitor>
	void ForEachWithOuterAndName(const UObject* Outer, FName Name, Visitor&& Visit);
	const std::vector<UObjectBase*>* Find(const UObject* Outer, FName Name);
}

template <typename Visitor>
void UObjectHash::ForEachWithOuterAndName(const UObject* Outer, FName Name, Visitor&& Visit)
{
	if (const std::vector<UObjectBase*>* Bucket = Find(Outer, Name))
	{
		for (UObjectBase* Object : *Bucket)
		{
			if (Visit(Object))
			{
				return;
			}
		}
	}
}
