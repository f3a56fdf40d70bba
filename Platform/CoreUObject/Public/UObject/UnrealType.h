/*
 * Describes values by byte offset, size and flags, so that code knowing only a container's address
 * can find, copy, construct, destroy and print them. UProperty does the address arithmetic and
 * leaves typed work to virtual methods; TProperty fills in copying and alignment from the C++
 * type, and the concrete classes add text, computed flags and, where storage must be managed,
 * construction and destruction. FFrame::StepCompiledIn shows the path: container and property give
 * a value address, which CopyCompleteValue then copies from.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ScriptDelegates.h"

#include <new>

// A reflected value inside a struct, a class or a parameter block, at a fixed offset.
class UProperty : public UField
{
	DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_UProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_ABSTRACT_DEFAULT_CONSTRUCTOR_CALL(UProperty)

public:
	UProperty() = default;
	// A property of native code: the offset is the member's place in its type.
	UProperty(const FObjectInitializer&, ECppProperty, int32 InOffset, EPropertyFlags InFlags, int32 InElementSize);
	// A property made at run time, such as a script function's parameter: Link gives it its place.
	UProperty(const FObjectInitializer&, EPropertyFlags InFlags, int32 InElementSize);

	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		// With Offset_Internal 8 and ElementSize 4, index 2 lies 8 + 4 * 2 = 16 bytes into the
		// container. Nothing is checked here: the caller keeps ArrayIndex below ArrayDim and
		// passes the start of the container, not of the value.
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetSize() const { return ArrayDim * ElementSize; }
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }

	virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
	// Zeroing is enough for types whose zero bytes are a valid value, such as numbers and null
	// pointers; a type that needs a real constructor must override this and DestroyValue together.
	virtual void InitializeValue(void* Dest) const { FMemory::Memzero(Dest, static_cast<SIZE_T>(GetSize())); }
	virtual void DestroyValue(void* Dest) const {}
	// The value as text, as the editor and logs show it.
	virtual FString ExportText(const void* Value) const = 0;
	virtual FString GetCPPType() const = 0;
	virtual bool ContainsObjectReference() const { return false; }
	// Size and alignment agree for a 4-byte number but not for larger types made of smaller
	// members, so TProperty overrides this with alignof.
	virtual int32 GetMinAlignment() const { return ElementSize; }

	// Places the property after what the owner has laid out so far; a native property keeps its offset.
	void SetupOffset(int32& InOutSize);
	// The flags the engine adds to every property of this type, beside the declared ones.
	virtual EPropertyFlags GetComputedFlags() const = 0;

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	UProperty* PropertyLinkNext = nullptr;
	UProperty* NextRef = nullptr;
	UProperty* DestructorLinkNext = nullptr;

protected:
	// Called from the concrete constructors' bodies because virtual calls resolve to the class
	// under construction: in UProperty's own constructor, GetComputedFlags would still be pure
	// virtual. A new property type has to make this call itself.
	void FinishConstruction(EPropertyFlags InFlags);

private:
	int32 Offset_Internal = 0;
	// Offset 0 is a valid place for a first member, so the offset alone cannot tell a placed
	// property from one still waiting for SetupOffset.
	bool bHasNativeOffset = false;
};

// Supplies the parts that depend only on the C++ type. TCppType must be default-constructible and
// assignable; P_GET_PROPERTY declares a native function's parameter with it.
template <typename InTCppType>
class TProperty : public UProperty
{
public:
	typedef InTCppType TCppType;

	TProperty() = default;
	TProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags)
		: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, sizeof(TCppType))
	{
	}
	TProperty(const FObjectInitializer& ObjectInitializer, EPropertyFlags InFlags) : UProperty(ObjectInitializer, InFlags, sizeof(TCppType)) {}

	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	TCppType GetPropertyValue_InContainer(const void* Container) const { return *ContainerPtrToValuePtr<TCppType>(Container); }
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value) const { *ContainerPtrToValuePtr<TCppType>(Container) = Value; }

	// This is an assignment, not a construction: for FString or a delegate, Dest must already hold
	// a constructed value, so raw memory goes through InitializeValue first.
	void CopyCompleteValue(void* Dest, const void* Src) const override { *static_cast<TCppType*>(Dest) = *static_cast<const TCppType*>(Src); }
	int32 GetMinAlignment() const override { return alignof(TCppType); }
};

class UIntProperty : public TProperty<int32>
{
	// The reflected parent is UProperty, since the TProperty layer between them declares no class
	// of its own.
	DECLARE_CLASS(UIntProperty, UProperty, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UIntProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UIntProperty)

public:
	UIntProperty() = default;
	UIntProperty(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags) : TProperty(OI, EC_CppProperty, InOffset, InFlags)
	{
		FinishConstruction(InFlags);
	}
	UIntProperty(const FObjectInitializer& OI, EPropertyFlags InFlags) : TProperty(OI, InFlags) { FinishConstruction(InFlags); }

	FString ExportText(const void* Value) const override { return FString::Printf(TEXT("%d"), *static_cast<const int32*>(Value)); }
	FString GetCPPType() const override { return FString(TEXT("int32")); }
	// These flags match the inherited hooks: zeroing constructs an int32 and nothing needs
	// destroying.
	EPropertyFlags GetComputedFlags() const override { return CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash; }
};

class UFloatProperty : public TProperty<float>
{
	DECLARE_CLASS(UFloatProperty, UProperty, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UFloatProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UFloatProperty)

public:
	UFloatProperty() = default;
	UFloatProperty(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags) : TProperty(OI, EC_CppProperty, InOffset, InFlags)
	{
		FinishConstruction(InFlags);
	}
	UFloatProperty(const FObjectInitializer& OI, EPropertyFlags InFlags) : TProperty(OI, InFlags) { FinishConstruction(InFlags); }

	FString ExportText(const void* Value) const override { return FString::Printf(TEXT("%.3f"), *static_cast<const float*>(Value)); }
	FString GetCPPType() const override { return FString(TEXT("float")); }
	EPropertyFlags GetComputedFlags() const override { return CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash; }
};

// Text owns heap storage, so unlike the numbers it is constructed and destroyed in parameter blocks.
class UStrProperty : public TProperty<FString>
{
	DECLARE_CLASS(UStrProperty, UProperty, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UStrProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UStrProperty)

public:
	UStrProperty() = default;
	UStrProperty(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags) : TProperty(OI, EC_CppProperty, InOffset, InFlags)
	{
		FinishConstruction(InFlags);
	}
	UStrProperty(const FObjectInitializer& OI, EPropertyFlags InFlags) : TProperty(OI, InFlags) { FinishConstruction(InFlags); }

	// Placement new builds the string in memory the caller owns; on a string already alive it
	// would skip that string's destructor.
	void InitializeValue(void* Dest) const override { new (Dest) FString(); }
	// Ends the string's life but leaves the memory to the block's owner; call it once for each
	// InitializeValue.
	void DestroyValue(void* Dest) const override { static_cast<FString*>(Dest)->~FString(); }
	FString ExportText(const void* Value) const override { return *static_cast<const FString*>(Value); }
	FString GetCPPType() const override { return FString(TEXT("FString")); }
	EPropertyFlags GetComputedFlags() const override { return CPF_HasGetValueTypeHash; }
};

// Holds each reference as a plain UObject pointer whatever its class; PropertyClass records the
// narrower type. It leaves FinishConstruction to its subclass's constructor.
class UObjectPropertyBase : public TProperty<UObject*>
{
	DECLARE_CLASS(UObjectPropertyBase, UProperty, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_UObjectPropertyBase, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_ABSTRACT_DEFAULT_CONSTRUCTOR_CALL(UObjectPropertyBase)

public:
	UObjectPropertyBase() = default;
	UObjectPropertyBase(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
		: TProperty(OI, EC_CppProperty, InOffset, InFlags), PropertyClass(InClass)
	{
	}

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	FString ExportText(const void* Value) const override;
	// A class named SceneComponent gives USceneComponent*. PropertyClass must be set, and the
	// default constructor leaves it null.
	FString GetCPPType() const override { return FString(TEXT("U")) + PropertyClass->GetName() + TEXT("*"); }
	bool ContainsObjectReference() const override { return true; }

	UClass* PropertyClass = nullptr;
};

class UObjectProperty : public UObjectPropertyBase
{
	DECLARE_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UObjectProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UObjectProperty)

public:
	UObjectProperty() = default;
	UObjectProperty(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
		: UObjectPropertyBase(OI, EC_CppProperty, InOffset, InFlags, InClass)
	{
		FinishConstruction(InFlags);
	}

	// The pointer does not own its object, so destroying the value does nothing, and zero bytes
	// read as null.
	EPropertyFlags GetComputedFlags() const override { return CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash; }
};

// An event member: a list of bindings, called through the signature function's parameters.
class UMulticastDelegateProperty : public TProperty<FMulticastScriptDelegate>
{
	DECLARE_CLASS(UMulticastDelegateProperty, UProperty, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UMulticastDelegateProperty, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UMulticastDelegateProperty)

public:
	UMulticastDelegateProperty() = default;
	UMulticastDelegateProperty(const FObjectInitializer& OI, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UFunction* InSignatureFunction)
		: TProperty(OI, EC_CppProperty, InOffset, InFlags), SignatureFunction(InSignatureFunction)
	{
		FinishConstruction(InFlags);
	}

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Binding is what content does: through the property, with a listener whose function matches the signature.
	void AddDelegate(FScriptDelegate ScriptDelegate, UObject* Parent) const;
	void RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent) const;
	// Points into Parent itself, so a change through it changes the object's own binding list, and
	// it is valid only as long as Parent is.
	FMulticastScriptDelegate* GetMulticastDelegate(UObject* Parent) const { return ContainerPtrToValuePtr<FMulticastScriptDelegate>(Parent); }

	void InitializeValue(void* Dest) const override { new (Dest) FMulticastScriptDelegate(); }
	void DestroyValue(void* Dest) const override { static_cast<FMulticastScriptDelegate*>(Dest)->~FMulticastScriptDelegate(); }
	FString ExportText(const void* Value) const override;
	FString GetCPPType() const override { return FString(TEXT("FMulticastScriptDelegate")); }
	// No zero-constructor or no-destructor flag here: the binding list is built and torn down by
	// the InitializeValue and DestroyValue overrides.
	EPropertyFlags GetComputedFlags() const override { return CPF_None; }

	UFunction* SignatureFunction = nullptr;
};
