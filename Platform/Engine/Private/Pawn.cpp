/*
 * Ties a pawn to its controller and to the input component through which a local player drives it.
 * PawnClientRestart makes the component once a local player controller holds the pawn, and
 * UnPossessed destroys it, so the next possession starts with fresh bindings.
 */
#include "GameFramework/Pawn.h"
#include "Components/InputComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_INTRINSIC_CLASS(APawn, NoNativeFunctionsToRegister)

UClass* Z_Construct_UClass_APawn()
{
	return APawn::StaticClass();
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalController();
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
	DestroyPlayerInputComponent();
}

void APawn::PawnClientRestart()
{
	Restart();
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	// An existing component also ends the call, so a repeated restart does not bind the actions
	// twice.
	if (!PlayerController || !PlayerController->IsLocalController() || InputComponent)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (!InputComponent)
	{
		return;
	}
	SetupPlayerInputComponent(InputComponent);
	InputComponent->RegisterComponent();
	if (UBlueprintGeneratedClass::SupportsInputDelegate(GetClass()))
	{
		InputComponent->bBlockInput = bBlockInput;
		// Runs after SetupPlayerInputComponent, so bindings made there come before the
		// Blueprint's.
		UBlueprintGeneratedClass::BindInputDelegates(GetClass(), InputComponent);
	}
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	static const FName InputComponentName(TEXT("PawnInputComponent0"));
	return NewObject<UInputComponent>(this, InputComponentName);
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}
