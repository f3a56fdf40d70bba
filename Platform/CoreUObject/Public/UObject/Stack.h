#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include <cstring>

// A running function: the object, the function, its locals, and where its script has got to. A native
// function called through ProcessEvent has a frame without code: its parameters are read from the
// parameter chain and the locals instead.
struct FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, UField* InPropertyChainForCompiledIn = nullptr)
		: Node(InNode), Object(InObject), Code(InNode->Script.GetData()), Locals(static_cast<uint8*>(InLocals)),
		  PreviousFrame(InPreviousFrame), PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
	{
	}

	// Runs the next expression of the script, writing its value to Result.
	void Step(UObject* Context, RESULT_DECL);

	template <class TProperty>
	void StepCompiledIn(void* const Result)
	{
		if (Code)
		{
			Step(Object, Result);
		}
		else
		{
			// The caller names the property's type, so its value is copied as that type, with no virtual call.
			typedef typename TProperty::TCppType TCppType;
			UProperty* Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
			PropertyChainForCompiledIn = Property->Next;
			*static_cast<TCppType*>(Result) = *Property->ContainerPtrToValuePtr<TCppType>(Locals);
		}
	}

	template <typename T>
	T Read()
	{
		T Value;
		std::memcpy(&Value, Code, sizeof(T));
		Code += sizeof(T);
		return Value;
	}

	UFunction* Node;
	UObject* Object;
	uint8* Code;
	uint8* Locals;
	FFrame* PreviousFrame;
	UField* PropertyChainForCompiledIn;
	UFunction* CurrentNativeFunction = nullptr;
};

#define P_GET_PROPERTY(PropertyType, ParamName)                                                                            \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                                             \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

// Steps over the end-of-parameters token when there is script code; leaves an unset code position unset.
#define P_FINISH Stack.Code += !!Stack.Code;
#define P_THIS_CAST(ClassType) ((ClassType*)Context)
#define P_THIS P_THIS_CAST(ThisClass)
#define P_NATIVE_BEGIN
#define P_NATIVE_END
