#include "UObject/Class.h"
#include "Misc/StartupTrace.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogClass, Log, All)

void UField::AddCppProperty(UProperty* Property)
{
	// Fatal ends the program here; UStruct has its own version that accepts properties.
	UE_LOG(LogClass, Fatal, TEXT("UField::AddCppProperty: %s cannot hold properties"), *GetName());
}

// The walk up the outers starts at the field itself, so a UClass is its own owner class. Null
// means that no outer is a class.
UClass* UField::GetOwnerClass() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA<UClass>())
		{
			return const_cast<UClass*>(static_cast<const UClass*>(Object));
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA<UStruct>())
		{
			return const_cast<UStruct*>(static_cast<const UStruct*>(Object));
		}
	}
	return nullptr;
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct* This = static_cast<UStruct*>(InThis);
	Collector.AddReferencedObject(This->SuperStruct, This);
	for (UField* Field = This->Children; Field; Field = Field->Next)
	{
		// The collector gets a copy of the pointer, so nothing it does to its argument can change
		// where the walk goes on.
		UField* Child = Field;
		Collector.AddReferencedObject(Child, This);
	}
	UObject::AddReferencedObjects(InThis, Collector);
}

// A struct counts as a child of itself. A null SomeBase gives false, since the loop ends before
// comparing null.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Adds at the front, so the list runs in reverse order of adding: A and then B leaves B, A. Link
// visits fields in that list order.
void UStruct::LinkChild(UField* Child)
{
	Child->Next = Children;
	Children = Child;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	Property->Next = Children;
	Children = Property;
}

// Builds PropertyLink, RefLink and DestructorLink in one pass over Children. Layout starts after
// the super's properties, so the super's size must already be final.
void UStruct::Link(bool bRelinkExistingProperties)
{
	UStruct* InheritanceSuper = GetSuperStruct();
	int32 LaidOutSize = InheritanceSuper ? InheritanceSuper->GetPropertiesSize() : 0;
	// Each of these points at the link to fill next: first the head, then the last added
	// property's next field. An empty list therefore needs no special case. At the end the first
	// two are joined to the super's chains, while the destructor chain stops at this struct's own
	// properties.
	UProperty** PropertyLinkPtr = &PropertyLink;
	UProperty** RefLinkPtr = &RefLink;
	UProperty** DestructorLinkPtr = &DestructorLink;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (!Field->IsA<UProperty>())
		{
			continue;
		}
		UProperty* Property = static_cast<UProperty*>(Field);
		Property->SetupOffset(LaidOutSize);
		MinAlignment = std::max(MinAlignment, Property->GetMinAlignment());
		*PropertyLinkPtr = Property;
		PropertyLinkPtr = &Property->PropertyLinkNext;
		if (Property->ContainsObjectReference())
		{
			*RefLinkPtr = Property;
			RefLinkPtr = &Property->NextRef;
		}
		// A property stays off the destructor chain only if it has both flags; one with just
		// CPF_NoDestructor still joins it.
		if (!Property->HasAllPropertyFlags(CPF_ZeroConstructor | CPF_NoDestructor))
		{
			*DestructorLinkPtr = Property;
			DestructorLinkPtr = &Property->DestructorLinkNext;
		}
	}
	*PropertyLinkPtr = InheritanceSuper ? InheritanceSuper->PropertyLink : nullptr;
	*RefLinkPtr = InheritanceSuper ? InheritanceSuper->RefLink : nullptr;
	*DestructorLinkPtr = nullptr;
	// The size only grows: a struct given as 64 bytes whose properties end at 60 stays at 64.
	PropertiesSize = std::max(PropertiesSize, LaidOutSize);
}

UFunction::UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, EFunctionFlags InFunctionFlags, uint16 InRepOffset,
	SIZE_T ParamsSize)
	: FunctionFlags(InFunctionFlags), RepOffset(InRepOffset), ParmsSize(static_cast<uint16>(ParamsSize))
{
	SetSuperStruct(InSuperFunction);
	PropertiesSize = static_cast<int32>(ParamsSize);
}

// Walks PropertyLink, so it finds nothing until the function has been linked. Null means that
// there is no return value.
UProperty* UFunction::GetReturnProperty() const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

