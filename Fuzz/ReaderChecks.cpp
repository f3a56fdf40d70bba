#include "ReaderChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void FuzzCheck(bool bHolds, const char* Promise)
{
	if (!bHolds)
	{
		std::fprintf(stderr, "Broken promise: %s\n", Promise);
		std::abort();
	}
}

void CheckNamesFileAndLine(const FString& Error, const FString& FileName, const std::string& Text)
{
	const std::string Message = Error.ToUtf8();
	const std::string Prefix = FileName.ToUtf8() + ":";
	FuzzCheck(Message.compare(0, Prefix.size(), Prefix) == 0, "the error starts with the file's name");

	SIZE_T Index = Prefix.size();
	int64 Line = 0;
	// The limit on Line ends the loop before a long run of digits could overflow the 64-bit sum.
	while (Index < Message.size() && Message[Index] >= '0' && Message[Index] <= '9' && Line <= INT32_MAX)
	{
		Line = Line * 10 + (Message[Index++] - '0');
	}
	// Text without a newline, even empty text, has one line; "a\n" has two, so an error may name
	// the line after the last newline.
	const int64 NumLines = 1 + std::count(Text.begin(), Text.end(), '\n');
	FuzzCheck(Index > Prefix.size() && Line >= 1 && Line <= NumLines, "the error names a line of the text");
	// Index is at most the message's length here, so compare cannot throw.
	FuzzCheck(Message.compare(Index, 2, ": ") == 0 && Message.size() > Index + 2, "the error says what was expected");
}
