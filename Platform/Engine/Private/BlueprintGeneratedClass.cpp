/*
 * Builds classes at run time on top of a parent class and connects the input actions such classes
 * carry. The builder creates the class in its constructor, takes functions and input bindings
 * through its add calls, and links the whole in Finish, which must come last because it lays the
 * class out and makes its default object. BindInputDelegates later walks an object's class chain
 * and turns the stored bindings into live ones on an input component.
 */
#include "Engine/BlueprintGeneratedClass.h"
#include "Components/InputComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

IMPLEMENT_INTRINSIC_CLASS(UBlueprintGeneratedClass, NoNativeFunctionsToRegister)

namespace
{
	// Only these flags pass from the parent to the new class. The builder sets
	// CLASS_CompiledFromBlueprint and CLASS_Constructed itself.
	const EClassFlags InheritedClassFlags = CLASS_Abstract | CLASS_Config | CLASS_Transient | CLASS_HasInstancedReference | CLASS_NotPlaceable;

	// A parameter of the same type, name, flags and place as the base function's.
	void DuplicateParameter(UProperty* Source, UFunction* NewOuter)
	{
		const FName Name = Source->GetFName();
		const EObjectFlags Flags = RF_Public | RF_Transient;
		const EPropertyFlags PropertyFlags = Source->PropertyFlags;
		const int32 Offset = Source->GetOffset_ForInternal();
		if (Source->IsA<UIntProperty>())
		{
			new (EC_InternalUseOnlyConstructor, NewOuter, Name, Flags) UIntProperty(FObjectInitializer(), EC_CppProperty, Offset, PropertyFlags);
		}
		else if (Source->IsA<UFloatProperty>())
		{
			new (EC_InternalUseOnlyConstructor, NewOuter, Name, Flags) UFloatProperty(FObjectInitializer(), EC_CppProperty, Offset, PropertyFlags);
		}
		else if (Source->IsA<UStrProperty>())
		{
			new (EC_InternalUseOnlyConstructor, NewOuter, Name, Flags) UStrProperty(FObjectInitializer(), EC_CppProperty, Offset, PropertyFlags);
		}
		else
		{
			// A Fatal log ends the program, so no override is left with a parameter missing.
			UE_LOG(LogTemp, Fatal, TEXT("Blueprint override of %s: parameter %s has a type Blueprints cannot take here"), *NewOuter->GetName(), *Name.ToString());
		}
	}
}

bool UBlueprintGeneratedClass::SupportsInputDelegate(const UClass* InClass)
{
	for (const UClass* Class = InClass; Class; Class = Class->GetSuperClass())
	{
		// This tests the type of the class object itself, not what the class derives from. A
		// native class answers no, but a class further down the chain still gets a yes from any
		// Blueprint ancestor.
		if (Class->IsA<UBlueprintGeneratedClass>())
		{
			return true;
		}
	}
	return false;
}

void UBlueprintGeneratedClass::BindInputDelegates(const UClass* InClass, UInputComponent* InputComponent)
{
	if (!InClass)
	{
		return;
	}
	// Parents go first, so inherited bindings are added before those of the derived class. The
	// null test above ends the recursion past the root.
	BindInputDelegates(InClass->GetSuperClass(), InputComponent);
	if (const UBlueprintGeneratedClass* Blueprint = Cast<UBlueprintGeneratedClass>(InClass))
	{
		for (const FBlueprintInputActionDelegateBinding& Binding : Blueprint->InputActionDelegateBindings)
		{
			FInputActionBinding ActionBinding(Binding.InputActionName, Binding.InputKeyEvent);
			ActionBinding.bConsumeInput = Binding.bConsumeInput;
			ActionBinding.bExecuteWhenPaused = Binding.bExecuteWhenPaused;
			// The handler is given by name and belongs to the component's owner, so the component
			// must be owned by the object whose class is being bound.
			ActionBinding.ActionDelegate.BindDelegate(InputComponent->GetOwner(), Binding.FunctionNameToBind);
			InputComponent->AddActionBinding(ActionBinding);
		}
	}
}

FBlueprintClassBuilder::FBlueprintClassBuilder(UClass* InParentClass, const TCHAR* InClassName) : ParentClass(InParentClass)
{
	UPackage* Package = CreatePackage(nullptr, *(FString(TEXT("/Game/Blueprints/")) + InClassName));
	Class = NewObject<UBlueprintGeneratedClass>(Package, FName(InClassName), RF_Public | RF_Transient);
	// Until something else refers to the class, garbage collection could take it, so it is rooted
	// as soon as it exists.
	Class->AddToRoot();
	Class->SetSuperStruct(ParentClass);
	Class->ClassFlags = (ParentClass->ClassFlags & InheritedClassFlags) | CLASS_CompiledFromBlueprint;
	Class->ClassCastFlags = ParentClass->ClassCastFlags;
	Class->ClassWithin = ParentClass->ClassWithin;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	// The new class starts at the parent's size and alignment, so that its instances have room for
	// all that the parent's native code expects.
	Class->PropertiesSize = ParentClass->GetPropertiesSize();
	Class->MinAlignment = ParentClass->MinAlignment;
}

