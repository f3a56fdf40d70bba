#pragma once

#include "GameFramework/Actor.h"

class APawn;
class APlayerController;
class AController;

// The rules of a game: which pawn and controller a player gets, and starting play.
class AGameModeBase : public AActor
{
	DECLARE_INTRINSIC_CLASS(AGameModeBase, AActor, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AGameModeBase)

public:
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const TCHAR* StaticConfigName() { return TEXT("Game"); }

	// Begins play in the world.
	virtual void StartPlay();
	// A local player joins: spawns their controller.
	APlayerController* Login();
	// Spawns the player's default pawn and has their controller possess it.
	virtual void RestartPlayer(AController* NewPlayer);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer);

	UClass* DefaultPawnClass = nullptr;
	UClass* PlayerControllerClass = nullptr;
};
