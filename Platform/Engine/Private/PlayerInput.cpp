#include "GameFramework/PlayerInput.h"
#include "GameFramework/InputSettings.h"

IMPLEMENT_INTRINSIC_CLASS(UPlayerInput, NoNativeFunctionsToRegister)

namespace
{
	// The modifiers' keys by known-key index, so that a key event tells at once whether it moves a modifier.
	class FModifierKeys
	{
	public:
		FModifierKeys()
			: Modifiers{
				  {EModifierKey::Control, IndexOf(EKeys::LeftControl), IndexOf(EKeys::RightControl)},
				  {EModifierKey::Alt, IndexOf(EKeys::LeftAlt), IndexOf(EKeys::RightAlt)},
				  {EModifierKey::Shift, IndexOf(EKeys::LeftShift), IndexOf(EKeys::RightShift)},
				  {EModifierKey::Command, IndexOf(EKeys::LeftCommand), IndexOf(EKeys::RightCommand)},
			  }
		{
			for (const FModifier& Modifier : Modifiers)
			{
				bIsModifierKey[Modifier.LeftKeyIndex] = bIsModifierKey[Modifier.RightKeyIndex] = true;
			}
		}

		bool IsModifierKey(const int32 KnownKeyIndex) const { return bIsModifierKey[SIZE_T(KnownKeyIndex)]; }

		// A modifier is held while either key of its pair is down.
		EModifierKey::Type GetModifiersHeld(const std::array<bool, EKeys::NumKnownKeyIndices>& KeysDown) const
		{
			EModifierKey::Type Held = EModifierKey::None;
			for (const FModifier& Modifier : Modifiers)
			{
				if (KeysDown[Modifier.LeftKeyIndex] || KeysDown[Modifier.RightKeyIndex])
				{
					Held |= Modifier.Modifier;
				}
			}
			return Held;
		}

	private:
		struct FModifier
		{
			EModifierKey::Type Modifier;
			SIZE_T LeftKeyIndex;
			SIZE_T RightKeyIndex;
		};

		static SIZE_T IndexOf(const FKey& Key) { return SIZE_T(EKeys::GetKnownKeyIndex(Key.GetFName())); }

		FModifier Modifiers[4];
		std::array<bool, EKeys::NumKnownKeyIndices> bIsModifierKey{};
	};

	FORCEINLINE const FModifierKeys& ModifierKeys()
	{
		static const FModifierKeys Keys;
		return Keys;
	}

	bool IsChordHeld(const FInputActionChord& Chord, const EModifierKey::Type ModifiersHeld)
	{
		// A chord without modifiers triggers whatever else is held.
		return (Chord.Modifiers & ~ModifiersHeld) == 0;
	}
}

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	const int32 KnownKeyIndex = EKeys::GetKnownKeyIndex(Key.GetFName());
	if (KnownKeyIndex == INDEX_NONE)
	{
		return false;
	}
	if (Event == IE_Pressed || Event == IE_Released)
	{
		bool& bDown = KeysDown[SIZE_T(KnownKeyIndex)];
		const bool bPressed = Event == IE_Pressed;
		if (bDown != bPressed)
		{
			bDown = bPressed;
			if (ModifierKeys().IsModifierKey(KnownKeyIndex))
			{
				ModifiersHeld = ModifierKeys().GetModifiersHeld(KeysDown);
			}
		}
	}
	PendingEvents.push_back(FKeyEvent{Key, KnownKeyIndex, Event, ModifiersHeld});
	return true;
}

bool UPlayerInput::IsTriggered(const FName ActionName) const
{
	// Seldom more than two actions, so a plain loop beats a search.
	for (const FName Triggered : TriggeredActions)
	{
		if (Triggered == ActionName)
		{
			return true;
		}
	}
	return false;
}

template <typename FIsActionTriggered>
FORCEINLINE void UPlayerInput::CollectTriggeredBindings(
	const TArray<UInputComponent*>& InputComponentStack, const FKeyEvent& KeyEvent, const bool bGamePaused, FIsActionTriggered IsActionTriggered)
{
	const EInputEvent Event = KeyEvent.Event;
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		const UInputComponent* Input = InputComponentStack[StackIndex];
		// Consumption takes effect after the whole component, so its bindings all see the same keys.
		bool bConsumed = false;
		for (const FInputActionBinding& Binding : Input->GetActionBindings())
		{
			if (Binding.KeyEvent != Event || !IsActionTriggered(Binding.GetActionName()))
			{
				continue;
			}
			if (!bGamePaused || Binding.bExecuteWhenPaused)
			{
				PendingCalls.push_back(FPendingCall{&Binding.ActionDelegate, KeyEvent.Key});
			}
			bConsumed |= Binding.bConsumeInput;
		}
		if (bConsumed || Input->bBlockInput)
		{
			return;
		}
	}
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	PendingCalls.clear();
	// A key event is consumed only by the bindings it triggers, so each event walks the stack on its own, and
	// walking the events in delivery order collects the handlers in that order.
	for (const FKeyEvent& KeyEvent : PendingEvents)
	{
		const TArray<FInputActionChord>& Chords = Settings->GetChordsForKnownKey(KeyEvent.KnownKeyIndex);
		// Nearly always the key has one mapping, whose action each binding is compared with straight.
		if (Chords.Num() == 1)
		{
			if (IsChordHeld(Chords[0], KeyEvent.ModifiersHeld))
			{
				const FName Action = Chords[0].ActionName;
				CollectTriggeredBindings(InputComponentStack, KeyEvent, bGamePaused, [Action](const FName ActionName) { return ActionName == Action; });
			}
			continue;
		}
		TriggeredActions.clear();
		for (const FInputActionChord& Chord : Chords)
		{
			if (IsChordHeld(Chord, KeyEvent.ModifiersHeld))
			{
				TriggeredActions.push_back(Chord.ActionName);
			}
		}
		if (!TriggeredActions.empty())
		{
			CollectTriggeredBindings(InputComponentStack, KeyEvent, bGamePaused, [this](const FName ActionName) { return IsTriggered(ActionName); });
		}
	}
	// Handlers run after the walk, so neither the bindings nor the events change during it.
	PendingEvents.clear();
	if (PendingCalls.empty())
	{
		return;
	}
	// A handler may change any binding, so the calls after the first run copies made before any handler
	// runs. The first runs from its binding: no handler has run before it, and nothing reads the binding
	// once its handler has been called.
	for (SIZE_T Index = 1; Index < PendingCalls.size(); ++Index)
	{
		CalledCopies.push_back(*PendingCalls[Index].Delegate);
	}
	PendingCalls[0].Delegate->Execute(PendingCalls[0].Key);
	if (CalledCopies.empty())
	{
		return;
	}
	for (SIZE_T Index = 1; Index < PendingCalls.size(); ++Index)
	{
		CalledCopies[Index - 1].Execute(PendingCalls[Index].Key);
	}
	CalledCopies.clear();
}
