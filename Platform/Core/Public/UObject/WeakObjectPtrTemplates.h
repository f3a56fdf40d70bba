#pragma once

#include "CoreTypes.h"

class FWeakObjectPtr;
class UObject;

// A typed weak reference to an engine object. The untyped reference it builds on lives with the
// object system; this template only needs it where it is used, so plain engine code can name it.
template <typename T, typename TWeakObjectPtrBase = FWeakObjectPtr>
class TWeakObjectPtr : private TWeakObjectPtrBase
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* Object) : TWeakObjectPtrBase((const UObject*)Object) {}

	T* Get(bool bEvenIfPendingKill = false) const { return (T*)TWeakObjectPtrBase::Get(bEvenIfPendingKill); }
	bool IsValid(bool bEvenIfPendingKill = false) const { return TWeakObjectPtrBase::IsValid(bEvenIfPendingKill); }
	bool IsStale(bool bIncludingIfPendingKill = true) const { return TWeakObjectPtrBase::IsStale(bIncludingIfPendingKill); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& Other) const { return TWeakObjectPtrBase::operator==(Other); }
	bool HasSameIndexAndSerialNumber(const TWeakObjectPtr& Other) const { return TWeakObjectPtrBase::HasSameIndexAndSerialNumber(Other); }
	const TWeakObjectPtrBase& GetUntyped() const { return *this; }
};
