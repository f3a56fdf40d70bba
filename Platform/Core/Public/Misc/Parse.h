#pragma once

#include "Containers/UnrealString.h"

struct FParse
{
	// Finds "Match" (such as "-session=") anywhere in Stream, case-insensitively, and reads the value
	// after it: up to the next space, or the whole quoted text.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value);
	// True when the switch "-Param" stands in Stream as a word of its own.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
	// Reads the next space-separated token, quotes grouping; advances Str past it.
	static bool Token(const TCHAR*& Str, FString& Arg);
};
