/*
 * The script VM. A script body is a list of expressions run one after another until EX_Return or
 * EX_EndOfScript. The opcodes it knows:
 *   EX_LocalVariable    the value of a parameter or local of the running function
 *   EX_Return           ends the body; the expression after it is the result
 *   EX_Nothing          no value
 *   EX_EndFunctionParms closes a call's argument list
 *   EX_Self             the running function's object
 *   EX_VirtualFunction  calls the function of that name nearest to the object's class
 *   EX_FinalFunction    calls exactly the function named by pointer, such as a parent's implementation
 *   EX_IntConst         a 32-bit integer
 *   EX_FloatConst       a 32-bit float
 *   EX_StringConst      a text
 *   EX_EndOfScript      the end of the body
 *   EX_CallMath         calls a static library function, with its class's default object as context
 * A call's arguments are expressions evaluated into the callee's parameter block; a native callee reads
 * them itself from the caller's frame.
 */
#include "UObject/Stack.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <alloca.h>
#include <algorithm>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogScriptCore, Log, All)

namespace
{
	typedef void (*FExprHandler)(UObject* Context, FFrame& Stack, RESULT_DECL);

	void ExecLocalVariable(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UProperty* Property = Stack.Read<UProperty*>();
		if (RESULT_PARAM)
		{
			Property->CopyCompleteValue(RESULT_PARAM, Property->ContainerPtrToValuePtr<uint8>(Stack.Locals));
		}
	}

	void ExecNothing(UObject* Context, FFrame& Stack, RESULT_DECL) {}

	void ExecSelf(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		if (RESULT_PARAM)
		{
			*static_cast<UObject**>(RESULT_PARAM) = Context;
		}
	}

	void ExecVirtualFunction(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		const FName FunctionName = Stack.Read<FName>();
		Context->CallFunction(Stack, RESULT_PARAM, Context->FindFunctionChecked(FunctionName));
	}

	void ExecFinalFunction(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UFunction* Function = Stack.Read<UFunction*>();
		Context->CallFunction(Stack, RESULT_PARAM, Function);
	}

	void ExecIntConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		const int32 Value = Stack.Read<int32>();
		if (RESULT_PARAM)
		{
			*static_cast<int32*>(RESULT_PARAM) = Value;
		}
	}

	void ExecFloatConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		const float Value = Stack.Read<float>();
		if (RESULT_PARAM)
		{
			*static_cast<float*>(RESULT_PARAM) = Value;
		}
	}

	void ExecStringConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		const ANSICHAR* Text = reinterpret_cast<const ANSICHAR*>(Stack.Code);
		Stack.Code += std::strlen(Text) + 1;
		if (RESULT_PARAM)
		{
			*static_cast<FString*>(RESULT_PARAM) = FString(Text);
		}
	}

	void ExecCallMath(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UFunction* Function = Stack.Read<UFunction*>();
		Function->GetOwnerClass()->GetDefaultObject()->CallFunction(Stack, RESULT_PARAM, Function);
	}

	void ExecUnknown(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UE_LOG(LogScriptCore, Fatal, TEXT("Unknown code token %02X in %s"), Stack.Code[-1], *Stack.Node->GetFullName());
	}

	struct FNativeTable
	{
		FExprHandler Handlers[256];

		FNativeTable()
		{
			for (FExprHandler& Handler : Handlers)
			{
				Handler = &ExecUnknown;
			}
			Handlers[EX_LocalVariable] = &ExecLocalVariable;
			Handlers[EX_Nothing] = &ExecNothing;
			Handlers[EX_Self] = &ExecSelf;
			Handlers[EX_VirtualFunction] = &ExecVirtualFunction;
			Handlers[EX_FinalFunction] = &ExecFinalFunction;
			Handlers[EX_IntConst] = &ExecIntConst;
			Handlers[EX_FloatConst] = &ExecFloatConst;
			Handlers[EX_StringConst] = &ExecStringConst;
			Handlers[EX_CallMath] = &ExecCallMath;
		}
	};

	const FNativeTable GNatives;

	void InitializeLocals(UFunction* Function, uint8* Frame)
	{
		std::memset(Frame, 0, static_cast<SIZE_T>(Function->GetPropertiesSize()));
		for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			Property->InitializeValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
		}
	}

	void DestroyLocals(UFunction* Function, uint8* Frame)
	{
		for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
		}
	}
}

