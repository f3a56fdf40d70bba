// Reflection code for WizardPawn.h, as the engine's header tool generates it.
#include "UObject/GeneratedCppIncludes.h"
#include "WizardPawn.h"

// Does nothing when called; referring to it keeps this object file in the link, so that the static
// registrations for the enum and the pawn class are not dropped.
void EmptyLinkFunctionForGeneratedCodeWizardPawn() {}

// Cross module references
QUILLMOOR_API UEnum* Z_Construct_UEnum_Quillmoor_EHandIndex();
QUILLMOOR_API UClass* Z_Construct_UClass_AWizardPawn_NoRegister();
QUILLMOOR_API UClass* Z_Construct_UClass_AWizardPawn();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_DisableSpellCastingInput();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_EnableSpellCastingInput();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_GrabLeftPressed();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_GrabLeftReleased();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_GrabRightPressed();
QUILLMOOR_API UFunction* Z_Construct_UFunction_AWizardPawn_GrabRightReleased();
QUILLMOOR_API UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnBeginSpellGesture__DelegateSignature();
QUILLMOOR_API UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnEndSpellGesture__DelegateSignature();
QUILLMOOR_API UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandPickedUp__DelegateSignature();
QUILLMOOR_API UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandDropped__DelegateSignature();
QUILLMOOR_API UPackage* Z_Construct_UPackage__Script_Quillmoor();
// APawn is needed fully constructed because it is the superclass. The component classes below
// serve just as the types of object properties, so their _NoRegister forms are enough and do not
// force those classes to be built here.
ENGINE_API UClass* Z_Construct_UClass_APawn();
ENGINE_API UClass* Z_Construct_UClass_USceneComponent_NoRegister();
ENGINE_API UClass* Z_Construct_UClass_UCameraComponent_NoRegister();
HEADMOUNTEDDISPLAY_API UClass* Z_Construct_UClass_UMotionControllerComponent_NoRegister();
ENGINE_API UClass* Z_Construct_UClass_USkeletalMeshComponent_NoRegister();
ENGINE_API UClass* Z_Construct_UClass_USphereComponent_NoRegister();

// Caches the enum object after the first request. GetStaticEnum receives the construct function as
// a callback, together with the package that the enum belongs to.
static UEnum* EHandIndex_StaticEnum()
{
	static UEnum* Singleton = nullptr;
	if (!Singleton)
	{
		Singleton = GetStaticEnum(Z_Construct_UEnum_Quillmoor_EHandIndex, Z_Construct_UPackage__Script_Quillmoor(), TEXT("EHandIndex"));
	}
	return Singleton;
}
// Queues the enum at static initialisation under its package and name, so the engine can create it
// during start-up without other code asking for it.
static FCompiledInDeferEnum Z_CompiledInDeferEnum_UEnum_EHandIndex(EHandIndex_StaticEnum, TEXT("/Script/Quillmoor"), TEXT("EHandIndex"), false, nullptr, nullptr);

// The value identifies this shape of the enum and is handed to the hot-reload lookup below. It
// belongs together with the list of names and values.
uint32 Get_Z_Construct_UEnum_Quillmoor_EHandIndex_CRC()
{
	return 2893605106U;
}

UEnum* Z_Construct_UEnum_Quillmoor_EHandIndex()
{
	UPackage* Outer = Z_Construct_UPackage__Script_Quillmoor();
	// The lookup matters for hot reload and dynamic types. On an ordinary start it yields null, so
	// the block below builds the enum once, and later calls return the static.
	static UEnum* ReturnEnum = FindExistingEnumIfHotReloadOrDynamic(Outer, TEXT("EHandIndex"), 0, Get_Z_Construct_UEnum_Quillmoor_EHandIndex_CRC(), false);
	if (!ReturnEnum)
	{
		ReturnEnum = new (EC_InternalUseOnlyConstructor, Outer, TEXT("EHandIndex"), RF_Public | RF_Transient | RF_MarkAsNative) UEnum(FObjectInitializer());
		// The values must equal those of the native enum: LEFT is 0, RIGHT is 1 and NONE is 2. The
		// _MAX entry is one above the largest, 2 + 1 = 3, and marks the end of the range instead
		// of naming a hand. Reordering the native enum without changing this table would make
		// reflection show the wrong names.
		TArray<TPair<FName, int64>> EnumNames;
		EnumNames.Emplace(TEXT("EHandIndex::LEFT"), 0);
		EnumNames.Emplace(TEXT("EHandIndex::RIGHT"), 1);
		EnumNames.Emplace(TEXT("EHandIndex::NONE"), 2);
		EnumNames.Emplace(TEXT("EHandIndex::EHandIndex_MAX"), 3);
		// The EnumClass form goes with the scoped names above, which carry the EHandIndex::
		// prefix.
		ReturnEnum->SetEnums(EnumNames, UEnum::ECppForm::EnumClass);
		ReturnEnum->CppType = TEXT("EHandIndex");
	}
	return ReturnEnum;
}

