#include "GameFramework/PlayerInput.h"
#include "GameFramework/InputSettings.h"

#include <algorithm>

IMPLEMENT_INTRINSIC_CLASS(UPlayerInput, NoNativeFunctionsToRegister)

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	if (!Key.IsValid())
	{
		return false;
	}
	if (Event == IE_Pressed && !IsPressed(Key))
	{
		KeysDown.push_back(Key);
	}
	else if (Event == IE_Released)
	{
		KeysDown.erase(std::remove(KeysDown.begin(), KeysDown.end(), Key), KeysDown.end());
	}
	PendingEvents.push_back(FKeyEvent{Key, Event, false});
	return true;
}

bool UPlayerInput::IsPressed(FKey Key) const
{
	return std::find(KeysDown.begin(), KeysDown.end(), Key) != KeysDown.end();
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	PendingCalls.clear();
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0 && !PendingEvents.empty(); --StackIndex)
	{
		UInputComponent* Input = InputComponentStack[StackIndex];
		EventsToConsume.clear();
		// Handlers run after the walk, so neither the bindings nor the events change during it.
		const int32 NumBindings = Input->GetNumActionBindings();
		const SIZE_T NumEvents = PendingEvents.size();
		for (int32 BindingIndex = 0; BindingIndex < NumBindings; ++BindingIndex)
		{
			const FInputActionBinding& Binding = Input->GetActionBinding(BindingIndex);
			// Only an event of the binding's kind can trigger it, so the action's keys are looked up only then.
			const TArray<FKey>* Keys = nullptr;
			for (SIZE_T EventIndex = 0; EventIndex < NumEvents; ++EventIndex)
			{
				const FKeyEvent& KeyEvent = PendingEvents[EventIndex];
				if (KeyEvent.bConsumed || KeyEvent.Event != Binding.KeyEvent)
				{
					continue;
				}
				if (!Keys)
				{
					Keys = &Settings->GetKeysForAction(Binding.GetActionName());
				}
				if (!Keys->Contains(KeyEvent.Key))
				{
					continue;
				}
				if (!bGamePaused || Binding.bExecuteWhenPaused)
				{
					PendingCalls.push_back(FPendingCall{Binding.ActionDelegate, KeyEvent.Key});
				}
				if (Binding.bConsumeInput)
				{
					EventsToConsume.push_back(EventIndex);
				}
			}
		}
		// Consumption takes effect after the whole component, so its bindings all see the same keys.
		for (const SIZE_T EventIndex : EventsToConsume)
		{
			PendingEvents[EventIndex].bConsumed = true;
		}
		if (Input->bBlockInput)
		{
			break;
		}
	}
	PendingEvents.clear();
	for (const FPendingCall& Call : PendingCalls)
	{
		Call.Delegate.Execute(Call.Key);
	}
}
