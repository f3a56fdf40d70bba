/*
 * Sets up reflected properties and lets them report references and export values as text. A
 * constructor stores size and flags, FinishConstruction attaches the property to its outer, and
 * SetupOffset gives it a place in the owner's layout. The delegate methods work on the value
 * inside the object passed as Parent.
 */
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

UProperty::UProperty(const FObjectInitializer&, ECppProperty, int32 InOffset, EPropertyFlags InFlags, int32 InElementSize)
	: ElementSize(InElementSize), PropertyFlags(InFlags), Offset_Internal(InOffset), bHasNativeOffset(true)
{
}

UProperty::UProperty(const FObjectInitializer&, EPropertyFlags InFlags, int32 InElementSize) : ElementSize(InElementSize), PropertyFlags(InFlags) {}

void UProperty::FinishConstruction(EPropertyFlags InFlags)
{
	PropertyFlags = InFlags | GetComputedFlags();
	// The outer must be a UField; the cast does not check.
	static_cast<UField*>(GetOuter())->AddCppProperty(this);
}

void UProperty::SetupOffset(int32& InOutSize)
{
	if (!bHasNativeOffset)
	{
		const int32 Alignment = GetMinAlignment();
		// Rounds up to a multiple of the alignment: size 13 with alignment 8 gives (13 + 7) / 8 *
		// 8 = 16, and an 8-byte value then raises the size to 24.
		Offset_Internal = (InOutSize + Alignment - 1) / Alignment * Alignment;
	}
	if (Offset_Internal + GetSize() > InOutSize)
	{
		InOutSize = Offset_Internal + GetSize();
	}
}

void UObjectPropertyBase::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UObjectPropertyBase* This = static_cast<UObjectPropertyBase*>(InThis);
	Collector.AddReferencedObject(This->PropertyClass, This);
	UObject::AddReferencedObjects(InThis, Collector);
}

FString UObjectPropertyBase::ExportText(const void* Value) const
{
	// Value points at the slot that holds the pointer, not at the object.
	const UObject* Object = *static_cast<UObject* const*>(Value);
	return Object ? Object->GetName() : FString(TEXT("None"));
}

void UMulticastDelegateProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UMulticastDelegateProperty* This = static_cast<UMulticastDelegateProperty*>(InThis);
	Collector.AddReferencedObject(This->SignatureFunction, This);
	UObject::AddReferencedObjects(InThis, Collector);
}

void UMulticastDelegateProperty::AddDelegate(FScriptDelegate ScriptDelegate, UObject* Parent) const
{
	// AddUnique keeps a repeated binding from being entered twice.
	GetMulticastDelegate(Parent)->AddUnique(ScriptDelegate);
}

void UMulticastDelegateProperty::RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent) const
{
	GetMulticastDelegate(Parent)->Remove(ScriptDelegate);
}

FString UMulticastDelegateProperty::ExportText(const void* Value) const
{
	return FString::Printf(TEXT("(%d bindings)"), static_cast<const FMulticastScriptDelegate*>(Value)->GetInvocationList().Num());
}
