#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"

#include <vector>

class UObject;
class UClass;

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	int32 Flags = 0;
	// Serial 0 means the slot never held a live object; every new occupant gets a fresh serial.
	int32 SerialNumber = 0;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return (Flags & int32(InFlags)) != 0; }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= int32(InFlags); }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~int32(InFlags); }
	bool IsPendingKill() const { return HasAnyFlags(EInternalObjectFlags::PendingKill); }
	bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
};

// Every object by index. A weak reference is an index and a serial number; freeing a slot gives its
// next occupant a new serial, so a reference to the old occupant no longer matches and resolves to none.
class FUObjectArray
{
public:
	void AllocateUObjectIndex(UObjectBase* Object, int32& OutIndex);
	void FreeUObjectIndex(int32 Index);

	int32 GetObjectArrayNum() const { return static_cast<int32>(Objects.size()); }
	FUObjectItem* IndexToObject(int32 Index)
	{
		return (Index >= 0 && Index < GetObjectArrayNum()) ? &Objects[static_cast<SIZE_T>(Index)] : nullptr;
	}
	FUObjectItem* ObjectToObjectItem(const UObjectBase* Object)
	{
		return Object ? IndexToObject(static_cast<int32>(Object->GetUniqueID())) : nullptr;
	}

	// How many live objects there are of the class, subclasses included.
	int32 CountLiveObjects(const UClass* Class) const;
	int32 CountLiveObjects() const { return NumLive; }

private:
	std::vector<FUObjectItem> Objects;
	std::vector<int32> FreeIndices;
	int32 NextSerialNumber = 1;
	int32 NumLive = 0;
};

extern FUObjectArray GUObjectArray;