// Describes the signature that listeners of this event must match: one integer, HandIndex. The
// outer is the package, not the pawn class, so the signature stands apart from AWizardPawn. Asking
// for the package may build it, and that in turn calls this function; the inner call then creates
// the object and the outer call finds it in the static.
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnBeginSpellGesture__DelegateSignature()
{
	UObject* Outer = Z_Construct_UPackage__Script_Quillmoor();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("OnBeginSpellGesture__DelegateSignature"), RF_Public | RF_Transient | RF_MarkAsNative)
			UDelegateFunction(FObjectInitializer(), nullptr, 0x00130000, 65535, sizeof(_Script_Quillmoor_eventOnBeginSpellGesture_Parms));
		// The property takes its offset from the _Parms struct, the same struct whose size was
		// passed above. Both must describe one layout, because a broadcast passes the parameters
		// as a raw block that listeners read through this offset. It has to be added before
		// StaticLink, which lays out the function from its properties.
		new (EC_InternalUseOnlyConstructor, ReturnFunction, TEXT("HandIndex"), RF_Public | RF_Transient | RF_MarkAsNative)
			UIntProperty(CPP_PROPERTY_BASE(HandIndex, _Script_Quillmoor_eventOnBeginSpellGesture_Parms), 0x0010000000000080);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// Has the same shape as the begin signature but its own object and its own _Parms struct, so the
// two events can change their parameters independently.
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnEndSpellGesture__DelegateSignature()
{
	UObject* Outer = Z_Construct_UPackage__Script_Quillmoor();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("OnEndSpellGesture__DelegateSignature"), RF_Public | RF_Transient | RF_MarkAsNative)
			UDelegateFunction(FObjectInitializer(), nullptr, 0x00130000, 65535, sizeof(_Script_Quillmoor_eventOnEndSpellGesture_Parms));
		new (EC_InternalUseOnlyConstructor, ReturnFunction, TEXT("HandIndex"), RF_Public | RF_Transient | RF_MarkAsNative)
			UIntProperty(CPP_PROPERTY_BASE(HandIndex, _Script_Quillmoor_eventOnEndSpellGesture_Parms), 0x0010000000000080);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// The integer is named HandIndexOfWand here, and that name is what reflection shows to a listener,
// so renaming it affects content that refers to the parameter by name.
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandPickedUp__DelegateSignature()
{
	UObject* Outer = Z_Construct_UPackage__Script_Quillmoor();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("OnWandPickedUp__DelegateSignature"), RF_Public | RF_Transient | RF_MarkAsNative)
			UDelegateFunction(FObjectInitializer(), nullptr, 0x00130000, 65535, sizeof(_Script_Quillmoor_eventOnWandPickedUp_Parms));
		new (EC_InternalUseOnlyConstructor, ReturnFunction, TEXT("HandIndexOfWand"), RF_Public | RF_Transient | RF_MarkAsNative)
			UIntProperty(CPP_PROPERTY_BASE(HandIndexOfWand, _Script_Quillmoor_eventOnWandPickedUp_Parms), 0x0010000000000080);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// The event carries no data: there is no _Parms struct, no size is passed and no property is
// added. A listener that needs to know which hand held the wand must have kept it from the pick-up
// event.
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandDropped__DelegateSignature()
{
	UObject* Outer = Z_Construct_UPackage__Script_Quillmoor();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("OnWandDropped__DelegateSignature"), RF_Public | RF_Transient | RF_MarkAsNative)
			UDelegateFunction(FObjectInitializer(), nullptr, 0x00130000, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

static FName NAME_AWizardPawn_GrabLeftPressed = FName(TEXT("GrabLeftPressed"));
void AWizardPawn::GrabLeftPressed()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_AWizardPawn_GrabLeftPressed, Lookup), nullptr);
}

static FName NAME_AWizardPawn_GrabLeftReleased = FName(TEXT("GrabLeftReleased"));
void AWizardPawn::GrabLeftReleased()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_AWizardPawn_GrabLeftReleased, Lookup), nullptr);
}

