/*
 * Checks what AWizardPawn is after construction, after spawning, through BeginPlay and Tick, and
 * in its reflection data. The tests reach the pawn's components by reflected property name through
 * GetObjectProperty, so a renamed field breaks them at run time and not at compile time. Where
 * order matters, a simulated headset logs the calls made on it and observing Blueprint classes
 * record or interfere at the moment their event runs. The last two tests compare the class's
 * properties and functions, with their flags and order, against fixed tables.
 */
#include "BlueprintProbe.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/Engine.h"
#include "MotionControllerComponent.h"
#include "Reflection.h"
#include "SimulatedHeadMountedDisplay.h"
#include "UObject/ScriptBuilder.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
	// Class is a pointer to a StaticClass function, so the table can be built during static
	// initialisation without creating any class. A null Parent means that the component is
	// attached to nothing.
	struct FComponentExpectation
	{
		const TCHAR* Name;
		UClass* (*Class)();
		const TCHAR* Parent;
	};

	// In the order the constructor creates them.
	const FComponentExpectation ComponentTree[] = {
		{TEXT("VROrigin"), &USceneComponent::StaticClass, nullptr},
		{TEXT("Camera"), &UCameraComponent::StaticClass, TEXT("VROrigin")},
		{TEXT("L_MotionController"), &UMotionControllerComponent::StaticClass, TEXT("VROrigin")},
		{TEXT("L_InteractionBubble"), &USphereComponent::StaticClass, TEXT("L_MotionController")},
		{TEXT("R_MotionController"), &UMotionControllerComponent::StaticClass, TEXT("VROrigin")},
		{TEXT("R_InteractionBubble"), &USphereComponent::StaticClass, TEXT("R_MotionController")},
		{TEXT("L_HandMesh"), &USkeletalMeshComponent::StaticClass, TEXT("L_MotionController")},
		{TEXT("R_HandMesh"), &USkeletalMeshComponent::StaticClass, TEXT("R_MotionController")},
	};

	// The two optional arguments name one component that is expected to have another class. A
	// fatal assertion in here leaves only this helper, and the calling test goes on.
	void ExpectComponentTree(AWizardPawn* Pawn, UClass* (*SwappedClass)() = nullptr, const TCHAR* SwappedName = nullptr)
	{
		const TArray<UActorComponent*>& Components = Pawn->GetComponents();
		ASSERT_EQ(Components.Num(), 8);
		for (int32 Index = 0; Index < 8; ++Index)
		{
			const FComponentExpectation& Expected = ComponentTree[Index];
			SCOPED_TRACE(FString(Expected.Name).ToUtf8());
			USceneComponent* Component = Cast<USceneComponent>(Components[Index]);
			ASSERT_NE(Component, nullptr);
			EXPECT_EQ(Component->GetName(), FString(Expected.Name));
			// The null check comes first because SwappedName is null for an unmodified pawn. With
			// "L_InteractionBubble" only that row expects the swapped class; the other seven keep
			// the class in the table.
			const bool bSwapped = SwappedName && FString(SwappedName) == Expected.Name;
			EXPECT_EQ(Component->GetClass(), bSwapped ? SwappedClass() : Expected.Class());
			EXPECT_EQ(Component->GetOuter(), Pawn);
			EXPECT_EQ(GetObjectProperty<USceneComponent>(Pawn, Expected.Name), Component) << "the field holds the component";
			// The parent is looked up through the pawn's own field, so the attachment must be to
			// that very object and not just to one of the same name.
			EXPECT_EQ(Component->GetAttachParent(), Expected.Parent ? GetObjectProperty<USceneComponent>(Pawn, Expected.Parent) : nullptr);
			EXPECT_TRUE(Component->GetAttachSocketName().IsNone());
		}
		EXPECT_EQ(GetObjectProperty<UMotionControllerComponent>(Pawn, TEXT("L_MotionController"))->Hand, EControllerHand::Left);
		EXPECT_EQ(GetObjectProperty<UMotionControllerComponent>(Pawn, TEXT("R_MotionController"))->Hand, EControllerHand::Right);
	}

	// A native class that names a subclass for one of the pawn's components.
	class UTestSphereComponent : public USphereComponent
	{
		DECLARE_INTRINSIC_CLASS(UTestSphereComponent, USphereComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/QuillmoorTests"))
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestSphereComponent)

	public:
		explicit UTestSphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : USphereComponent(ObjectInitializer) {}
	};
	IMPLEMENT_INTRINSIC_CLASS(UTestSphereComponent, NoNativeFunctionsToRegister)

	class ASwappedBubblePawn : public AWizardPawn
	{
		DECLARE_INTRINSIC_CLASS(ASwappedBubblePawn, AWizardPawn, CLASS_None, CASTCLASS_None, TEXT("/Script/QuillmoorTests"))
		DEFINE_DEFAULT_CONSTRUCTOR_CALL(ASwappedBubblePawn)

	public:
		// The override must be in place before the base constructor creates its components.
		ASwappedBubblePawn() : ASwappedBubblePawn(NameTheSubclass()) {}

	private:
		// The int is unused. It exists so that NameTheSubclass() is evaluated as an argument,
		// which happens before this constructor and thus before the AWizardPawn constructor
		// starts.
		explicit ASwappedBubblePawn(int) {}
		static int NameTheSubclass()
		{
			// FObjectInitializer::Get() returns the initializer of the object now being
			// constructed, so this works only during construction.
			FObjectInitializer::Get().SetDefaultSubobjectClass<UTestSphereComponent>(FName(TEXT("L_InteractionBubble")));
			// Has no effect on the result: the test using this class still finds all eight
			// components, with R_InteractionBubble in its usual class.
			FObjectInitializer::Get().DoNotCreateDefaultSubobject(FName(TEXT("R_InteractionBubble")));
			return 0;
		}
	};
	IMPLEMENT_INTRINSIC_CLASS(ASwappedBubblePawn, NoNativeFunctionsToRegister)

	class WizardPawn : public FWorldTest
	{
	};
}

