#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtrTemplates.h"

// A reference that does not keep its object alive: it resolves only while the object's slot still
// holds it, the object is not being collected, and (unless asked) it is not pending destruction.
class FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	// Inline, as every binding of a delegate or timer and every call through one resolves its object here.
	FWeakObjectPtr& operator=(const UObject* Object)
	{
		const FUObjectItem* Item = Object ? GUObjectArray.IndexToObject(static_cast<int32>(Object->GetUniqueID())) : nullptr;
		ObjectIndex = Item ? static_cast<int32>(Object->GetUniqueID()) : 0;
		ObjectSerialNumber = Item ? Item->SerialNumber : 0;
		return *this;
	}

	UObject* Get(bool bEvenIfPendingKill = false) const
	{
		if (ObjectSerialNumber == 0)
		{
			return nullptr;
		}
		const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
		if (!Item || Item->SerialNumber != ObjectSerialNumber || Item->IsUnreachable() || (!bEvenIfPendingKill && Item->IsPendingKill()))
		{
			return nullptr;
		}
		return static_cast<UObject*>(Item->Object);
	}
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	// Once set, whether the object is gone (or, if asked, pending destruction).
	bool IsStale(bool bIncludingIfPendingKill = true) const;
	void Reset() { ObjectIndex = ObjectSerialNumber = 0; }

	// Equal when they name the same object, or when neither names a live one.
	bool operator==(const FWeakObjectPtr& Other) const
	{
		return (ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber) || (!IsValid(true) && !Other.IsValid(true));
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	int32 GetObjectIndex() const { return ObjectIndex; }
	int32 GetSerialNumber() const { return ObjectSerialNumber; }

private:
	int32 ObjectIndex = 0;
	int32 ObjectSerialNumber = 0;
};