// Here rather than with the rest of UFunction, so that the VM's calls of it are inlined.
void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	UFunction* SavedFunction = Stack.CurrentNativeFunction;
	Stack.CurrentNativeFunction = this;
	Func(Obj, Stack, RESULT_PARAM);
	Stack.CurrentNativeFunction = SavedFunction;
}

void FFrame::Step(UObject* Context, RESULT_DECL)
{
	const uint8 Token = *Code++;
	GNatives.Handlers[Token](Context, *this, RESULT_PARAM);
}

namespace
{
	// A parameter block is a few bytes, most often: copied with fixed-size moves, which the compiler
	// inlines, rather than through a call of the library's copy.
	void CopyParameters(uint8* Dest, const uint8* Source, SIZE_T Count)
	{
		if (Count >= 8 && Count <= 16)
		{
			std::memcpy(Dest, Source, 8);
			std::memcpy(Dest + Count - 8, Source + Count - 8, 8);
		}
		else if (Count >= 4 && Count < 8)
		{
			std::memcpy(Dest, Source, 4);
			std::memcpy(Dest + Count - 4, Source + Count - 4, 4);
		}
		else
		{
			std::memcpy(Dest, Source, Count);
		}
	}

	// An event's body run on a frame of its own with the parameters copied in. It is kept apart from
	// ProcessEvent so that raising an event that has no body returns before any frame is set up.
	[[gnu::noinline]] void RunEventBody(UObject* Object, UFunction* Function, void* Parms)
	{
		const SIZE_T FrameSize = static_cast<SIZE_T>(Function->GetPropertiesSize());
		// Most events' frames are a few numbers and fit in this buffer; only larger ones are sized at run time.
		alignas(16) uint8 SmallFrame[64];
		uint8* Frame = FrameSize <= sizeof(SmallFrame) ? SmallFrame : static_cast<uint8*>(alloca(FrameSize));
		// The caller owns the parameters: they are lent to the frame bit for bit and never destroyed here.
		const SIZE_T ParmsSize = Parms ? std::min<SIZE_T>(Function->ParmsSize, FrameSize) : 0;
		if (ParmsSize)
		{
			CopyParameters(Frame, static_cast<const uint8*>(Parms), ParmsSize);
		}
		if (FrameSize > ParmsSize)
		{
			std::memset(Frame + ParmsSize, 0, FrameSize - ParmsSize);
		}
		for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(CPF_Parm))
			{
				Property->InitializeValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
			}
		}
		FFrame NewStack(Object, Function, Frame, nullptr, Function->Children);
		uint8* ReturnValueAddress = (Parms && Function->ReturnValueOffset != 0xFFFF) ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
		Function->Invoke(Object, NewStack, ReturnValueAddress);
		for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(CPF_Parm))
			{
				Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
			}
		}
	}
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!Function->InvokeWithParms(this, Parms) && (Function->HasAnyFunctionFlags(FUNC_Native) || Function->Script.Num() != 0))
	{
		RunEventBody(this, Function, Parms);
	}
}

void UObject::CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function)
{
	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		Function->Invoke(this, Stack, RESULT_PARAM);
		return;
	}
	uint8* Frame = static_cast<uint8*>(alloca(static_cast<SIZE_T>(Function->GetPropertiesSize()) + 1));
	InitializeLocals(Function, Frame);
	for (UProperty* Property = Function->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Stack.Step(Stack.Object, Property->ContainerPtrToValuePtr<uint8>(Frame));
		}
	}
	P_FINISH;
	FFrame NewStack(this, Function, Frame, &Stack, Function->Children);
	Function->Invoke(this, NewStack, RESULT_PARAM);
	DestroyLocals(Function, Frame);
}

DEFINE_FUNCTION(UObject::ProcessInternal)
{
	if (!Stack.Code)
	{
		return;
	}
	alignas(16) uint8 Buffer[64];
	while (*Stack.Code != EX_Return && *Stack.Code != EX_EndOfScript)
	{
		Stack.Step(Stack.Object, Buffer);
	}
	if (*Stack.Code == EX_Return)
	{
		++Stack.Code;
		Stack.Step(Stack.Object, RESULT_PARAM ? RESULT_PARAM : Buffer);
	}
}
