// Reflection code for Spell.h, as the engine's header tool generates it.
#include "UObject/GeneratedCppIncludes.h"
#include "Spell.h"

// Empty on purpose: a reference to this symbol from elsewhere makes the linker keep this object
// file, and with it the static registration at the bottom.
void EmptyLinkFunctionForGeneratedCodeSpell() {}

// Cross module references
QUILLMOOR_API UClass* Z_Construct_UClass_ASpell_NoRegister();
QUILLMOOR_API UClass* Z_Construct_UClass_ASpell();
ENGINE_API UClass* Z_Construct_UClass_AActor();
QUILLMOOR_API UPackage* Z_Construct_UPackage__Script_Quillmoor();
QUILLMOOR_API UFunction* Z_Construct_UFunction_ASpell_CastSpell();
QUILLMOOR_API UFunction* Z_Construct_UFunction_ASpell_DeactivateSpell();

static FName NAME_ASpell_CastSpell = FName(TEXT("CastSpell"));
void ASpell::CastSpell()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_ASpell_CastSpell, Lookup), nullptr);
}

static FName NAME_ASpell_DeactivateSpell = FName(TEXT("DeactivateSpell"));
void ASpell::DeactivateSpell()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_ASpell_DeactivateSpell, Lookup), nullptr);
}

// Each native function's entry for a caller whose parameter block is ready, beside its script-call thunk.
static void Z_Parms_ASpell_CastSpell(UObject* Context, void* Parms)
{
	static_cast<ASpell*>(Context)->CastSpell_Implementation();
}

static void Z_Parms_ASpell_DeactivateSpell(UObject* Context, void* Parms)
{
	static_cast<ASpell*>(Context)->DeactivateSpell_Implementation();
}

void ASpell::StaticRegisterNativesASpell()
{
	UClass* Class = ASpell::StaticClass();
	static const FNameNativePtrPair AnsiFuncs[] = {
		{"CastSpell", &ASpell::execCastSpell, &Z_Parms_ASpell_CastSpell},
		{"DeactivateSpell", &ASpell::execDeactivateSpell, &Z_Parms_ASpell_DeactivateSpell},
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, AnsiFuncs, ARRAY_COUNT(AnsiFuncs));
}

// Fetching the outer may build the class, which calls this function again. That inner call creates
// the function, and the outer call then finds the static set and returns the same object, so no
// duplicate is made.
UFunction* Z_Construct_UFunction_ASpell_CastSpell()
{
	UObject* Outer = Z_Construct_UClass_ASpell();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("CastSpell"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x0C020C00, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ASpell_DeactivateSpell()
{
	UObject* Outer = Z_Construct_UClass_ASpell();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("DeactivateSpell"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x0C020C00, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// Hands out the class object without constructing it, for code that needs the pointer alone.
UClass* Z_Construct_UClass_ASpell_NoRegister()
{
	return ASpell::StaticClass();
}

UClass* Z_Construct_UClass_ASpell()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		// The superclass and the package have to exist before this class can be linked to them.
		Z_Construct_UClass_AActor();
		Z_Construct_UPackage__Script_Quillmoor();
		// Set before the functions are built, since they ask for this class as their outer and
		// must get it back at once.
		OuterClass = ASpell::StaticClass();
		if (!(OuterClass->ClassFlags & CLASS_Constructed))
		{
			UObjectForceRegistration(OuterClass);
			OuterClass->ClassFlags |= 0x20900080u;

			OuterClass->LinkChild(Z_Construct_UFunction_ASpell_CastSpell());
			OuterClass->LinkChild(Z_Construct_UFunction_ASpell_DeactivateSpell());

			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("SpellTimer"), RF_Public | RF_Transient | RF_MarkAsNative)
				UFloatProperty(CPP_PROPERTY_BASE(SpellTimer, ASpell), 0x0020080000010001);
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("MaxNumOfCasts"), RF_Public | RF_Transient | RF_MarkAsNative)
				UIntProperty(CPP_PROPERTY_BASE(MaxNumOfCasts, ASpell), 0x0020080000010001);
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("SpellName"), RF_Public | RF_Transient | RF_MarkAsNative)
				UStrProperty(CPP_PROPERTY_BASE(SpellName, ASpell), 0x0020080000010001);

			// The function map serves lookup by name, which CastSpell and DeactivateSpell depend
			// on.
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_ASpell_CastSpell(), "CastSpell");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_ASpell_DeactivateSpell(), "DeactivateSpell");

			static TCppClassTypeInfo<TCppClassTypeTraits<ASpell>> StaticCppClassTypeInfo;
			OuterClass->SetCppTypeInfo(&StaticCppClassTypeInfo);
			// Linking comes last because it works over the properties added above.
			OuterClass->StaticLink();
		}
	}
	check(OuterClass->GetClass());
	return OuterClass;
}

IMPLEMENT_CLASS(ASpell, 3064722131);
// Runs at static initialisation and just queues the construct function; the engine builds the
// class later, when it processes the queue.
static FCompiledInDefer Z_CompiledInDefer_UClass_ASpell(Z_Construct_UClass_ASpell, &ASpell::StaticClass, TEXT("/Script/Quillmoor"), TEXT("ASpell"), false, nullptr, nullptr, nullptr);
