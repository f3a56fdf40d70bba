#include "UObject/ScriptDelegates.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

#include <algorithm>
#include <vector>

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	*this = FScriptDelegate();
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	*this = FScriptDelegate();
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.Get() != nullptr;
}

bool FScriptDelegate::IsBoundToObjectEvenIfPendingKill() const
{
	return !FunctionName.IsNone() && Object.Get(true) != nullptr;
}

UObject* FScriptDelegate::GetUObjectEvenIfUnreachable() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(Object.GetObjectIndex());
	return Item && Object.GetSerialNumber() != 0 && Item->SerialNumber == Object.GetSerialNumber() ? static_cast<UObject*>(Item->Object) : nullptr;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	if (UObject* Listener = Object.Get())
	{
		if (UFunction* Function = Listener->FindFunction(FunctionName))
		{
			Listener->ProcessEvent(Function, Parameters);
		}
	}
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	RemoveSwapFirstEqual(InDelegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	FScriptDelegate Target;
	Target.BindUFunction(const_cast<UObject*>(InObject), InFunctionName);
	Remove(Target);
}

void FMulticastScriptDelegate::RemoveSwapFirstEqual(const FScriptDelegate& InDelegate) const
{
	const int32 Index = InvocationList.Find(InDelegate);
	if (Index != INDEX_NONE)
	{
		LeaveToBroadcasts();
		InvocationList.RemoveAtSwap(Index);
	}
}

namespace
{
	// Storage that a change left to the broadcasts walking it; the last of them to finish frees it.
	struct FWalkedStorage
	{
		const FScriptDelegate* Bindings;
		int32 NumWalkers;
		TArray<FScriptDelegate> Storage;
	};

	std::vector<FWalkedStorage>& WalkedStorage()
	{
		static std::vector<FWalkedStorage> Storage;
		return Storage;
	}

	// The listener's slot while it still holds the object that the reference names: the weak reference's
	// own test, whose flags the broadcast then reads for all its questions.
	const FUObjectItem* ListenerItem(const FWeakObjectPtr& Listener)
	{
		const FUObjectItem* Item = Listener.GetSerialNumber() != 0 ? GUObjectArray.IndexToObject(Listener.GetObjectIndex()) : nullptr;
		return Item && Item->SerialNumber == Listener.GetSerialNumber() ? Item : nullptr;
	}
}

void FMulticastScriptDelegate::LeaveStorageToBroadcasts() const
{
	FInvocationList Copy = InvocationList;
	const FScriptDelegate* Walked = InvocationList.GetData();
	WalkedStorage().push_back(FWalkedStorage{Walked, NumWalkers, std::move(InvocationList)});
	InvocationList = std::move(Copy);
	NumWalkers = 0;
}

// Storage that is still the list's while others walk it cannot have the address of storage left to
// them, which lives until they finish.
void FMulticastScriptDelegate::EndWalk(const FScriptDelegate* Walked) const
{
	if (Walked == InvocationList.GetData())
	{
		--NumWalkers;
		return;
	}
	std::vector<FWalkedStorage>& Left = WalkedStorage();
	const auto Found = std::find_if(Left.begin(), Left.end(), [Walked](const FWalkedStorage& Entry) { return Entry.Bindings == Walked; });
	if (--Found->NumWalkers == 0)
	{
		Left.erase(Found);
	}
}

// The full test of a binding that the broadcast's quick one did not pass: the listener to call, or none.
// A binding that is called keeps what its look-up found where the broadcast walks it, which is the
// list's own storage unless a change has left that to the broadcast.
UObject* FMulticastScriptDelegate::PrepareCall(const FScriptDelegate& Binding) const
{
	const FUObjectItem* Item = ListenerItem(Binding.Object);
	if (!Item || Item->IsUnreachable() || Binding.FunctionName.IsNone())
	{
		RemoveSwapFirstEqual(Binding);
		return nullptr;
	}
	if (Item->IsPendingKill())
	{
		return nullptr;
	}
	UObject* Listener = static_cast<UObject*>(Item->Object);
	if (Binding.FoundInGeneration != UClass::GetFunctionMapGeneration())
	{
		const UClass* Class = Listener->GetClass();
		Binding.FoundFunction = Class->FindFunctionByName(Binding.FunctionName);
		Binding.FoundParmsFunc = Class->bUsesBaseProcessEvent && Binding.FoundFunction ? Binding.FoundFunction->GetNativeParmsFunc() : nullptr;
		Binding.FoundInGeneration = UClass::GetFunctionMapGeneration();
	}
	return Listener;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	const int32 Num = InvocationList.Num();
	if (Num == 0)
	{
		return;
	}
	const FScriptDelegate* Bindings = InvocationList.GetData();
	++NumWalkers;
	for (int32 I = 0; I < Num; ++I)
	{
		const FScriptDelegate& Binding = Bindings[I];
		// The quick test: the slot still holds the listener, which is live, and what the binding found
		// stands. Only a binding that once passed the full test has a find, so a serial of 0 never passes.
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Binding.Object.GetObjectIndex());
		UObject* Listener;
		if (Item && Item->SerialNumber == Binding.Object.GetSerialNumber() && !Item->HasAnyFlags(EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingKill)
			&& Binding.FoundInGeneration == UClass::GetFunctionMapGeneration()) [[likely]]
		{
			Listener = static_cast<UObject*>(Item->Object);
		}
		else if (!(Listener = PrepareCall(Binding)))
		{
			continue;
		}
		if (Binding.FoundParmsFunc && Binding.FoundFunction->CanRunOnParms(Parameters))
		{
			Binding.FoundParmsFunc(Listener, Parameters);
		}
		else if (Binding.FoundFunction)
		{
			Listener->ProcessEvent(Binding.FoundFunction, Parameters);
		}
	}
	EndWalk(Bindings);
}