void UFunction::Bind()
{
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		Func = &UObject::ProcessInternal;
		return;
	}
	UClass* OwnerClass = GetOwnerClass();
	for (const FNativeFunctionLookup& Lookup : OwnerClass->NativeFunctionLookupTable)
	{
		if (Lookup.Name == GetFName())
		{
			Func = Lookup.Pointer;
			ParmsFunc = Lookup.ParmsPointer;
			return;
		}
	}
	UE_LOG(LogClass, Warning, TEXT("Failed to bind native function %s.%s"), *OwnerClass->GetName(), *GetName());
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	// A function's parameters are its own: no base's properties come before them.
	UStruct* SavedSuper = GetSuperStruct();
	SetSuperStruct(nullptr);
	UStruct::Link(bRelinkExistingProperties);
	SetSuperStruct(SavedSuper);
	// Counted afresh, so that linking again does not add to an earlier total. The return value
	// counts as a parameter too.
	NumParms = 0;
	// Marks a function without a return value; the loop replaces it when it meets one.
	ReturnValueOffset = 0xFFFF;
	int32 ParmsEnd = 0;
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
			ParmsEnd = std::max(ParmsEnd, Property->GetOffset_ForInternal() + Property->GetSize());
			if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
			}
		}
	}
	// Keeps the larger of the size given at construction and the end of the last parameter: 24
	// given and 20 used stays 24.
	ParmsSize = static_cast<uint16>(std::max<int32>(ParmsSize, ParmsEnd));
}

UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
	const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
	ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, nullptr, InFlags, static_cast<int32>(InSize)), ClassConstructor(InClassConstructor),
	  ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller), ClassAddReferencedObjects(InClassAddReferencedObjects),
	  ClassFlags(InClassFlags), ClassCastFlags(InClassCastFlags), ClassConfigName(InClassConfigName)
{
	SetOuterAndName(nullptr, InName);
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = static_cast<UClass*>(InThis);
	Collector.AddReferencedObject(This->ClassWithin, This);
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	// Lists only functions added to this class itself; the lookup slots also hold inherited ones
	// and nulls.
	for (auto& Entry : This->FunctionsInMapOrder)
	{
		Collector.AddReferencedObject(Entry.Value, This);
	}
	UStruct::AddReferencedObjects(InThis, Collector);
}

