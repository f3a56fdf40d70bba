#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <type_traits>

class UProperty;
struct FFrame;

typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& Stack, RESULT_DECL);
// A native function's entry beside its thunk for a caller that has the parameter block ready: it reads
// the parameters straight from the block, which is laid out as the function's parameters are.
typedef void (*FNativeParmsFuncPtr)(UObject* Context, void* Parms);

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
	FNativeParmsFuncPtr ParmsPointer;

	FNativeFunctionLookup(FName InName, FNativeFuncPtr InPointer, FNativeParmsFuncPtr InParmsPointer = nullptr)
		: Name(InName), Pointer(InPointer), ParmsPointer(InParmsPointer)
	{
	}
};

// A reflected member of a struct or class: properties and functions, chained through Next.
class UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_UField, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UField)

public:
	UField() = default;
	explicit UField(const FObjectInitializer&) {}
	UField(EStaticConstructor, UClass* InClass, EObjectFlags InFlags) : UObject(EC_StaticConstructor, InClass, InFlags) {}

	virtual void AddCppProperty(UProperty* Property);
	virtual void Bind() {}
	UClass* GetOwnerClass() const;
	class UStruct* GetOwnerStruct() const;

	UField* Next = nullptr;
};

class UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UStruct, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UStruct)

public:
	UStruct() = default;
	explicit UStruct(const FObjectInitializer&) {}
	UStruct(EStaticConstructor, UClass* InClass, EObjectFlags InFlags, int32 InSize) : UField(EC_StaticConstructor, InClass, InFlags), PropertiesSize(InSize) {}

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;
	int32 GetPropertiesSize() const { return PropertiesSize; }

	// New children go to the head of the list, so the last linked comes first.
	void LinkChild(UField* Child);
	void AddCppProperty(UProperty* Property) override;
	// Lays out the properties that have no place yet and chains the property lists; a fresh link, not a relink.
	virtual void Link(bool bRelinkExistingProperties);
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }

	UStruct* SuperStruct = nullptr;
	UField* Children = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	TArray<uint8> Script;
	// Every property, own then inherited, in the order of the children list.
	UProperty* PropertyLink = nullptr;
	// The properties that hold object references, for the collector.
	UProperty* RefLink = nullptr;
	// The properties that need constructing and destroying in a parameter block.
	UProperty* DestructorLink = nullptr;
};

class UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UFunction, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UFunction)

public:
	UFunction() = default;
	UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, EFunctionFlags InFunctionFlags = FUNC_None,
		uint16 InRepOffset = 0, SIZE_T ParamsSize = 0);

	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	UProperty* GetReturnProperty() const;

	// Attaches the native entry of the owner class's table for a native function, the script VM otherwise.
	void Bind() override;
	void Link(bool bRelinkExistingProperties) override;
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	FNativeFuncPtr GetNativeFunc() const { return Func; }
	FNativeParmsFuncPtr GetNativeParmsFunc() const { return ParmsFunc; }
	// The parameter entry may run with this block: there is one, or there is nothing to read.
	bool CanRunOnParms(const void* Parms) const { return Parms || ParmsSize == 0; }
	// What UObject's ProcessEvent does first: a native function whose table entry has a parameter entry
	// runs on the caller's parameter block, with no frame.
	bool InvokeWithParms(UObject* Obj, void* Parms) const
	{
		if (ParmsFunc && CanRunOnParms(Parms))
		{
			ParmsFunc(Obj, Parms);
			return true;
		}
		return false;
	}

	EFunctionFlags FunctionFlags = FUNC_None;
	uint16 RepOffset = 0;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xFFFF;

private:
	FNativeFuncPtr Func = nullptr;
	FNativeParmsFuncPtr ParmsFunc = nullptr;
};

// The signature of a delegate type: its parameters, and no body.
class UDelegateFunction : public UFunction
{
	DECLARE_CLASS(UDelegateFunction, UFunction, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UDelegateFunction, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UDelegateFunction)

public:
	UDelegateFunction() = default;
	UDelegateFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, EFunctionFlags InFunctionFlags = FUNC_None,
		uint16 InRepOffset = 0, SIZE_T ParamsSize = 0)
		: UFunction(ObjectInitializer, InSuperFunction, InFunctionFlags, InRepOffset, ParamsSize)
	{
	}
};

class UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UClass, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UClass)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef UObject* (*ClassVTableHelperCtorCallerType)();
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass() = default;
	explicit UClass(const FObjectInitializer&) {}
	~UClass() override;
	UClass(EStaticConstructor, FName InName, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
		const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
		ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	// Inline, as settings are read through their class's default object every frame.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true)
	{
		if (!ClassDefaultObject && bCreateIfNeeded)
		{
			ClassDefaultObject = CreateDefaultObject();
		}
		return ClassDefaultObject;
	}
	template <class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}
	// "Default__" followed by the class name.
	FName GetDefaultObjectName() const;

	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer, FNativeParmsFuncPtr InParmsPointer = nullptr);
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void AddFunctionToFunctionMapWithOverriddenName(UFunction* Function, FName FuncName) { AddFunctionToFunctionMap(Function, FuncName); }
	// This class's function of that name, else the nearest base's; inherited finds are cached per class.
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const
	{
		if (InName.IsNone())
		{
			return nullptr;
		}
		const FFunctionSlot* Slot = FindFunctionSlot(InName.GetComparisonIndex());
		if (Slot && Slot->FoundInGeneration == OwnFunction)
		{
			return Slot->Function;
		}
		if (!bIncludeSuper)
		{
			return nullptr;
		}
		return Slot && Slot->FoundInGeneration == FunctionMapGeneration ? Slot->Function : FindAndCacheInheritedFunction(InName);
	}
	// Moves on whenever a look-up by name could start to give another answer: a function enters any
	// class's function map, or a class goes away (its address may become another class's). Every cache
	// of look-ups keys its answers on the class and this generation.
	static uint32 GetFunctionMapGeneration() { return FunctionMapGeneration; }
	const TArray<TPair<FName, UFunction*>>& GetFunctionMap() const { return FunctionsInMapOrder; }

	// Records what the reflection tool knows of the C++ type, such as whether it is abstract.
	void SetCppTypeInfo(const struct FCppClassTypeInfo* InCppTypeInfo) { CppTypeInfo = InCppTypeInfo; }
	const struct FCppClassTypeInfo* GetCppTypeInfo() const { return CppTypeInfo; }

	void Bind() override;

	// Decided when a native class is made: its objects run events through UObject's own ProcessEvent,
	// so a caller may do what that does without the virtual call. False for any class made at run time.
	bool bUsesBaseProcessEvent = false;
	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

private:
	// The function map and the cache of inherited finds share one open-addressed table keyed by the
	// name's index, so that a raise's look-up is a multiply, a shift and, as a rule, one compare.
	// A cached inherited find may be a miss (no function); an own function replaces a cached find, and
	// a find made in an earlier generation is made again.
	struct FFunctionSlot
	{
		// 0, the index of None, marks a free slot.
		uint32 NameIndex;
		// OwnFunction for the class's own function, else the generation in which the find was made.
		uint32 FoundInGeneration;
		UFunction* Function;
	};
	static constexpr uint32 OwnFunction = 0;

	const FFunctionSlot* FindFunctionSlot(uint32 NameIndex) const
	{
		if (FunctionSlots.Num() == 0)
		{
			return nullptr;
		}
		const uint32 Mask = uint32(FunctionSlots.Num() - 1);
		for (uint32 SlotIndex = HashFunctionName(NameIndex); ; SlotIndex = (SlotIndex + 1) & Mask)
		{
			const FFunctionSlot& Slot = FunctionSlots[int32(SlotIndex)];
			if (Slot.NameIndex == NameIndex)
			{
				return &Slot;
			}
			if (Slot.NameIndex == 0)
			{
				return nullptr;
			}
		}
	}
	uint32 HashFunctionName(uint32 NameIndex) const { return (NameIndex * 0x9E3779B9u) >> FunctionSlotShift; }
	UFunction* FindAndCacheInheritedFunction(FName InName) const;
	void SetFunctionSlot(uint32 NameIndex, UFunction* Function, uint32 FoundInGeneration) const;

	UObject* CreateDefaultObject();

	TArray<TPair<FName, UFunction*>> FunctionsInMapOrder;
	mutable TArray<FFunctionSlot> FunctionSlots;
	mutable int32 NumUsedFunctionSlots = 0;
	mutable uint32 FunctionSlotShift = 0;
	const struct FCppClassTypeInfo* CppTypeInfo = nullptr;
	static inline uint32 FunctionMapGeneration = 1;
};

