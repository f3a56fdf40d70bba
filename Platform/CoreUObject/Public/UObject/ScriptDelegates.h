#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

// A binding made by content: a listener held weakly, and the name of its function to call.
class FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	// A name is set and the listener is live.
	bool IsBound() const;
	// The listener exists, is not being collected, and is not pending destruction.
	bool IsBoundToObjectEvenIfPendingKill() const;
	UObject* GetUObject() const { return Object.Get(); }
	UObject* GetUObjectEvenIfUnreachable() const;
	FName GetFunctionName() const { return FunctionName; }
	// Calls the function on the listener with the parameter block, if both are still there.
	void ProcessDelegate(void* Parameters) const;

	// The same listener, or neither live (a listener pending destruction is not), and the same function name.
	bool operator==(const FScriptDelegate& Other) const
	{
		return (Object.HasSameIndexAndSerialNumber(Other.Object) || (!Object.IsValid() && !Other.Object.IsValid())) && FunctionName == Other.FunctionName;
	}
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	friend class FMulticastScriptDelegate;

	FWeakObjectPtr Object;
	FName FunctionName;
	// What a broadcast last found for the name on the listener's class, and the generation of the
	// function maps it was found in (see UClass::GetFunctionMapGeneration): it stands while that is the
	// generation. The listener, by index and serial, fixes the class; binding anew forgets the find.
	mutable uint32 FoundInGeneration = 0;
	mutable UFunction* FoundFunction = nullptr;
	// The found function's parameter entry, kept when the listener's class runs events through
	// UObject's own ProcessEvent, which would call nothing else.
	mutable FNativeParmsFuncPtr FoundParmsFunc = nullptr;
};

// An event with a list of listeners. The owner broadcasts; content binds and unbinds.
//
// Call order and changes during a broadcast:
// - a broadcast walks the list as it was when the broadcast began, from the first binding to the last,
//   in list order: a change made while any broadcast walks the list goes to a copy of it, which
//   becomes the list, and the walk goes on over the bindings it began with;
// - a binding added during a broadcast is first called by the next broadcast; one removed during a
//   broadcast is still called by this one while its listener stays valid;
// - a binding runs when its name is set, its listener is live (it exists, is not pending destruction and
//   is not being collected) and the listener's class or a base has a function of that name, looked up
//   at each broadcast (a binding keeps its last answer only while the look-up could give no other);
//   each runs to completion before the next;
// - a binding with no name, or whose listener is gone or being collected, is removed from the event's
//   own list: its first equal there is swap-removed (the last binding moves into its place);
// - a binding whose listener is pending destruction but not yet collected, or lacks the function, is
//   skipped and kept.
// A nested broadcast walks the list as it was when the nested one began.
class FMulticastScriptDelegate
{
public:
	typedef TArray<FScriptDelegate> FInvocationList;

	FMulticastScriptDelegate() = default;
	// A copy has no broadcast walking it.
	FMulticastScriptDelegate(const FMulticastScriptDelegate& Other) : InvocationList(Other.InvocationList) {}
	FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate& Other)
	{
		LeaveToBroadcasts();
		InvocationList = Other.InvocationList;
		return *this;
	}

	bool IsBound() const { return InvocationList.Num() > 0; }
	bool Contains(const FScriptDelegate& InDelegate) const { return InvocationList.Contains(InDelegate); }
	void Add(const FScriptDelegate& InDelegate)
	{
		LeaveToBroadcasts();
		InvocationList.Add(InDelegate);
	}
	void AddUnique(const FScriptDelegate& InDelegate)
	{
		LeaveToBroadcasts();
		InvocationList.AddUnique(InDelegate);
	}
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void Clear()
	{
		LeaveToBroadcasts();
		InvocationList.Empty();
	}
	const FInvocationList& GetInvocationList() const { return InvocationList; }
	SIZE_T GetAllocatedSize() const { return InvocationList.GetAllocatedSize(); }

	void ProcessMulticastDelegate(void* Parameters) const;
	template <class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegate(Parameters);
	}

private:
	// Before a change: the storage that broadcasts walk is left to them, and the list goes on in a copy.
	void LeaveToBroadcasts() const
	{
		if (NumWalkers != 0) [[unlikely]]
		{
			LeaveStorageToBroadcasts();
		}
	}
	void LeaveStorageToBroadcasts() const;
	void EndWalk(const FScriptDelegate* Walked) const;
	void RemoveSwapFirstEqual(const FScriptDelegate& InDelegate) const;
	UObject* PrepareCall(const FScriptDelegate& Binding) const;

	// Broadcasting prunes stale bindings, which changes the list but not what the event means.
	mutable FInvocationList InvocationList;
	// How many broadcasts walk the storage that the list holds now.
	mutable int32 NumWalkers = 0;
};

template <typename TWeakPtr = FWeakObjectPtr>
class TMulticastScriptDelegate : public FMulticastScriptDelegate
{
};

// A dynamic multicast event type. The reflection tool generates each type's wrapper, which packs the
// parameters into the signature's parameter block and broadcasts.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                                                                   \
	class DelegateName : public TMulticastScriptDelegate<>                                                                  \
	{                                                                                                                       \
	public:                                                                                                                 \
		void Broadcast() const { DelegateName##_DelegateWrapper(*this); }                                                   \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name)                                  \
	class DelegateName : public TMulticastScriptDelegate<>                                                                  \
	{                                                                                                                       \
	public:                                                                                                                 \
		void Broadcast(Param1Type InParam1) const { DelegateName##_DelegateWrapper(*this, InParam1); }                      \
	};
