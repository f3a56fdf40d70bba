/*
 * Assembles the VR pawn's component tree and passes player input on to content. Grab actions call
 * Blueprint events, one for each hand and edge, while gesture actions broadcast delegates that
 * carry the hand as a number. The wand methods work the other way in: content calls them and they
 * broadcast to the listeners. No wand state is kept here, so gestures are broadcast whether or not
 * a wand is held.
 */
#include "WizardPawn.h"
#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "MotionControllerComponent.h"

// Default subobjects can only be created during construction, and each parent is created before
// the children that attach to it. Blueprint subclasses store their overrides under the subobject
// names, so renaming one loses them.
AWizardPawn::AWizardPawn()
{
	PrimaryActorTick.bCanEverTick = true;

	// The pawn has no root of its own: spawning makes VROrigin the root, so the pawn stands where the
	// tracking origin is.
	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VROrigin"));
	VROrigin->SetupAttachment(RootComponent);

	// Headset and controller poses are relative to the tracking origin, so the camera and the
	// hands are siblings; hands placed under the camera would swing with the head.
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(VROrigin);

	L_MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("L_MotionController"));
	// Hand selects the tracked device that moves this component; the L_ in its name has no effect.
	L_MotionController->Hand = EControllerHand::Left;
	L_MotionController->SetupAttachment(VROrigin);

	L_InteractionBubble = CreateDefaultSubobject<USphereComponent>(TEXT("L_InteractionBubble"));
	L_InteractionBubble->SetupAttachment(L_MotionController);

	R_MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("R_MotionController"));
	R_MotionController->Hand = EControllerHand::Right;
	R_MotionController->SetupAttachment(VROrigin);

	R_InteractionBubble = CreateDefaultSubobject<USphereComponent>(TEXT("R_InteractionBubble"));
	R_InteractionBubble->SetupAttachment(R_MotionController);

	// The mesh sits beside the interaction sphere, not above it, so the mirroring in BeginPlay
	// leaves the sphere alone.
	L_HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("L_HandMesh"));
	L_HandMesh->SetupAttachment(L_MotionController);

	R_HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("R_HandMesh"));
	R_HandMesh->SetupAttachment(R_MotionController);
}

void AWizardPawn::BeginPlay()
{
	// This also runs the Blueprint's begin-play event, so its graph has finished its immediate
	// work before the lines below.
	Super::BeginPlay();

	UHeadMountedDisplayFunctionLibrary::EnableHMD(true);

	// Blueprint graphs may assign the hand mesh reference, and may clear it before this runs.
	if (L_HandMesh)
	{
		// The left hand uses the right hand's mesh, mirrored along its vertical axis.
		L_HandMesh->SetWorldScale3D(FVector(1.0f, 1.0f, -1.0f));
	}
}

void AWizardPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void AWizardPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// Action names must match the mappings in the input settings; a name without a mapping simply
	// never fires.
	PlayerInputComponent->BindAction("GrabLeft", IE_Pressed, this, &AWizardPawn::InputGrabLeftPressed);
	PlayerInputComponent->BindAction("GrabLeft", IE_Released, this, &AWizardPawn::InputGrabLeftReleased);
	PlayerInputComponent->BindAction("GrabRight", IE_Pressed, this, &AWizardPawn::InputGrabRightPressed);
	PlayerInputComponent->BindAction("GrabRight", IE_Released, this, &AWizardPawn::InputGrabRightReleased);
	PlayerInputComponent->BindAction("SpellGestureLeft", IE_Pressed, this, &AWizardPawn::InputSpellGestureLeftPressed);
	PlayerInputComponent->BindAction("SpellGestureLeft", IE_Released, this, &AWizardPawn::InputSpellGestureLeftReleased);
	PlayerInputComponent->BindAction("SpellGestureRight", IE_Pressed, this, &AWizardPawn::InputSpellGestureRightPressed);
	PlayerInputComponent->BindAction("SpellGestureRight", IE_Released, this, &AWizardPawn::InputSpellGestureRightReleased);
}

// The number is not checked against EHandIndex: 2, which is NONE, or 7 would be broadcast just the
// same.
void AWizardPawn::EnableSpellCastingInput(int32 InHandIndex)
{
	OnWandPickedUp.Broadcast(InHandIndex);
}

void AWizardPawn::DisableSpellCastingInput()
{
	OnWandDropped.Broadcast();
}

void AWizardPawn::InputGrabLeftPressed()
{
	GrabLeftPressed();
}

void AWizardPawn::InputGrabLeftReleased()
{
	GrabLeftReleased();
}

void AWizardPawn::InputGrabRightPressed()
{
	GrabRightPressed();
}

void AWizardPawn::InputGrabRightReleased()
{
	GrabRightReleased();
}

void AWizardPawn::InputSpellGestureLeftPressed()
{
	// A scoped enum does not convert by itself, and the delegate takes an int32, so the cast is
	// needed; LEFT becomes 0.
	OnBeginSpellGesture.Broadcast(static_cast<int32>(EHandIndex::LEFT));
}

void AWizardPawn::InputSpellGestureLeftReleased()
{
	OnEndSpellGesture.Broadcast(static_cast<int32>(EHandIndex::LEFT));
}

void AWizardPawn::InputSpellGestureRightPressed()
{
	OnBeginSpellGesture.Broadcast(static_cast<int32>(EHandIndex::RIGHT));
}

void AWizardPawn::InputSpellGestureRightReleased()
{
	// RIGHT becomes 1. The end is broadcast on the release alone, without checking that a begin
	// came before it.
	OnEndSpellGesture.Broadcast(static_cast<int32>(EHandIndex::RIGHT));
}
