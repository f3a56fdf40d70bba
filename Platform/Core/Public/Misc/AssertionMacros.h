/*
 * Supplies the checks that stop the program when a condition it relies on is false. A failed check
 * hands the expression's text, file and line to AssertFailed, which does not return.
 */
#pragma once

#include "CoreTypes.h"

struct FDebug
{
	// Prints "Fatal error: <Message>" and ends the program with a non-zero exit code.
	[[noreturn]] static void FatalError(const TCHAR* Message);
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line);
};

// The expression is evaluated once, and code after the check may rely on it being true.
#define check(Expression)                                                                                                   \
	do                                                                                                                      \
	{                                                                                                                       \
		if (!(Expression))                                                                                                  \
		{                                                                                                                   \
			FDebug::AssertFailed(#Expression, __FILE__, __LINE__);                                                         \
		}                                                                                                                   \
	} while (false)

// The message arguments are dropped by the preprocessor, so they are not evaluated.
#define checkf(Expression, ...) check(Expression)
// Keeps the expression's value, so it can stand inside an if.
#define ensure(Expression) (Expression)