// Last step for script functions. It must follow the creation of the parameters, since linking
// lays the function out from them. The function map entry is what makes the function findable by
// name.
UFunction* FBlueprintClassBuilder::AddToClass(UFunction* Function)
{
	Function->Bind();
	Function->StaticLink();
	Class->LinkChild(Function);
	Class->AddFunctionToFunctionMap(Function, Function->GetFName());
	return Function;
}

UFunction* FBlueprintClassBuilder::Override(FName FunctionName, const TArray<uint8>& Script)
{
	UFunction* BaseFunction = ParentClass->FindFunctionByName(FunctionName);
	if (!BaseFunction)
	{
		UE_LOG(LogTemp, Fatal, TEXT("Blueprint %s overrides %s, which %s does not have"), *Class->GetName(), *FunctionName.ToString(), *ParentClass->GetName());
	}
	// FUNC_Native is cleared so that a call runs the script and not a C++ body. The other flags
	// and the parameter size stay those of the base function, whose callers still fill in the
	// parameters.
	UFunction* Function = new (EC_InternalUseOnlyConstructor, Class, FunctionName, RF_Public | RF_Transient)
		UFunction(FObjectInitializer(), BaseFunction, BaseFunction->FunctionFlags & ~FUNC_Native, BaseFunction->RepOffset, BaseFunction->ParmsSize);
	TArray<UProperty*> Parameters;
	for (UProperty* Property = BaseFunction->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Parameters.Add(Property);
	}
	// Each new property goes to the head of the list, so the last parameter is made first.
	for (int32 Index = Parameters.Num() - 1; Index >= 0; --Index)
	{
		DuplicateParameter(Parameters[Index], Function);
	}
	Function->Script = Script;
	return AddToClass(Function);
}

UFunction* FBlueprintClassBuilder::AddFunction(FName FunctionName, std::initializer_list<const TCHAR*> IntParameterNames, const TArray<uint8>& Script)
{
	UFunction* Function = new (EC_InternalUseOnlyConstructor, Class, FunctionName, RF_Public | RF_Transient)
		UFunction(FObjectInitializer(), nullptr, FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_Event, 65535);
	const TArray<const TCHAR*> Names(IntParameterNames);
	// Made last to first, as in Override. Each offset is the index times four bytes: of two names,
	// the second is made first at offset 4, then the first at offset 0.
	for (int32 Index = Names.Num() - 1; Index >= 0; --Index)
	{
		new (EC_InternalUseOnlyConstructor, Function, FName(Names[Index]), RF_Public | RF_Transient)
			UIntProperty(FObjectInitializer(), EC_CppProperty, Index * static_cast<int32>(sizeof(int32)), CPF_Parm);
	}
	Function->Script = Script;
	return AddToClass(Function);
}

// Does not go through AddToClass, because the native pointer is set by hand here instead of being
// left to Bind.
UFunction* FBlueprintClassBuilder::AddNativeFunction(FName FunctionName, FNativeFuncPtr Native)
{
	UFunction* Function = new (EC_InternalUseOnlyConstructor, Class, FunctionName, RF_Public | RF_Transient)
		UFunction(FObjectInitializer(), nullptr, FUNC_Public | FUNC_Native | FUNC_Static | FUNC_Final | FUNC_BlueprintCallable, 65535);
	Function->StaticLink();
	Function->SetNativeFunc(Native);
	Class->LinkChild(Function);
	Class->AddFunctionToFunctionMap(Function, FunctionName);
	return Function;
}

// The binding is only stored on the class and has no effect until BindInputDelegates runs for an
// object of it.
void FBlueprintClassBuilder::AddInputAction(const FBlueprintInputActionDelegateBinding& Binding)
{
	Class->InputActionDelegateBindings.Add(Binding);
}

UBlueprintGeneratedClass* FBlueprintClassBuilder::Finish()
{
	// The order matters: the default object is built from the bound constructor and the linked
	// layout, so both must be ready before it is made.
	Class->Bind();
	Class->StaticLink();
	Class->ClassFlags |= CLASS_Constructed;
	Class->GetDefaultObject();
	return Class;
}
