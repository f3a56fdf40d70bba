/*
 * Keeps the process's command line as one string and reads switches and words back out of it.
 * BuildFromArgV joins the arguments, adding quotes where spaces would split them, and Token and
 * Value take those quotes off again.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

namespace
{
	FString& CommandLineStorage()
	{
		static FString Storage;
		return Storage;
	}

	TCHAR FoldCase(TCHAR C)
	{
		return (C >= u'A' && C <= u'Z') ? static_cast<TCHAR>(C - u'A' + u'a') : C;
	}

	// Returns the first match anywhere in the stream, ignoring ASCII case, or null. The test of
	// P[I] stops the comparison at the terminator.
	const TCHAR* FindIgnoreCase(const TCHAR* Stream, const TCHAR* Match)
	{
		const std::u16string_view Needle(Match);
		for (const TCHAR* P = Stream; *P; ++P)
		{
			SIZE_T I = 0;
			while (I < Needle.size() && P[I] && FoldCase(P[I]) == FoldCase(Needle[I]))
			{
				++I;
			}
			if (I == Needle.size())
			{
				return P;
			}
		}
		return nullptr;
	}
}

void FCommandLine::Set(const TCHAR* NewCommandLine)
{
	CommandLineStorage() = FString(NewCommandLine);
}

const TCHAR* FCommandLine::Get()
{
	return *CommandLineStorage();
}

FString FCommandLine::BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV)
{
	FString Result;
	// Starts at 1 because the first argument is the program's own name.
	for (int32 I = 1; I < ArgC; ++I)
	{
		const FString Arg(ArgV[I]);
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		const bool bNeedsQuotes = Arg.GetStorage().find(u' ') != std::u16string::npos;
		const std::u16string::size_type Equals = Arg.GetStorage().find(u'=');
		// For example, -session=My Game becomes -session="My Game", which Value can find by its
		// prefix.
		if (bNeedsQuotes && Equals != std::u16string::npos && Arg.StartsWith(FString(TEXT("-"))))
		{
			// -key=value with a space: quote the value only, so the switch still reads as one.
			Result += Arg.Left(static_cast<int32>(Equals) + 1) + TEXT("\"") + Arg.Mid(static_cast<int32>(Equals) + 1) + TEXT("\"");
		}
		else if (bNeedsQuotes)
		{
			Result += TEXT("\"") + Arg + TEXT("\"");
		}
		else
		{
			Result += Arg;
		}
	}
	return Result;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value)
{
	const TCHAR* Found = FindIgnoreCase(Stream, Match);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Start = Found + std::char_traits<TCHAR>::length(Match);
	std::u16string Result;
	// A quoted value runs to the next quote or the end of the text, an unquoted one to a space or
	// tab. An empty value still counts as found.
	if (*Start == u'"')
	{
		for (const TCHAR* P = Start + 1; *P && *P != u'"'; ++P)
		{
			Result += *P;
		}
	}
	else
	{
		for (const TCHAR* P = Start; *P && *P != u' ' && *P != u'\t'; ++P)
		{
			Result += *P;
		}
	}
	Value = FString(std::move(Result));
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	const TCHAR* Cursor = Stream;
	FString Token;
	while (FParse::Token(Cursor, Token))
	{
		if (Token.StartsWith(FString(TEXT("-"))) && Token.Mid(1).Equals(FString(Param), true))
		{
			return true;
		}
	}
	return false;
}

// Moves Str past the word it returns, so repeated calls walk the line. At the end it returns false
// and leaves Arg as it was.
bool FParse::Token(const TCHAR*& Str, FString& Arg)
{
	while (*Str == u' ' || *Str == u'\t')
	{
		++Str;
	}
	if (!*Str)
	{
		return false;
	}
	std::u16string Result;
	bool bInQuotes = false;
	while (*Str && (bInQuotes || (*Str != u' ' && *Str != u'\t')))
	{
		if (*Str == u'"')
		{
			// Quotes switch the mode and are dropped, even mid-word: -session="My Game" gives the
			// single token -session=My Game.
			bInQuotes = !bInQuotes;
		}
		else
		{
			Result += *Str;
		}
		++Str;
	}
	Arg = FString(std::move(Result));
	return true;
}