static FName NAME_AWizardPawn_GrabRightPressed = FName(TEXT("GrabRightPressed"));
void AWizardPawn::GrabRightPressed()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_AWizardPawn_GrabRightPressed, Lookup), nullptr);
}

static FName NAME_AWizardPawn_GrabRightReleased = FName(TEXT("GrabRightReleased"));
void AWizardPawn::GrabRightReleased()
{
	static FCachedFunctionLookup Lookup;
	ProcessEvent(FindFunctionChecked(NAME_AWizardPawn_GrabRightReleased, Lookup), nullptr);
}

struct WizardPawn_eventEnableSpellCastingInput_Parms
{
	int32 InHandIndex;
};

// Each native function's entry for a caller whose parameter block is ready, beside its script-call thunk.
static void Z_Parms_AWizardPawn_DisableSpellCastingInput(UObject* Context, void* Parms)
{
	static_cast<AWizardPawn*>(Context)->DisableSpellCastingInput();
}

static void Z_Parms_AWizardPawn_EnableSpellCastingInput(UObject* Context, void* Parms)
{
	static_cast<AWizardPawn*>(Context)->EnableSpellCastingInput(static_cast<WizardPawn_eventEnableSpellCastingInput_Parms*>(Parms)->InHandIndex);
}

void AWizardPawn::StaticRegisterNativesAWizardPawn()
{
	UClass* Class = AWizardPawn::StaticClass();
	static const FNameNativePtrPair AnsiFuncs[] = {
		{"DisableSpellCastingInput", &AWizardPawn::execDisableSpellCastingInput, &Z_Parms_AWizardPawn_DisableSpellCastingInput},
		{"EnableSpellCastingInput", &AWizardPawn::execEnableSpellCastingInput, &Z_Parms_AWizardPawn_EnableSpellCastingInput},
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, AnsiFuncs, ARRAY_COUNT(AnsiFuncs));
}

