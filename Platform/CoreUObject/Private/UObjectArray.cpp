#include "UObject/UObjectArray.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

#include <algorithm>
#include <functional>

FUObjectArray GUObjectArray;

// Free slots are taken lowest first and free slots at the end are dropped, so that the array stays as
// short as the live objects allow and a walk of it (the collector's) costs what the live objects cost,
// even after a time of many more. FreeIndices is a heap with the lowest index on top. The indices of
// dropped slots stay in it until one comes to the top, when all that are left go (every index below
// is taken), or until there are more free indices than slots, when the dropped ones are sifted out.
void FUObjectArray::AllocateUObjectIndex(UObjectBase* Object, int32& OutIndex)
{
	if (!FreeIndices.empty() && FreeIndices.front() >= GetObjectArrayNum())
	{
		FreeIndices.clear();
	}
	if (FreeIndices.empty())
	{
		OutIndex = static_cast<int32>(Objects.size());
		Objects.emplace_back();
	}
	else
	{
		std::pop_heap(FreeIndices.begin(), FreeIndices.end(), std::greater<int32>());
		OutIndex = FreeIndices.back();
		FreeIndices.pop_back();
	}
	FUObjectItem& Item = Objects[static_cast<SIZE_T>(OutIndex)];
	Item.Object = Object;
	Item.Flags = 0;
	Item.SerialNumber = NextSerialNumber++;
	++NumLive;
}

void FUObjectArray::FreeUObjectIndex(int32 Index)
{
	FUObjectItem& Item = Objects[static_cast<SIZE_T>(Index)];
	Item.Object = nullptr;
	Item.Flags = 0;
	Item.SerialNumber = 0;
	--NumLive;
	FreeIndices.push_back(Index);
	std::push_heap(FreeIndices.begin(), FreeIndices.end(), std::greater<int32>());
	while (!Objects.empty() && !Objects.back().Object)
	{
		Objects.pop_back();
	}
	if (FreeIndices.size() > Objects.size())
	{
		std::erase_if(FreeIndices, [this](int32 Free) { return Free >= GetObjectArrayNum(); });
		std::make_heap(FreeIndices.begin(), FreeIndices.end(), std::greater<int32>());
	}
}

int32 FUObjectArray::CountLiveObjects(const UClass* Class) const
{
	int32 Count = 0;
	for (const FUObjectItem& Item : Objects)
	{
		if (Item.Object && Item.Object->GetClass() && static_cast<UObject*>(Item.Object)->IsA(Class))
		{
			++Count;
		}
	}
	return Count;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	return ObjectSerialNumber != 0 && !Get(!bIncludingIfPendingKill);
}