TEST_F(WizardPawn, ConstructsTheComponentTreeWithoutARoot)
{
	// NewObject runs the constructor without the spawning steps, which is why there is no root
	// component yet.
	AWizardPawn* Pawn = NewObject<AWizardPawn>(World);

	ExpectComponentTree(Pawn);
	EXPECT_EQ(Pawn->GetRootComponent(), nullptr);
	EXPECT_TRUE(Pawn->PrimaryActorTick.bCanEverTick);
	for (const TCHAR* Event : {TEXT("OnBeginSpellGesture"), TEXT("OnEndSpellGesture"), TEXT("OnWandPickedUp"), TEXT("OnWandDropped")})
	{
		EXPECT_EQ(NumListeners(Pawn, Event), 0) << FString(Event).ToUtf8();
	}

	// The class default object is built by the same constructor and must have a full tree of its
	// own, with itself as the outer of each component.
	AWizardPawn* DefaultObject = AWizardPawn::StaticClass()->GetDefaultObject<AWizardPawn>();
	ExpectComponentTree(DefaultObject);
	EXPECT_EQ(DefaultObject->GetRootComponent(), nullptr);
}

TEST_F(WizardPawn, SpawningMakesTheTrackingOriginTheRoot)
{
	// The spawn transform lands on the root, so VROrigin carries the location, and the camera
	// shares it because it is attached there without an offset.
	const FTransform Where(FQuat::Identity, FVector(120.f, -40.f, 15.f));
	AWizardPawn* Pawn = Spawn<AWizardPawn>(AWizardPawn::StaticClass(), Where);

	USceneComponent* Origin = GetObjectProperty<USceneComponent>(Pawn, TEXT("VROrigin"));
	EXPECT_EQ(Pawn->GetRootComponent(), Origin);
	EXPECT_EQ(Origin->GetAttachParent(), nullptr);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(120.f, -40.f, 15.f)));
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Origin->GetComponentLocation()));
	EXPECT_TRUE(GetObjectProperty<USceneComponent>(Pawn, TEXT("Camera"))->GetComponentLocation().Equals(Origin->GetComponentLocation()));
}

TEST_F(WizardPawn, ADerivedClassCanSwapAComponentClassButNotDropOne)
{
	ASwappedBubblePawn* Pawn = Spawn<ASwappedBubblePawn>();

	// Still eight components: the class of the left bubble is swapped, while the request to leave
	// out the right one is not honoured.
	ExpectComponentTree(Pawn, &UTestSphereComponent::StaticClass, TEXT("L_InteractionBubble"));
}

