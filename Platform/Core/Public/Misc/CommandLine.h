#pragma once

#include "Containers/UnrealString.h"

struct FCommandLine
{
	static void Set(const TCHAR* NewCommandLine);
	static const TCHAR* Get();
	// The command line made from a program's arguments, each quoted when it holds a space.
	static FString BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV);
};
