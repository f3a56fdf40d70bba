#include "CoreUObject.h"
#include "UObject/WeakObjectPtr.h"

DEFINE_LOG_CATEGORY_STATIC(LogScript, Log, All)

namespace
{
	FUObjectItem* ItemOf(const UObject* Object)
	{
		return GUObjectArray.ObjectToObjectItem(Object);
	}
}

IMPLEMENT_INTRINSIC_CLASS(UObject, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UField, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UStruct, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UFunction, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UDelegateFunction, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UClass, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UEnum, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UPackage, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UProperty, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UIntProperty, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UFloatProperty, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UStrProperty, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UObjectPropertyBase, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UObjectProperty, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UMulticastDelegateProperty, NoNativeFunctionsToRegister)

UClass* Z_Construct_UClass_UObject()
{
	return UObject::StaticClass();
}

// Class and outer are passed as local copies, so when the collector clears a reference to an
// object pending destruction, this object's own pointers stay as they were.
void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* Class = InThis->GetClass();
	UObject* Outer = InThis->GetOuter();
	Collector.AddReferencedObject(Class, InThis);
	Collector.AddReferencedObject(Outer, InThis);
}

// ConditionalBeginDestroy tests the flag set here, so its guard against a second run holds only if
// this body is reached.
void UObject::BeginDestroy()
{
	SetFlags(RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlags(RF_FinishDestroyed);
}

UWorld* UObject::GetWorld() const
{
	return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

FString UObject::GetPathName() const
{
	if (!GetOuter())
	{
		return GetName();
	}
	const UObject* Outer = GetOuter();
	// The separator is a colon only where the outer sits directly in a package. With package P
	// holding A, A holding B and B holding C, C's path is P.A:B.C.
	const bool bOuterIsTopLevelChild = !Outer->IsA<UPackage>() && Outer->GetOuter() && Outer->GetOuter()->IsA<UPackage>();
	return Outer->GetPathName() + (bOuterIsTopLevelChild ? TEXT(":") : TEXT(".")) + GetName();
}

FString UObject::GetFullName() const
{
	return (GetClass() ? GetClass()->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return GetClass() && GetClass()->IsChildOf(SomeBase);
}

// An ordinary object's archetype is its class's default object; a default object's is that of the
// parent class, or null when there is no parent.
UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = GetClass()->GetSuperClass();
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	if (!Function) [[unlikely]]
	{
		FailedToFindFunction(InName);
	}
	return Function;
}

UFunction* UObject::FindFunctionCheckedAndRemember(FName InName, FCachedFunctionLookup& Lookup) const
{
	Lookup.Refresh(GetClass(), InName);
	if (!Lookup.Function) [[unlikely]]
	{
		FailedToFindFunction(InName);
	}
	return Lookup.Function;
}

void UObject::FailedToFindFunction(FName InName) const
{
	UE_LOG(LogScript, Fatal, TEXT("Failed to find function %s in %s"), InName.GetPlainText(), *GetFullName());
}

// Only the flag changes here: memory stays until a collection finds the object unreachable.
// Clearing the flag later does not restore references a collection has already nulled.
void UObject::MarkPendingKill()
{
	ItemOf(this)->SetFlags(EInternalObjectFlags::PendingKill);
}

void UObject::ClearPendingKill()
{
	ItemOf(this)->ClearFlags(EInternalObjectFlags::PendingKill);
}

bool UObject::IsPendingKill() const
{
	return ItemOf(this)->IsPendingKill();
}

bool UObject::IsUnreachable() const
{
	return ItemOf(this)->IsUnreachable();
}

void UObject::AddToRoot()
{
	ItemOf(this)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	ItemOf(this)->ClearFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return ItemOf(this)->HasAnyFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsValidLowLevel() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && Item->Object == this && GetClass();
}

void UObject::ConditionalBeginDestroy()
{
	if (!HasAnyFlags(RF_BeginDestroyed))
	{
		BeginDestroy();
	}
}

void UObject::ConditionalFinishDestroy()
{
	if (!HasAnyFlags(RF_FinishDestroyed))
	{
		FinishDestroy();
	}
}

// Works only while this object is the one being built by the innermost initializer; a call outside
// construction, or on another object, is fatal.
UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
	bool bAbstract, bool bIsTransient)
{
	FObjectInitializer* CurrentInitializer = FUObjectThreadContext::Get().TopInitializer();
	if (!CurrentInitializer)
	{
		UE_LOG(LogScript, Fatal, TEXT("No object initializer found during construction."));
	}
	if (CurrentInitializer->GetObj() != this)
	{
		UE_LOG(LogScript, Fatal, TEXT("Using incorrect object initializer."));
	}
	return CurrentInitializer->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bAbstract, bIsTransient);
}

// Accepts null, but otherwise Test must still be allocated, because its slot is found through the
// index stored in the object.
bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}
