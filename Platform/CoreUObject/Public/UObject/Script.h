#pragma once

#include "CoreTypes.h"

// The script VM's opcodes, with the engine's byte values. A script body is a sequence of expressions;
// operands follow their opcode inline (pointers as 8 bytes, numbers little-endian).
enum EExprToken : uint8
{
	EX_LocalVariable = 0x00, // UProperty*: the value of a local or parameter of the running function
	EX_Return = 0x04, // expression: the function's result; the body ends here
	EX_Nothing = 0x0B, // no value
	EX_EndFunctionParms = 0x16, // closes the argument list of a call
	EX_Self = 0x17, // the running function's object
	EX_VirtualFunction = 0x1B, // FName, arguments: calls the nearest function of that name on the object
	EX_FinalFunction = 0x1C, // UFunction*, arguments: calls exactly that function, such as a parent's
	EX_IntConst = 0x1D, // int32
	EX_FloatConst = 0x1E, // float
	EX_StringConst = 0x1F, // zero-terminated UTF-8 text
	EX_EndOfScript = 0x53, // the end of the body
	EX_CallMath = 0x68, // UFunction*, arguments: calls a static library function on its class default object
	EX_Max = 0xFF
};