TEST_F(WizardPawn, BeginPlayWithoutAHeadsetStillMirrorsTheLeftHand)
{
	AWizardPawn* Pawn = Spawn<AWizardPawn>();

	EXPECT_EQ(GEngine->HMDDevice, nullptr);
	// GetComponentScale is the scale in the world; the negative Z is the mirroring.
	EXPECT_TRUE(GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh"))->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f)));
}

TEST_F(WizardPawn, BeginPlayWithAHeadsetSwitchesItOnThenStereo)
{
	// Installed before the spawn, because the fixture's world is already in play and the pawn's
	// BeginPlay runs while it is spawned.
	std::shared_ptr<FSimulatedHeadMountedDisplay> Headset = FSimulatedHeadMountedDisplay::Install();

	Spawn<AWizardPawn>();

	EXPECT_THAT(Headset->Calls, ElementsAre(FString(TEXT("EnableHMD")), FString(TEXT("EnableStereo"))));
	EXPECT_TRUE(Headset->IsHMDEnabled());
	EXPECT_TRUE(Headset->IsStereoEnabled());
}

TEST_F(WizardPawn, ABlueprintBeginPlayRunsFirstAndItsHandScaleIsReplaced)
{
	std::shared_ptr<FSimulatedHeadMountedDisplay> Headset = FSimulatedHeadMountedDisplay::Install();
	UClass* Blueprint = MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_ScalingPawn"), {TEXT("ReceiveBeginPlay")});
	// A value that no call count can have, so the check for 0 below also fails if the Blueprint
	// event never ran.
	int32 HeadsetCallsWhenBlueprintRan = -1;
	// Captures locals by reference, which holds because the hook runs inside the Spawn call below.
	// It notes how far the headset calls had got and sets a scale that the native code must then
	// overwrite.
	FBlueprintProbe::OnObserve = [&](UObject* Pawn)
	{
		HeadsetCallsWhenBlueprintRan = Headset->Calls.Num();
		GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh"))->SetWorldScale3D(FVector(3.f, 3.f, 3.f));
	};

	AWizardPawn* Pawn = Spawn<AWizardPawn>(Blueprint);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("ReceiveBeginPlay"));
	// Zero calls at that moment and two at the end put the Blueprint event before both headset
	// steps.
	EXPECT_EQ(HeadsetCallsWhenBlueprintRan, 0);
	EXPECT_EQ(Headset->Calls.Num(), 2);
	EXPECT_TRUE(GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh"))->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f)));
}

TEST_F(WizardPawn, BeginPlaySkipsTheMirroringWhenContentClearedTheHandMesh)
{
	std::shared_ptr<FSimulatedHeadMountedDisplay> Headset = FSimulatedHeadMountedDisplay::Install();
	UClass* Blueprint = MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_HandlessPawn"), {TEXT("ReceiveBeginPlay")});
	// The field is cleared during the Blueprint event, before the native code gets to the mesh, so
	// BeginPlay meets a null hand and must still finish.
	FBlueprintProbe::OnObserve = [](UObject* Pawn) { SetObjectProperty(Pawn, TEXT("L_HandMesh"), nullptr); };

	AWizardPawn* Pawn = Spawn<AWizardPawn>(Blueprint);

	EXPECT_EQ(GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh")), nullptr);
	EXPECT_TRUE(Headset->IsStereoEnabled());
	EXPECT_TRUE(Pawn->HasActorBegunPlay());
	// One more frame shows that the pawn keeps running without its left hand mesh.
	World->Tick(0.1f);
	EXPECT_FALSE(Pawn->IsPendingKill());
}

class WizardPawnControllerScale : public FWorldTest, public testing::WithParamInterface<FVector>
{
};

TEST_P(WizardPawnControllerScale, TheLeftHandEndsMirroredWhateverTheControllersScale)
{
	// The fixture's world has already begun play. This test needs a world of its own, so that it
	// can set scales after the spawn and before BeginPlay.
	UWorld* Unstarted = UWorld::CreateWorld();
	Unstarted->InitializeActorsForPlay();
	AWizardPawn* Pawn = Unstarted->SpawnActor<AWizardPawn>(AWizardPawn::StaticClass());
	// The scales multiply down the tree: with an origin of 2 and a controller of (0.5, 4, 1.5) a
	// hand starts at (1, 8, 3) in the world. To end at (1, 1, -1) the left mesh needs a relative
	// scale of (1, 1/8, -1/3), so setting a fixed relative scale would not pass.
	GetObjectProperty<USceneComponent>(Pawn, TEXT("VROrigin"))->SetRelativeScale3D(FVector(2.f, 2.f, 2.f));
	GetObjectProperty<USceneComponent>(Pawn, TEXT("L_MotionController"))->SetRelativeScale3D(GetParam());
	GetObjectProperty<USceneComponent>(Pawn, TEXT("R_MotionController"))->SetRelativeScale3D(GetParam());
	USceneComponent* RightHand = GetObjectProperty<USceneComponent>(Pawn, TEXT("R_HandMesh"));
	// Taken before BeginPlay, to show that the right hand is left alone both in the world and
	// relative to its controller.
	const FVector RightScaleBefore = RightHand->GetComponentScale();

	Unstarted->BeginPlay();

	EXPECT_TRUE(GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh"))->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f)));
	EXPECT_TRUE(RightHand->GetComponentScale().Equals(RightScaleBefore));
	EXPECT_TRUE(RightHand->RelativeScale3D.Equals(FVector::OneVector));
	// The fixture did not create this world, so the test destroys it.
	Unstarted->DestroyWorld();
}

// Covers no scaling, uneven scaling and negative axes. With (2, 2, -3) the left hand starts at -6
// on Z, so its relative scale must be positive there to end at -1.
INSTANTIATE_TEST_SUITE_P(Scales, WizardPawnControllerScale,
	testing::Values(FVector(1.f, 1.f, 1.f), FVector(0.5f, 4.f, 1.5f), FVector(-1.f, 1.f, 1.f), FVector(2.f, 2.f, -3.f)));

TEST_F(WizardPawn, TickDoesNothingButTheBlueprintTick)
{
	UClass* Blueprint = MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_TickingPawn"), {TEXT("ReceiveTick")});
	AWizardPawn* Pawn = Spawn<AWizardPawn>(Blueprint);
	USceneComponent* LeftHand = GetObjectProperty<USceneComponent>(Pawn, TEXT("L_HandMesh"));
	const FVector LocationBefore = Pawn->GetActorLocation();
	const FVector HandScaleBefore = LeftHand->GetComponentScale();

	// Called directly and not through the world, so there is exactly one tick with a known time
	// step, recorded with three decimals as 0.250.
	Pawn->Tick(0.25f);

	EXPECT_THAT(FBlueprintProbe::Observations, ElementsAre(FObservation{Pawn->GetName().ToUtf8(), "ReceiveTick", "DeltaSeconds=0.250"}));
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(LocationBefore));
	EXPECT_TRUE(LeftHand->GetComponentScale().Equals(HandScaleBefore));
}

TEST_F(WizardPawn, ReflectsTwelvePropertiesInDeclarationOrder)
{
	struct FPropertyExpectation
	{
		const TCHAR* Name;
		UClass* (*Type)();
		uint64 DeclaredFlags;
	};
	// Written as literals so that a change to the specifiers of a property in the pawn's header
	// shows up here.
	const uint64 ComponentFlags = 0x00200800000A000Dull;
	const uint64 EventFlags = 0x0040000010080000ull;
	// This is the order of declaration, not of creation: each hand mesh stands before its bubble
	// here, while ComponentTree has both hand meshes last.
	const FPropertyExpectation Expected[] = {
		{TEXT("VROrigin"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("Camera"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("L_MotionController"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("L_HandMesh"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("L_InteractionBubble"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("R_MotionController"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("R_HandMesh"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("R_InteractionBubble"), &UObjectProperty::StaticClass, ComponentFlags},
		{TEXT("OnBeginSpellGesture"), &UMulticastDelegateProperty::StaticClass, EventFlags},
		{TEXT("OnEndSpellGesture"), &UMulticastDelegateProperty::StaticClass, EventFlags},
		{TEXT("OnWandPickedUp"), &UMulticastDelegateProperty::StaticClass, EventFlags},
		{TEXT("OnWandDropped"), &UMulticastDelegateProperty::StaticClass, EventFlags},
	};

	// The links are followed in step with the table. A missing property meets the null check
	// inside the loop, and an extra one is caught by the null check after it.
	UProperty* Property = AWizardPawn::StaticClass()->PropertyLink;
	for (const FPropertyExpectation& Entry : Expected)
	{
		SCOPED_TRACE(FString(Entry.Name).ToUtf8());
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetName(), FString(Entry.Name));
		EXPECT_EQ(Property->GetClass(), Entry.Type());
		EXPECT_EQ(Property->GetOuter(), AWizardPawn::StaticClass());
		EXPECT_EQ(Property->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		// Flags that the engine computes when it links the property are masked out, which leaves
		// only the declared ones.
		EXPECT_EQ(Property->PropertyFlags & ~Property->GetComputedFlags(), Entry.DeclaredFlags);
		Property = Property->PropertyLinkNext;
	}
	EXPECT_EQ(Property, nullptr) << "the engine's own classes add no reflected properties";

	UObjectProperty* Origin = FindField<UObjectProperty>(AWizardPawn::StaticClass(), FName(TEXT("VROrigin")));
	EXPECT_EQ(Origin->PropertyClass, USceneComponent::StaticClass());
	EXPECT_TRUE(Origin->HasAllPropertyFlags(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible)) << "visible everywhere, not re-assignable in the editor";
	EXPECT_FALSE(Origin->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << "Blueprint graphs may assign it";
	UMulticastDelegateProperty* PickedUp = FindField<UMulticastDelegateProperty>(AWizardPawn::StaticClass(), FName(TEXT("OnWandPickedUp")));
	EXPECT_EQ(PickedUp->SignatureFunction->GetName(), FString(TEXT("OnWandPickedUp__DelegateSignature")));
	EXPECT_FALSE(PickedUp->HasAnyPropertyFlags(CPF_BlueprintCallable | CPF_Edit)) << "bindable, but neither broadcast nor seen in the editor";
}

TEST_F(WizardPawn, ReflectsSixFunctionsInTheirOrder)
{
	struct FFunctionExpectation
	{
		const TCHAR* Name;
		uint32 Flags;
		bool bNative;
	};
	// The table has the functions by name in alphabetical order, and the map must list them the
	// same way. The two input switches have native code; the four grab events are left to
	// Blueprints.
	const FFunctionExpectation Expected[] = {
		{TEXT("DisableSpellCastingInput"), 0x04020401u, true},
		{TEXT("EnableSpellCastingInput"), 0x04020401u, true},
		{TEXT("GrabLeftPressed"), 0x08080800u, false},
		{TEXT("GrabLeftReleased"), 0x08080800u, false},
		{TEXT("GrabRightPressed"), 0x08080800u, false},
		{TEXT("GrabRightReleased"), 0x08080800u, false},
	};
	const TArray<TPair<FName, UFunction*>>& FunctionMap = AWizardPawn::StaticClass()->GetFunctionMap();
	ASSERT_EQ(FunctionMap.Num(), 6);
	for (int32 Index = 0; Index < 6; ++Index)
	{
		SCOPED_TRACE(FString(Expected[Index].Name).ToUtf8());
		UFunction* Function = FunctionMap[Index].Value;
		EXPECT_EQ(FunctionMap[Index].Key, FName(Expected[Index].Name));
		EXPECT_EQ(Function->GetName(), FString(Expected[Index].Name));
		EXPECT_EQ(Function->GetOuter(), AWizardPawn::StaticClass());
		EXPECT_EQ(Function->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		EXPECT_EQ(Function->FunctionFlags, Expected[Index].Flags);
		EXPECT_EQ(Function->GetSuperFunction(), nullptr);
		// 65535 is the largest 16-bit value, the marker for a function without a replication
		// offset.
		EXPECT_EQ(Function->RepOffset, 65535);
		// ProcessInternal is the entry point for script functions, so a function pointing
		// elsewhere has native code of its own.
		EXPECT_EQ(Function->GetNativeFunc() != &UObject::ProcessInternal, Expected[Index].bNative);
	}
	UFunction* Enable = AWizardPawn::StaticClass()->FindFunctionByName(FName(TEXT("EnableSpellCastingInput")));
	UProperty* HandParameter = Enable->PropertyLink;
	ASSERT_NE(HandParameter, nullptr);
	EXPECT_EQ(HandParameter->GetName(), FString(TEXT("InHandIndex")));
	EXPECT_TRUE(HandParameter->IsA<UIntProperty>());
	EXPECT_EQ(HandParameter->PropertyFlags & ~HandParameter->GetComputedFlags(), 0x0010000000000080ull);
	// The hand index is the only property, so there is no return value, and the parameter block is
	// exactly one int32 in size.
	EXPECT_EQ(HandParameter->PropertyLinkNext, nullptr);
	EXPECT_EQ(Enable->ParmsSize, sizeof(int32));
	EXPECT_EQ(AWizardPawn::StaticClass()->FindFunctionByName(FName(TEXT("DisableSpellCastingInput")))->ParmsSize, 0);
	EXPECT_EQ(AWizardPawn::StaticClass()->FindFunctionByName(FName(TEXT("GrabLeftPressed")))->ParmsSize, 0);
}
