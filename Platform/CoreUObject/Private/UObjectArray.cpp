#include "UObject/UObjectArray.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

FUObjectArray GUObjectArray;

void FUObjectArray::AllocateUObjectIndex(UObjectBase* Object, int32& OutIndex)
{
	if (FreeIndices.empty())
	{
		OutIndex = static_cast<int32>(Objects.size());
		Objects.emplace_back();
	}
	else
	{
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
	FreeIndices.push_back(Index);
	--NumLive;
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object)
{
	return Object ? IndexToObject(static_cast<int32>(Object->GetUniqueID())) : nullptr;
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

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = Object ? GUObjectArray.ObjectToObjectItem(Object) : nullptr;
	ObjectIndex = Item ? static_cast<int32>(Object->GetUniqueID()) : 0;
	ObjectSerialNumber = Item ? Item->SerialNumber : 0;
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || Item->SerialNumber != ObjectSerialNumber || Item->IsUnreachable() || (!bEvenIfPendingKill && Item->IsPendingKill()))
	{
		return nullptr;
	}
	return static_cast<UObject*>(Item->Object);
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	return ObjectSerialNumber != 0 && !Get(!bIncludingIfPendingKill);
}
