#pragma once

#include "CoreMinimal.h"
#include "SessionScript.h"
#include "UObject/WeakObjectPtr.h"

#include <unordered_map>

class AGameModeBase;
class APawn;
class APlayerController;
class UClass;
class UGameInstance;
class UObject;
class UWorld;
struct FOnScreenDebugRequest;

// Plays a session on the sample content: the game mode spawns the player's pawn and a local player
// controller possesses it; then, frame by frame at the session's rate, the session's commands play the
// player's hands and the game's content, and the transcript shows what the game did.
class FHeadlessSession
{
public:
	// Builds the world and the content; false, with the reason, when the content cannot be made.
	bool Start(const FSessionScript& InScript, FString& OutError);
	// Runs the commands due at this frame, then ticks the world once; false once the session has ended.
	bool Tick();
	// Destroys the world and lets everything be collected.
	void End();

	float GetDeltaSeconds() const { return 1000.f / Script.FramesPerKilosecond; }

private:
	// Runs one command; false when it ends the session.
	bool Run(const FSessionCommand& Command);
	UObject* FindSpell(const FString& Label) const;
	void ReportOnScreenMessage(const FOnScreenDebugRequest& Request);

	FSessionScript Script;
	int64 Frame = 0;
	int32 NextCommand = 0;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;
	UObject* HandListener = nullptr;
	std::unordered_map<std::u16string, UClass*> SpellClasses;
	std::unordered_map<std::u16string, FWeakObjectPtr> Spells;
};
