#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <array>
#include <vector>

// A player's raw input: the key events of a frame, turned into action events for the input stack.
class UPlayerInput : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPlayerInput, UObject, CLASS_Transient, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPlayerInput)

public:
	explicit UPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static const TCHAR* StaticConfigName() { return TEXT("Input"); }

	// Queues a key event for the next processing; false for a key the engine does not know.
	bool InputKey(FKey Key, EInputEvent Event);

	// Runs the stack from the top down for each key event, in the order the events arrived, and then the
	// triggered handlers in that same order. A binding is triggered by an event of its kind on a key mapped
	// to its action, with the mapping's modifiers held when the event arrived, that no component above has
	// consumed. While paused, bindings that may not run when paused do not run, but their keys still count
	// as consumed. Keys consumed by a component go no further down; a component that blocks input ends
	// the walk.
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);

	// Storage the controller reuses for the stack each frame, so a frame allocates nothing.
	TArray<UInputComponent*>& GetInputStackScratch() { return InputStackScratch; }

private:
	struct FKeyEvent
	{
		FKey Key;
		int32 KnownKeyIndex;
		EInputEvent Event;
		EModifierKey::Type ModifiersHeld;
	};

	bool IsTriggered(FName ActionName) const;
	template <typename FIsActionTriggered>
	void CollectTriggeredBindings(const TArray<UInputComponent*>& InputComponentStack, const FKeyEvent& KeyEvent, bool bGamePaused,
		FIsActionTriggered IsActionTriggered);

	// A triggered binding's delegate, valid until the first handler of the frame runs.
	struct FPendingCall
	{
		const FInputActionUnifiedDelegate* Delegate;
		FKey Key;
	};

	TArray<UInputComponent*> InputStackScratch;
	std::vector<FKeyEvent> PendingEvents;
	// By known-key index, so that a key is down at most once.
	std::array<bool, EKeys::NumKnownKeyIndices> KeysDown{};
	// Kept as the modifier keys go down and up, as any key event reads it.
	EModifierKey::Type ModifiersHeld = EModifierKey::None;
	// The actions of the key event being walked, when its key has several mappings, whose chords were
	// held: checked once for the event, not once for each binding.
	std::vector<FName> TriggeredActions;
	std::vector<FPendingCall> PendingCalls;
	std::vector<FInputActionUnifiedDelegate> CalledCopies;
};
