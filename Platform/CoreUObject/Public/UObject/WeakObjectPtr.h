#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;

// A reference that does not keep its object alive: it resolves only while the object's slot still
// holds it, the object is not being collected, and (unless asked) it is not pending destruction.
class FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	UObject* Get(bool bEvenIfPendingKill = false) const;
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