FName UClass::GetDefaultObjectName() const
{
	// A class named Door gets a default object named Default__Door.
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UObject* UClass::CreateDefaultObject()
{
	// The super's default object is requested first, so defaults come into being from the root
	// class downwards.
	if (UClass* SuperClass = GetSuperClass())
	{
		SuperClass->GetDefaultObject();
	}
	FStartupTrace::Record(TEXT("CreateDefaultObject ") + GetDefaultObjectName().ToString());
	return StaticConstructObject_Internal(this, GetOuter(), GetDefaultObjectName(), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer, FNativeParmsFuncPtr InParmsPointer)
{
	NativeFunctionLookupTable.Emplace(FName(InName), InPointer, InParmsPointer);
}

UClass::~UClass()
{
	++FunctionMapGeneration;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	const FFunctionSlot* Slot = FindFunctionSlot(FuncName.GetComparisonIndex());
	if (!Slot || Slot->FoundInGeneration != OwnFunction)
	{
		SetFunctionSlot(FuncName.GetComparisonIndex(), Function, OwnFunction);
		FunctionsInMapOrder.Emplace(FuncName, Function);
		++FunctionMapGeneration;
	}
}

UFunction* UClass::FindAndCacheInheritedFunction(FName InName) const
{
	UFunction* Found = GetSuperClass() ? GetSuperClass()->FindFunctionByName(InName, true) : nullptr;
	SetFunctionSlot(InName.GetComparisonIndex(), Found, FunctionMapGeneration);
	return Found;
}

void SetClassUsesBaseProcessEvent(UClass* Class, bool bUsesBaseProcessEvent)
{
	Class->bUsesBaseProcessEvent = bUsesBaseProcessEvent;
}

void FCachedFunctionLookup::Refresh(const UClass* InClass, FName InName)
{
	Class = InClass;
	Function = InClass->FindFunctionByName(InName);
	Generation = UClass::GetFunctionMapGeneration();
}

void UClass::SetFunctionSlot(uint32 NameIndex, UFunction* Function, uint32 FoundInGeneration) const
{
	// At most half full, so that a probe ends soon at a free slot.
	if (2 * (NumUsedFunctionSlots + 1) > FunctionSlots.Num())
	{
		TArray<FFunctionSlot> OldSlots = std::move(FunctionSlots);
		const int32 NewNum = std::max(8, 2 * OldSlots.Num());
		FunctionSlots = TArray<FFunctionSlot>();
		FunctionSlots.SetNum(NewNum);
		FunctionSlotShift = 32 - static_cast<uint32>(std::countr_zero(static_cast<uint32>(NewNum)));
		NumUsedFunctionSlots = 0;
		for (const FFunctionSlot& Slot : OldSlots)
		{
			if (Slot.NameIndex != 0)
			{
				SetFunctionSlot(Slot.NameIndex, Slot.Function, Slot.FoundInGeneration);
			}
		}
	}
	const uint32 Mask = uint32(FunctionSlots.Num() - 1);
	uint32 SlotIndex = HashFunctionName(NameIndex);
	while (FunctionSlots[int32(SlotIndex)].NameIndex != 0 && FunctionSlots[int32(SlotIndex)].NameIndex != NameIndex)
	{
		SlotIndex = (SlotIndex + 1) & Mask;
	}
	FFunctionSlot& Slot = FunctionSlots[int32(SlotIndex)];
	NumUsedFunctionSlots += Slot.NameIndex == 0 ? 1 : 0;
	Slot = FFunctionSlot{NameIndex, FoundInGeneration, Function};
}

void UClass::Bind()
{
	UStruct::Bind();
	UClass* SuperClass = GetSuperClass();
	// A class without a constructor takes its super's, and the super is bound first in case it too
	// has to inherit one.
	if (!ClassConstructor && SuperClass)
	{
		SuperClass->Bind();
		ClassConstructor = SuperClass->ClassConstructor;
	}
	if (!ClassAddReferencedObjects && SuperClass)
	{
		ClassAddReferencedObjects = SuperClass->ClassAddReferencedObjects;
	}
}

namespace
{
	// A local static is built on first use, so the table is ready even for enums registered during
	// static initialisation.
	std::unordered_map<FName, UEnum*>& AllEnumNames()
	{
		static std::unordered_map<FName, UEnum*> Names;
		return Names;
	}
}

bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	if (bAddMaxKeyIfMissing)
	{
		// An enum E with values 0, 1 and 2 gains E::E_MAX with value 3; an entry already under
		// that name is left alone.
		const FName MaxName(*(GetName() + TEXT("::") + GetName() + TEXT("_MAX")));
		const bool bHasMax = std::any_of(Names.begin(), Names.end(), [&](const TPair<FName, int64>& Entry) { return Entry.Key == MaxName; });
		if (!bHasMax)
		{
			Names.Emplace(MaxName, GetMaxEnumValue() + 1);
		}
	}
	for (const TPair<FName, int64>& Entry : Names)
	{
		// If two enums register the same entry name, the later one takes it over.
		AllEnumNames()[Entry.Key] = this;
	}
	return true;
}

int64 UEnum::GetValueByName(FName InName) const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Key == InName)
		{
			return Entry.Value;
		}
	}
	return INDEX_NONE;
}

// When several entries share a value, the first in the list gives the name.
FName UEnum::GetNameByValue(int64 InValue) const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Value == InValue)
		{
			return Entry.Key;
		}
	}
	return NAME_None;
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starts at 0, so an enum with only negative values reports 0.
	int64 Max = 0;
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = std::max(Max, Entry.Value);
	}
	return Max;
}

UEnum* UEnum::LookupEnumName(FName InName)
{
	const auto Found = AllEnumNames().find(InName);
	return Found == AllEnumNames().end() ? nullptr : Found->second;
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 I = 0; I < NumFunctions; ++I)
	{
		Class->AddNativeFunction(InArray[I].NameUTF8, InArray[I].Pointer, InArray[I].ParmsPointer);
	}
}

UEnum* GetStaticEnum(UEnum* (*InRegister)(), UObject* EnumOuter, const TCHAR* EnumName)
{
	// Held in a local because both notifications, before and after InRegister, read its text.
	// EnumOuter must not be null.
	const FString PackageName = EnumOuter->GetName();
	NotifyRegistrationEvent(*PackageName, EnumName, TEXT("EnumStarted"));
	UEnum* Result = InRegister();
	NotifyRegistrationEvent(*PackageName, EnumName, TEXT("EnumFinished"));
	return Result;
}

UEnum* FindExistingEnumIfHotReloadOrDynamic(UObject* Outer, const TCHAR* EnumName, SIZE_T Size, uint32 Crc, bool bIsDynamic)
{
	// Only a dynamic enum is looked up; for others the result is null, whether or not one of that
	// name exists.
	return bIsDynamic ? static_cast<UEnum*>(StaticFindObjectFast(UEnum::StaticClass(), Outer, FName(EnumName))) : nullptr;
}
