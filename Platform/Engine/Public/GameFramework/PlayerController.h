#pragma once

#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"

class UInputComponent;
class UPlayerInput;

// The controller of a player on this machine: it owns the player's input and feeds it, once per frame,
// through the input components of what it controls.
class APlayerController : public AController
{
	DECLARE_INTRINSIC_CLASS(APlayerController, AController, CLASS_None, CASTCLASS_APlayerController, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APlayerController)

public:
	explicit APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	void Possess(APawn* InPawn) override;
	void UnPossess() override;
	// Makes this the pawn's controller and restarts the pawn, which gives a local player's pawn its input.
	void ClientRestart(APawn* NewPawn);
	bool IsLocalController() const override { return bIsLocalPlayerController; }
	bool IsLocalPlayerController() const { return bIsLocalPlayerController; }

	// A key event from the player's device; it takes effect at the next input processing.
	bool InputKey(FKey Key, EInputEvent EventType);
	// Runs the bindings that this frame's key events trigger, top of the input stack first.
	void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	// The input stack, bottom first: the pawn's component, pushed components, then the controller's own.
	void BuildInputStack(TArray<UInputComponent*>& InputStack);
	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);

	void SetPause(bool bPause);
	bool IsPaused() const;

	UPlayerInput* PlayerInput = nullptr;
	bool bIsLocalPlayerController = true;

private:
	TArray<UInputComponent*> CurrentInputStack;
};
