#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Stack.h"

#include <initializer_list>

class UInputComponent;

// An input event of a Blueprint class: the action, the key event and the function it runs.
struct FBlueprintInputActionDelegateBinding
{
	FName InputActionName;
	EInputEvent InputKeyEvent = IE_Pressed;
	FName FunctionNameToBind;
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

// A class made at run time from a native base, as content's Blueprints are: its functions have script
// bodies, and its objects take their defaults from its default object.
class UBlueprintGeneratedClass : public UClass
{
	DECLARE_INTRINSIC_CLASS(UBlueprintGeneratedClass, UClass, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBlueprintGeneratedClass)

public:
	explicit UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UClass(ObjectInitializer) {}

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	// Whether the class or a base is a Blueprint class, whose input events a pawn binds.
	static bool SupportsInputDelegate(const UClass* InClass);
	// Binds the input events of every Blueprint class in the chain to the component, base classes first.
	static void BindInputDelegates(const UClass* InClass, UInputComponent* InputComponent);

	TArray<FBlueprintInputActionDelegateBinding> InputActionDelegateBindings;
};

// Builds a Blueprint class the way content's compiled Blueprints come to the engine.
class FBlueprintClassBuilder
{
public:
	FBlueprintClassBuilder(UClass* InParentClass, const TCHAR* InClassName);

	// Implements or overrides the nearest function of that name in the parent chain: the same flags,
	// less native, and the same parameters.
	UFunction* Override(FName FunctionName, const TArray<uint8>& Script);
	// A function of the Blueprint's own, with 32-bit integer parameters, such as an event listener.
	UFunction* AddFunction(FName FunctionName, std::initializer_list<const TCHAR*> IntParameterNames, const TArray<uint8>& Script);
	// A static native function, for a library class that script calls.
	UFunction* AddNativeFunction(FName FunctionName, FNativeFuncPtr Native);
	void AddInputAction(const FBlueprintInputActionDelegateBinding& Binding);

	// Links the class, creates its default object and keeps it for the rest of the run.
	UBlueprintGeneratedClass* Finish();
	UBlueprintGeneratedClass* GetClass() const { return Class; }

private:
	UFunction* AddToClass(UFunction* Function);

	UClass* ParentClass;
	UBlueprintGeneratedClass* Class;
};