// A look-up by name remembered where it is made, for the class it was made on. Its answer stands while
// the class and the generation are those it was made in (see UClass::GetFunctionMapGeneration); else
// the name is looked up again.
struct FCachedFunctionLookup
{
	bool Answers(const UClass* InClass) const { return InClass == Class && Generation == UClass::GetFunctionMapGeneration(); }
	void Refresh(const UClass* InClass, FName InName);

	const UClass* Class = nullptr;
	UFunction* Function = nullptr;
	uint32 Generation = 0;
};

// A call site's look-up only ever keeps a function found: a miss is fatal.
inline UFunction* UObject::FindFunctionChecked(FName InName, FCachedFunctionLookup& Lookup) const
{
	return Lookup.Answers(GetClass()) ? Lookup.Function : FindFunctionCheckedAndRemember(InName, Lookup);
}

class UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UEnum, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEnum)

public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	explicit UEnum(const FObjectInitializer& ObjectInitializer) {}

	// Copies the names, records the form and enters every name in the registry of enumerator names.
	// With bAddMaxKeyIfMissing, adds "<Enum>_MAX" one above the largest value when the list lacks it.
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing = true);

	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const { return Names[Index].Key; }
	int64 GetValueByIndex(int32 Index) const { return Names[Index].Value; }
	int64 GetValueByName(FName InName) const;
	FName GetNameByValue(int64 InValue) const;
	int64 GetMaxEnumValue() const;
	ECppForm GetCppForm() const { return CppForm; }
	// The enumeration that registered a qualified enumerator name, if any.
	static UEnum* LookupEnumName(FName InName);

	FString CppType;

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
};

struct FCppClassTypeInfo
{
	bool bIsAbstract;
};

template <typename T>
struct TCppClassTypeTraits
{
	static constexpr bool IsAbstract = std::is_abstract_v<T>;
};

template <typename Traits>
struct TCppClassTypeInfo : FCppClassTypeInfo
{
	TCppClassTypeInfo() : FCppClassTypeInfo{Traits::IsAbstract} {}
};

struct FNameNativePtrPair
{
	const ANSICHAR* NameUTF8;
	FNativeFuncPtr Pointer;
	FNativeParmsFuncPtr ParmsPointer = nullptr;
};

struct FNativeFunctionRegistrar
{
	// Appends each name and entry to the class's lookup table, in table order.
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

// Reports an enumeration's registration to the loader around running its construction.
UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName);
// Finds an enumeration left from an earlier registration; only dynamic or reloaded ones can have one.
UEnum* FindExistingEnumIfHotReloadOrDynamic(UObject* Outer, const TCHAR* EnumName, SIZE_T Size, uint32 Crc, bool bIsDynamic);

// Walks a struct's fields of one kind, its own first, then its bases'.
template <class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, bool bIncludeSuper = true)
		: Struct(InStruct), Field(InStruct ? InStruct->Children : nullptr), bIncludeSuper(bIncludeSuper)
	{
		SkipToMatch();
	}
	explicit operator bool() const { return Field != nullptr; }
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	void operator++()
	{
		Field = Field->Next;
		SkipToMatch();
	}

private:
	void SkipToMatch()
	{
		for (;;)
		{
			while (Field && !Field->IsA(T::StaticClass()))
			{
				Field = Field->Next;
			}
			if (Field || !bIncludeSuper || !Struct || !Struct->GetSuperStruct())
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			Field = Struct->Children;
		}
	}

	const UStruct* Struct;
	UField* Field;
	bool bIncludeSuper;
};

template <class T>
T* FindField(const UStruct* Owner, FName FieldName)
{
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}
