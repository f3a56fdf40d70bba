#include "UObject/ScriptDelegates.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

#include <cstring>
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
	const int32 Index = InvocationList.Find(InDelegate);
	if (Index != INDEX_NONE)
	{
		InvocationList.RemoveAtSwap(Index);
	}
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
		InvocationList.RemoveAtSwap(Index);
	}
}

namespace
{
	// The copy of the list that a broadcast walks: inline for small lists, so most broadcasts touch no
	// heap; a longer list goes to storage kept for the broadcast's depth of nesting, which grows only
	// when a list is longer than any before it at that depth.
	class FInvocationCopy
	{
	public:
		explicit FInvocationCopy(const TArray<FScriptDelegate>& Source) : Count(Source.Num())
		{
			if (Count <= InlineCapacity)
			{
				Items = reinterpret_cast<FScriptDelegate*>(Inline);
			}
			else
			{
				if (SpillDepth == static_cast<int32>(SpillStorage().size()))
				{
					SpillStorage().emplace_back();
				}
				std::vector<FScriptDelegate>& Storage = SpillStorage()[static_cast<SIZE_T>(SpillDepth++)];
				if (Storage.size() < static_cast<SIZE_T>(Count))
				{
					Storage.resize(static_cast<SIZE_T>(Count));
				}
				Items = Storage.data();
			}
			std::memcpy(static_cast<void*>(Items), Source.GetData(), sizeof(FScriptDelegate) * static_cast<SIZE_T>(Count));
		}
		~FInvocationCopy()
		{
			if (Count > InlineCapacity)
			{
				--SpillDepth;
			}
		}
		FInvocationCopy(const FInvocationCopy&) = delete;
		FInvocationCopy& operator=(const FInvocationCopy&) = delete;

		const FScriptDelegate* GetData() const { return Items; }

	private:
		// Moving the outer vector as it grows leaves each inner vector's elements where they are.
		static std::vector<std::vector<FScriptDelegate>>& SpillStorage()
		{
			static std::vector<std::vector<FScriptDelegate>> Storage;
			return Storage;
		}

		static constexpr int32 InlineCapacity = 8;
		static inline int32 SpillDepth = 0;
		alignas(FScriptDelegate) uint8 Inline[sizeof(FScriptDelegate) * InlineCapacity];
		FScriptDelegate* Items;
		int32 Count;
	};
	static_assert(std::is_trivially_copyable_v<FScriptDelegate>, "the broadcast copies bindings bit for bit and never destroys them");

	// The listener's slot while it still holds the object that the reference names: the weak reference's
	// own test, whose flags the broadcast then reads for all its questions.
	const FUObjectItem* ListenerItem(const FWeakObjectPtr& Listener)
	{
		const FUObjectItem* Item = Listener.GetSerialNumber() != 0 ? GUObjectArray.IndexToObject(Listener.GetObjectIndex()) : nullptr;
		return Item && Item->SerialNumber == Listener.GetSerialNumber() ? Item : nullptr;
	}
}

// The copy's binding keeps the find; so does the list's own binding, while it is still the one copied.
void FMulticastScriptDelegate::FindFunction(const FScriptDelegate& Binding, int32 Index, const UObject* Listener) const
{
	const UClass* Class = Listener->GetClass();
	Binding.FoundFunction = Class->FindFunctionByName(Binding.FunctionName);
	Binding.FoundParmsFunc = Class->bUsesBaseProcessEvent && Binding.FoundFunction ? Binding.FoundFunction->GetNativeParmsFunc() : nullptr;
	Binding.FoundInGeneration = UClass::GetFunctionMapGeneration();
	if (Index < InvocationList.Num())
	{
		const FScriptDelegate& Kept = InvocationList[Index];
		if (Kept.Object.HasSameIndexAndSerialNumber(Binding.Object) && Kept.FunctionName == Binding.FunctionName)
		{
			Kept.FoundInGeneration = Binding.FoundInGeneration;
			Kept.FoundFunction = Binding.FoundFunction;
			Kept.FoundParmsFunc = Binding.FoundParmsFunc;
		}
	}
}

// The full test of a binding that the broadcast's quick one did not pass: the listener to call, or none.
UObject* FMulticastScriptDelegate::PrepareCall(const FScriptDelegate& Binding, int32 Index) const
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
		FindFunction(Binding, Index, Listener);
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
	const FInvocationCopy Copy(InvocationList);
	const FScriptDelegate* Bindings = Copy.GetData();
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
		else if (!(Listener = PrepareCall(Binding, I)))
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
}
