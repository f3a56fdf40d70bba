#include "GameFramework/PlayerInput.h"
#include "GameFramework/InputSettings.h"

#include <algorithm>

IMPLEMENT_INTRINSIC_CLASS(UPlayerInput, NoNativeFunctionsToRegister)

namespace
{
	struct FModifierKeyPair
	{
		EModifierKey::Type Modifier;
		const FKey& Left;
		const FKey& Right;
	};

	const FModifierKeyPair ModifierKeyPairs[] = {
		{EModifierKey::Control, EKeys::LeftControl, EKeys::RightControl},
		{EModifierKey::Alt, EKeys::LeftAlt, EKeys::RightAlt},
		{EModifierKey::Shift, EKeys::LeftShift, EKeys::RightShift},
		{EModifierKey::Command, EKeys::LeftCommand, EKeys::RightCommand},
	};
}

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	const int32 KnownKeyIndex = EKeys::GetKnownKeyIndex(Key.GetFName());
	if (KnownKeyIndex == INDEX_NONE)
	{
		return false;
	}
	// A key is down at most once.
	const auto Down = std::find(KeysDown.begin(), KeysDown.end(), Key);
	if (Event == IE_Pressed && Down == KeysDown.end())
	{
		KeysDown.push_back(Key);
	}
	else if (Event == IE_Released && Down != KeysDown.end())
	{
		KeysDown.erase(Down);
	}
	PendingEvents.push_back(FKeyEvent{Key, KnownKeyIndex, Event, GetModifiersHeld()});
	return true;
}

FORCEINLINE EModifierKey::Type UPlayerInput::GetModifiersHeld() const
{
	EModifierKey::Type ModifiersHeld = EModifierKey::None;
	for (const FKey& Key : KeysDown)
	{
		for (const FModifierKeyPair& Pair : ModifierKeyPairs)
		{
			if (Key == Pair.Left || Key == Pair.Right)
			{
				ModifiersHeld |= Pair.Modifier;
			}
		}
	}
	return ModifiersHeld;
}

bool UPlayerInput::IsTriggered(const FName ActionName) const
{
	// Nearly always one action, so a plain loop beats a search.
	for (const FName Triggered : TriggeredActions)
	{
		if (Triggered == ActionName)
		{
			return true;
		}
	}
	return false;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	PendingCalls.clear();
	// A key event is consumed only by the bindings it triggers, so each event walks the stack on its own, and
	// walking the events in delivery order collects the handlers in that order.
	for (const FKeyEvent& KeyEvent : PendingEvents)
	{
		// A mapping without modifiers triggers whatever else is held.
		TriggeredActions.clear();
		for (const FInputActionKeyMapping& Mapping : Settings->GetMappingsForKnownKey(KeyEvent.KnownKeyIndex))
		{
			if ((EModifierKey::FromBools(Mapping.bCtrl, Mapping.bAlt, Mapping.bShift, Mapping.bCmd) & ~KeyEvent.ModifiersHeld) == 0)
			{
				TriggeredActions.push_back(Mapping.ActionName);
			}
		}
		if (TriggeredActions.empty())
		{
			continue;
		}
		for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
		{
			const UInputComponent* Input = InputComponentStack[StackIndex];
			// Consumption takes effect after the whole component, so its bindings all see the same keys.
			bool bConsumed = false;
			for (const FInputActionBinding& Binding : Input->GetActionBindings())
			{
				if (Binding.KeyEvent != KeyEvent.Event || !IsTriggered(Binding.GetActionName()))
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
				break;
			}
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
	CalledCopies.clear();
	for (SIZE_T Index = 1; Index < PendingCalls.size(); ++Index)
	{
		CalledCopies.push_back(*PendingCalls[Index].Delegate);
	}
	PendingCalls[0].Delegate->Execute(PendingCalls[0].Key);
	for (SIZE_T Index = 1; Index < PendingCalls.size(); ++Index)
	{
		CalledCopies[Index - 1].Execute(PendingCalls[Index].Key);
	}
}
