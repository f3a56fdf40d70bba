#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"
#include "UObject/ScriptDelegates.h"

struct FInputBinding
{
	// Consumed keys go no further down the input stack.
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputActionHandlerWithKeySignature, FKey);

// The three forms an action's handler can take; the engine tries them in this order.
struct FInputActionUnifiedDelegate
{
	template <class UserClass>
	void BindDelegate(UserClass* Object, void (UserClass::*Func)())
	{
		Unbind();
		FuncDelegate.BindUObject(Object, Func);
	}
	template <class UserClass>
	void BindDelegate(UserClass* Object, void (UserClass::*Func)(FKey))
	{
		Unbind();
		FuncDelegateWithKey.BindUObject(Object, Func);
	}
	void BindDelegate(UObject* Object, const FName FuncName)
	{
		Unbind();
		FuncDynDelegate.BindUFunction(Object, FuncName);
	}
	void Unbind()
	{
		FuncDelegate.Unbind();
		FuncDelegateWithKey.Unbind();
		FuncDynDelegate.Unbind();
	}

	bool IsBound() const { return FuncDelegate.IsBound() || FuncDelegateWithKey.IsBound() || FuncDynDelegate.IsBound(); }
	// The native handler first, when it can run; otherwise the key-taking form; otherwise the named function.
	void Execute(const FKey Key) const
	{
		if (FuncDelegate.ExecuteIfBound() || FuncDelegateWithKey.ExecuteIfBound(Key))
		{
			return;
		}
		if (FuncDynDelegate.IsBound())
		{
			FKey Parms = Key;
			FuncDynDelegate.ProcessDelegate(&Parms);
		}
	}

	FInputActionHandlerSignature FuncDelegate;
	FInputActionHandlerWithKeySignature FuncDelegateWithKey;
	FScriptDelegate FuncDynDelegate;
};

struct FInputActionBinding : public FInputBinding
{
	FInputActionBinding() = default;
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent) : KeyEvent(InKeyEvent), ActionName(InActionName) {}

	FName GetActionName() const { return ActionName; }

	EInputEvent KeyEvent = IE_Pressed;
	// Set by the component when the action's press and release are both bound on it.
	bool bPaired = false;
	FInputActionUnifiedDelegate ActionDelegate;

private:
	FName ActionName;
};

// The bindings of one actor's input, processed by the player's input each frame.
class UInputComponent : public UActorComponent
{
	DECLARE_INTRINSIC_CLASS(UInputComponent, UActorComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputComponent)

public:
	explicit UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UActorComponent(ObjectInitializer) {}

	// Appends a copy and flags pairs; the returned binding stays valid until the next addition.
	FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);

	template <class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
	{
		FInputActionBinding AB(ActionName, KeyEvent);
		AB.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(AB);
	}

	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
	const FInputActionBinding& GetActionBinding(int32 BindingIndex) const { return ActionBindings[BindingIndex]; }
	const TArray<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }
	void ClearActionBindings() { ActionBindings.Reset(); }

	int32 Priority = 0;
	bool bBlockInput = false;

private:
	TArray<FInputActionBinding> ActionBindings;
};
