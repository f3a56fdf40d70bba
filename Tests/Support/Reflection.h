/*
 * Reads, writes and binds an object's reflected members by looking each up by name in the object's
 * class. A test can so reach a member without its C++ declaration.
 */
#pragma once

#include "CoreUObject.h"

// Content's view of an object: its reflected properties, by name.
template <class T>
T* GetObjectProperty(UObject* Object, const TCHAR* PropertyName)
{
	// Null means either no such property or an unset one. The cast is unchecked, so T must fit the
	// stored object.
	UObjectProperty* Property = FindField<UObjectProperty>(Object->GetClass(), FName(PropertyName));
	return Property ? static_cast<T*>(Property->GetPropertyValue_InContainer(Object)) : nullptr;
}

inline void SetObjectProperty(UObject* Object, const TCHAR* PropertyName, UObject* Value)
{
	// The property must exist: unlike the getter, this has no result for a missing name.
	FindField<UObjectProperty>(Object->GetClass(), FName(PropertyName))->SetPropertyValue_InContainer(Object, Value);
}

inline UMulticastDelegateProperty* GetEventProperty(UObject* Object, const TCHAR* EventName)
{
	return FindField<UMulticastDelegateProperty>(Object->GetClass(), FName(EventName));
}

// Binds the listener's function to the event, as a Blueprint's "bind event" node does.
inline void BindListener(UObject* Owner, const TCHAR* EventName, UObject* Listener, const TCHAR* FunctionName)
{
	FScriptDelegate Delegate;
	Delegate.BindUFunction(Listener, FName(FunctionName));
	GetEventProperty(Owner, EventName)->AddDelegate(Delegate, Owner);
}

inline void UnbindListener(UObject* Owner, const TCHAR* EventName, UObject* Listener, const TCHAR* FunctionName)
{
	// A new delegate is enough, since script delegates compare by object and function name.
	FScriptDelegate Delegate;
	Delegate.BindUFunction(Listener, FName(FunctionName));
	GetEventProperty(Owner, EventName)->RemoveDelegate(Delegate, Owner);
}

inline int32 NumListeners(UObject* Owner, const TCHAR* EventName)
{
	// Counts bindings, not objects: one listener bound through two functions gives 2.
	return GetEventProperty(Owner, EventName)->GetMulticastDelegate(Owner)->GetInvocationList().Num();
}
