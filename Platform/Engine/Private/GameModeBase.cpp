/*
 * Starts play in the world and gives a player a controller through Login and a pawn through
 * RestartPlayer, both spawned from class fields.
 */
#include "GameFramework/GameModeBase.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_INTRINSIC_CLASS(AGameModeBase, NoNativeFunctionsToRegister)

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer), DefaultPawnClass(APawn::StaticClass()), PlayerControllerClass(APlayerController::StaticClass())
{
}

void AGameModeBase::StartPlay()
{
	GetWorld()->BeginPlay();
}

APlayerController* AGameModeBase::Login()
{
	return GetWorld()->SpawnActor<APlayerController>(PlayerControllerClass);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	// When the spawn fails, the controller is left as it was, with any pawn it already has.
	if (APawn* Pawn = SpawnDefaultPawnFor(NewPlayer))
	{
		NewPlayer->Possess(Pawn);
	}
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer)
{
	return GetWorld()->SpawnActor<APawn>(DefaultPawnClass);
}
