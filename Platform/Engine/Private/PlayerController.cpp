#include "GameFramework/PlayerController.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

IMPLEMENT_INTRINSIC_CLASS(APlayerController, NoNativeFunctionsToRegister)

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bTickEvenWhenPaused = true;
	// The class default object is only a template and gets no input object, which is one reason
	// why the input methods test for null.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		PlayerInput = NewObject<UPlayerInput>(this, TEXT("PlayerInput"));
	}
}

void APlayerController::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	APlayerController* This = static_cast<APlayerController*>(InThis);
	// Reported so that garbage collection does not take the input object or a pushed component
	// while the controller still uses it.
	Collector.AddReferencedObject(This->PlayerInput, This);
	for (UInputComponent*& Input : This->CurrentInputStack)
	{
		Collector.AddReferencedObject(Input, This);
	}
	AActor::AddReferencedObjects(InThis, Collector);
}

void APlayerController::Possess(APawn* InPawn)
{
	if (!InPawn)
	{
		return;
	}
	AController::Possess(InPawn);
	ClientRestart(InPawn);
}

void APlayerController::UnPossess()
{
	AController::UnPossess();
}

void APlayerController::ClientRestart(APawn* NewPawn)
{
	SetPawn(NewPawn);
	if (!NewPawn)
	{
		return;
	}
	// PawnClientRestart reads the pawn's controller, so it must be set before that call.
	NewPawn->PossessedBy(this);
	NewPawn->PawnClientRestart();
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType)
{
	return PlayerInput && PlayerInput->InputKey(Key, EventType);
}

// Inline: it runs every frame, and only here.
FORCEINLINE void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	APawn* ControlledPawn = GetPawn();
	if (ControlledPawn && ControlledPawn->InputComponent)
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	for (UInputComponent* Input : CurrentInputStack)
	{
		if (Input && !Input->IsPendingKill())
		{
			InputStack.Add(Input);
		}
	}
	if (InputComponent)
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	if (!PlayerInput)
	{
		return;
	}
	TArray<UInputComponent*>& InputStack = PlayerInput->GetInputStackScratch();
	// The array is reused between calls and still holds the previous stack.
	InputStack.Reset();
	BuildInputStack(InputStack);
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	// Removing first makes a repeated push move the component to the top instead of listing it
	// twice.
	CurrentInputStack.Remove(Input);
	CurrentInputStack.Add(Input);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	return CurrentInputStack.Remove(Input) > 0;
}

void APlayerController::SetPause(bool bPause)
{
	if (UWorld* World = GetWorld())
	{
		World->SetPaused(bPause);
	}
}

bool APlayerController::IsPaused() const
{
	const UWorld* World = GetWorld();
	return World && World->IsPaused();
}
