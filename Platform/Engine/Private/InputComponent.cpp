#include "Components/InputComponent.h"

IMPLEMENT_INTRINSIC_CLASS(UInputComponent, NoNativeFunctionsToRegister)

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
	ActionBindings.Add(Binding);
	FInputActionBinding& NewBinding = ActionBindings.Last();
	if (NewBinding.KeyEvent == IE_Pressed || NewBinding.KeyEvent == IE_Released)
	{
		const EInputEvent PairedEvent = NewBinding.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
		for (int32 Index = ActionBindings.Num() - 2; Index >= 0; --Index)
		{
			FInputActionBinding& Earlier = ActionBindings[Index];
			if (Earlier.GetActionName() != NewBinding.GetActionName())
			{
				continue;
			}
			if (Earlier.bPaired)
			{
				NewBinding.bPaired = true;
				break;
			}
			// The walk goes on after a match: two presses followed by a release of the same action
			// leave all three paired.
			if (Earlier.KeyEvent == PairedEvent)
			{
				Earlier.bPaired = true;
				NewBinding.bPaired = true;
			}
		}
	}
	return NewBinding;
}
