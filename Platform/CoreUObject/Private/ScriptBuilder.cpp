/*
 * Assembles script bytecode by appending opcodes and their raw operand bytes in the layout the VM
 * reads back.
 */
#include "UObject/ScriptBuilder.h"

#include <cstring>

FScriptBuilder& FScriptBuilder::Token(EExprToken InToken)
{
	Code.Add(InToken);
	// Only tokens update this, so an operand byte that happens to equal EX_EndOfScript does not
	// count as the end.
	bEnded = InToken == EX_EndOfScript;
	return *this;
}

FScriptBuilder& FScriptBuilder::Bytes(const void* Data, SIZE_T Count)
{
	const uint8* Source = static_cast<const uint8*>(Data);
	for (SIZE_T I = 0; I < Count; ++I)
	{
		Code.Add(Source[I]);
	}
	return *this;
}

FScriptBuilder& FScriptBuilder::Pointer(const void* InPointer)
{
	return Bytes(&InPointer, sizeof(InPointer));
}

FScriptBuilder& FScriptBuilder::VirtualFunction(FName FunctionName)
{
	Token(EX_VirtualFunction);
	return Bytes(&FunctionName, sizeof(FunctionName));
}

FScriptBuilder& FScriptBuilder::IntConst(int32 Value)
{
	Token(EX_IntConst);
	return Bytes(&Value, sizeof(Value));
}

FScriptBuilder& FScriptBuilder::FloatConst(float Value)
{
	Token(EX_FloatConst);
	return Bytes(&Value, sizeof(Value));
}

FScriptBuilder& FScriptBuilder::StringConst(const ANSICHAR* Text)
{
	Token(EX_StringConst);
	// The terminating zero is included because the VM finds the next opcode by measuring the text.
	return Bytes(Text, std::strlen(Text) + 1);
}

TArray<uint8> FScriptBuilder::Build() const
{
	if (bEnded)
	{
		return Code;
	}
	// The ending goes onto a copy, leaving this builder open for more code.
	FScriptBuilder Ended = *this;
	Ended.Return().Nothing().EndOfScript();
	return Ended.Code;
}