// The class is fetched before the static is tested. If that fetch builds the class, the class asks
// for this function in turn, and the nested call creates it; testing first would let both calls
// create one.
UFunction* Z_Construct_UFunction_AWizardPawn_DisableSpellCastingInput()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("DisableSpellCastingInput"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x04020401, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_AWizardPawn_EnableSpellCastingInput()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("EnableSpellCastingInput"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x04020401, 65535, sizeof(WizardPawn_eventEnableSpellCastingInput_Parms));
		new (EC_InternalUseOnlyConstructor, ReturnFunction, TEXT("InHandIndex"), RF_Public | RF_Transient | RF_MarkAsNative)
			UIntProperty(CPP_PROPERTY_BASE(InHandIndex, WizardPawn_eventEnableSpellCastingInput_Parms), 0x0010000000000080);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// A function object is needed even though the event has no native body: it gives the lookup in
// GrabLeftPressed something to find and gives a Blueprint something to override. The other three
// grab events are built in the same way.
UFunction* Z_Construct_UFunction_AWizardPawn_GrabLeftPressed()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("GrabLeftPressed"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x08080800, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_AWizardPawn_GrabLeftReleased()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("GrabLeftReleased"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x08080800, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_AWizardPawn_GrabRightPressed()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("GrabRightPressed"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x08080800, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_AWizardPawn_GrabRightReleased()
{
	UObject* Outer = Z_Construct_UClass_AWizardPawn();
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		ReturnFunction = new (EC_InternalUseOnlyConstructor, Outer, TEXT("GrabRightReleased"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, 0x08080800, 65535);
		ReturnFunction->Bind();
		ReturnFunction->StaticLink();
	}
	return ReturnFunction;
}

// Used where the pointer to the class is enough, without pulling in the construction of its
// functions and properties.
UClass* Z_Construct_UClass_AWizardPawn_NoRegister()
{
	return AWizardPawn::StaticClass();
}

// Builds the reflected form of the pawn in a fixed order: superclass and package, flags,
// functions, properties, function map, then linking. The static makes later calls cheap, and it
// also ends the recursion that starts when the functions below ask for their outer class.
UClass* Z_Construct_UClass_AWizardPawn()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		Z_Construct_UClass_APawn();
		Z_Construct_UPackage__Script_Quillmoor();
		OuterClass = AWizardPawn::StaticClass();
		// The class object outlives this function's static, so its own flag is tested as well; a
		// class already marked as constructed does not get its members added a second time.
		if (!(OuterClass->ClassFlags & CLASS_Constructed))
		{
			UObjectForceRegistration(OuterClass);
			OuterClass->ClassFlags |= 0x20900080u;

			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_DisableSpellCastingInput());
			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_EnableSpellCastingInput());
			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_GrabLeftPressed());
			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_GrabLeftReleased());
			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_GrabRightPressed());
			OuterClass->LinkChild(Z_Construct_UFunction_AWizardPawn_GrabRightReleased());

			// Each event property is tied to its signature function, which tells the engine what a
			// bound function must accept. OnWandDropped takes nothing, while the three events
			// after it take one integer each.
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("OnWandDropped"), RF_Public | RF_Transient | RF_MarkAsNative)
				UMulticastDelegateProperty(CPP_PROPERTY_BASE(OnWandDropped, AWizardPawn), 0x0040000010080000,
					Z_Construct_UDelegateFunction_Quillmoor_OnWandDropped__DelegateSignature());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("OnWandPickedUp"), RF_Public | RF_Transient | RF_MarkAsNative)
				UMulticastDelegateProperty(CPP_PROPERTY_BASE(OnWandPickedUp, AWizardPawn), 0x0040000010080000,
					Z_Construct_UDelegateFunction_Quillmoor_OnWandPickedUp__DelegateSignature());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("OnEndSpellGesture"), RF_Public | RF_Transient | RF_MarkAsNative)
				UMulticastDelegateProperty(CPP_PROPERTY_BASE(OnEndSpellGesture, AWizardPawn), 0x0040000010080000,
					Z_Construct_UDelegateFunction_Quillmoor_OnEndSpellGesture__DelegateSignature());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("OnBeginSpellGesture"), RF_Public | RF_Transient | RF_MarkAsNative)
				UMulticastDelegateProperty(CPP_PROPERTY_BASE(OnBeginSpellGesture, AWizardPawn), 0x0040000010080000,
					Z_Construct_UDelegateFunction_Quillmoor_OnBeginSpellGesture__DelegateSignature());
			// New properties go to the head of the class's list, so the order here is the reverse
			// of the resulting one: VROrigin, created last, comes first. Each property holds a
			// component pointer that reflection makes visible to the garbage collector.
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("R_InteractionBubble"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(R_InteractionBubble, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_USphereComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("R_HandMesh"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(R_HandMesh, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_USkeletalMeshComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("R_MotionController"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(R_MotionController, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_UMotionControllerComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("L_InteractionBubble"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(L_InteractionBubble, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_USphereComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("L_HandMesh"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(L_HandMesh, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_USkeletalMeshComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("L_MotionController"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(L_MotionController, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_UMotionControllerComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("Camera"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(Camera, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_UCameraComponent_NoRegister());
			new (EC_InternalUseOnlyConstructor, OuterClass, TEXT("VROrigin"), RF_Public | RF_Transient | RF_MarkAsNative)
				UObjectProperty(CPP_PROPERTY_BASE(VROrigin, AWizardPawn), 0x00200800000A000D, Z_Construct_UClass_USceneComponent_NoRegister());

			// These entries make the functions findable by name. Without the grab entries,
			// FindFunctionChecked would fail on the first grab, so a new function needs both a
			// LinkChild call and an entry here.
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_DisableSpellCastingInput(), "DisableSpellCastingInput");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_EnableSpellCastingInput(), "EnableSpellCastingInput");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_GrabLeftPressed(), "GrabLeftPressed");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_GrabLeftReleased(), "GrabLeftReleased");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_GrabRightPressed(), "GrabRightPressed");
			OuterClass->AddFunctionToFunctionMapWithOverriddenName(Z_Construct_UFunction_AWizardPawn_GrabRightReleased(), "GrabRightReleased");

			static TCppClassTypeInfo<TCppClassTypeTraits<AWizardPawn>> StaticCppClassTypeInfo;
			OuterClass->SetCppTypeInfo(&StaticCppClassTypeInfo);
			// Has to follow the additions above, because linking builds the chains of properties
			// that later walks over the class depend on.
			OuterClass->StaticLink();
		}
	}
	// Fails if the class object has no class of its own, which would mean that it was never
	// properly registered.
	check(OuterClass->GetClass());
	return OuterClass;
}

IMPLEMENT_CLASS(AWizardPawn, 2785043245);
// Construction is deferred because at static initialisation the engine's own classes, APawn among
// them, may not be ready yet.
static FCompiledInDefer Z_CompiledInDefer_UClass_AWizardPawn(Z_Construct_UClass_AWizardPawn, &AWizardPawn::StaticClass, TEXT("/Script/Quillmoor"), TEXT("AWizardPawn"), false, nullptr, nullptr, nullptr);
