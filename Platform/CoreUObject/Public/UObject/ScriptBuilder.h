#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"

class UFunction;
class UProperty;

// Writes script bodies for the VM, the way the Blueprint compiler emits them.
class FScriptBuilder
{
public:
	FScriptBuilder& LocalVariable(UProperty* Property) { return Token(EX_LocalVariable).Pointer(Property); }
	FScriptBuilder& Return() { return Token(EX_Return); }
	FScriptBuilder& Nothing() { return Token(EX_Nothing); }
	FScriptBuilder& EndFunctionParms() { return Token(EX_EndFunctionParms); }
	FScriptBuilder& Self() { return Token(EX_Self); }
	FScriptBuilder& VirtualFunction(FName FunctionName);
	FScriptBuilder& FinalFunction(UFunction* Function) { return Token(EX_FinalFunction).Pointer(Function); }
	FScriptBuilder& CallMath(UFunction* Function) { return Token(EX_CallMath).Pointer(Function); }
	FScriptBuilder& IntConst(int32 Value);
	FScriptBuilder& FloatConst(float Value);
	FScriptBuilder& StringConst(const ANSICHAR* Text);
	FScriptBuilder& EndOfScript() { return Token(EX_EndOfScript); }

	// The body, ended with a return of nothing unless it already ends.
	TArray<uint8> Build() const;

private:
	FScriptBuilder& Token(EExprToken Token);
	FScriptBuilder& Pointer(const void* Pointer);
	FScriptBuilder& Bytes(const void* Data, SIZE_T Count);

	TArray<uint8> Code;
	bool bEnded = false;
};
