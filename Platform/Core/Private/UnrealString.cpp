/*
 * Implements the engine string's comparisons, slicing, UTF-8 conversion and printf-style
 * formatting. Text is held as UTF-16, and both conversion directions replace what they cannot
 * represent with U+FFFD instead of failing. Format walks the format text once, hands numbers to
 * snprintf one conversion at a time and widens the output through the same UTF-8 decoder.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <cstdio>

namespace
{
	// Folds ASCII letters only: "A" equals "a", but an accented capital stays different from its
	// small form.
	TCHAR FoldCase(TCHAR C)
	{
		return (C >= u'A' && C <= u'Z') ? static_cast<TCHAR>(C - u'A' + u'a') : C;
	}

	bool EqualRange(std::u16string_view A, std::u16string_view B, bool bIgnoreCase)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		if (!bIgnoreCase)
		{
			return A == B;
		}
		return std::equal(A.begin(), A.end(), B.begin(), [](TCHAR X, TCHAR Y) { return FoldCase(X) == FoldCase(Y); });
	}

	void AppendUtf8(std::string& Out, char32_t Code)
	{
		if (Code < 0x80)
		{
			Out += static_cast<char>(Code);
		}
		else if (Code < 0x800)
		{
			Out += static_cast<char>(0xC0 | (Code >> 6));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else if (Code < 0x10000)
		{
			// Three-byte form, for example U+20AC: 0xE0 | 0x2, 0x80 | 0x02, 0x80 | 0x2C gives E2
			// 82 AC.
			Out += static_cast<char>(0xE0 | (Code >> 12));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else
		{
			Out += static_cast<char>(0xF0 | (Code >> 18));
			Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
	}

	std::string Utf16ToUtf8(std::u16string_view Text)
	{
		std::string Out;
		Out.reserve(Text.size());
		for (SIZE_T I = 0; I < Text.size(); ++I)
		{
			char32_t Code = Text[I];
			if (Code >= 0xD800 && Code < 0xDC00 && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 && Text[I + 1] < 0xE000)
			{
				// Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
				// 0x1F600. The extra increment skips the second half.
				Code = 0x10000 + ((Code - 0xD800) << 10) + (Text[I + 1] - 0xDC00);
				++I;
			}
			else if (Code >= 0xD800 && Code < 0xE000)
			{
				// A surrogate without its partner has no valid UTF-8 form.
				Code = 0xFFFD;
			}
			AppendUtf8(Out, Code);
		}
		return Out;
	}

	// Malformed sequences become U+FFFD: outside text must never stop a conversion. That includes overlong
	// forms, which would otherwise smuggle in a character (a quote, a slash, a zero) that the text does
	// not show as such.
	std::u16string Utf8ToUtf16(std::string_view Text)
	{
		static constexpr char32_t SmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
		std::u16string Out;
		// Enough for any input: a UTF-8 sequence never yields more UTF-16 units than it has bytes,
		// and a bad byte yields one.
		Out.reserve(Text.size());
		SIZE_T I = 0;
		while (I < Text.size())
		{
			const uint8 Lead = static_cast<uint8>(Text[I]);
			// Extra is the number of continuation bytes the lead byte announces; -1 marks a byte
			// that cannot start a character.
			int32 Extra = Lead < 0x80 ? 0 : (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
			char32_t Code = Extra == 0 ? Lead : Extra == 1 ? (Lead & 0x1F) : Extra == 2 ? (Lead & 0x0F) : (Lead & 0x07);
			// A sequence cut off by the end of the text is invalid, so the loop below does not
			// read past it.
			bool bValid = Extra >= 0 && I + static_cast<SIZE_T>(Extra) < Text.size() + (Extra == 0 ? 1 : 0);
			for (int32 K = 1; bValid && K <= Extra; ++K)
			{
				const uint8 Next = static_cast<uint8>(Text[I + static_cast<SIZE_T>(K)]);
				bValid = (Next & 0xC0) == 0x80;
				Code = (Code << 6) | (Next & 0x3F);
			}
			// The bValid test must come first, because Extra may be -1 and would index outside the
			// table. As an overlong example, C0 AF decodes to 0x2F, below the 0x80 minimum for two
			// bytes, and is rejected.
			if (!bValid || Code < SmallestOfLength[Extra] || Code > 0x10FFFF || (Code >= 0xD800 && Code < 0xE000))
			{
				Out += static_cast<char16_t>(0xFFFD);
				// Skips one byte, not the announced length, so a good character after a broken
				// lead survives: E2 41 gives U+FFFD and "A".
				++I;
				continue;
			}
			I += static_cast<SIZE_T>(Extra) + 1;
			if (Code >= 0x10000)
			{
				Code -= 0x10000;
				Out += static_cast<char16_t>(0xD800 + (Code >> 10));
				Out += static_cast<char16_t>(0xDC00 + (Code & 0x3FF));
			}
			else
			{
				Out += static_cast<char16_t>(Code);
			}
		}
		return Out;
	}
}

FString FString::FromUtf8(std::string_view Utf8)
{
	return FString(Utf8ToUtf16(Utf8));
}

bool FString::Equals(const FString& Other, bool bIgnoreCase) const
{
	return EqualRange(Data, Other.Data, bIgnoreCase);
}

bool FString::StartsWith(const FString& Prefix, bool bIgnoreCase) const
{
	return Data.size() >= Prefix.Data.size() && EqualRange(std::u16string_view(Data).substr(0, Prefix.Data.size()), Prefix.Data, bIgnoreCase);
}

bool FString::EndsWith(const FString& Suffix, bool bIgnoreCase) const
{
	// The length test comes first, since the unsigned subtraction would wrap for a suffix longer
	// than the text.
	return Data.size() >= Suffix.Data.size() && EqualRange(std::u16string_view(Data).substr(Data.size() - Suffix.Data.size()), Suffix.Data, bIgnoreCase);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0 || Start >= Len())
	{
		return FString();
	}
	// A negative Count becomes zero, and substr stops at the end of the text, so the default Count
	// means "the rest".
	return FString(Data.substr(static_cast<SIZE_T>(Start), static_cast<SIZE_T>(std::max(Count, 0))));
}

FString FString::ToLower() const
{
	std::u16string Lower = Data;
	std::transform(Lower.begin(), Lower.end(), Lower.begin(), FoldCase);
	return FString(std::move(Lower));
}

std::string FString::ToUtf8() const
{
	return Utf16ToUtf8(Data);
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Text) : Converted(Utf16ToUtf8(Text ? Text : u"")) {}

std::u16string StringFormat::Format(const TCHAR* Fmt, const FArg* Args, int32 NumArgs)
{
	std::u16string Out;
	int32 NextArg = 0;
	for (const TCHAR* P = Fmt; *P; ++P)
	{
		if (*P != u'%')
		{
			Out += *P;
			continue;
		}
		// Collect the conversion spec; its flags, width and precision go to snprintf as they are.
		std::string Spec = "%";
		++P;
		while (*P && std::u16string_view(u"-+ #0123456789.").find(*P) != std::u16string_view::npos)
		{
			Spec += static_cast<char>(*P++);
		}
		// Length modifiers are dropped because FArg stores integers in 64 bits; the integer case
		// adds its own "ll".
		while (*P == u'l' || *P == u'h' || *P == u'z')
		{
			++P;
		}
		// The format ended inside a conversion. Without this break the loop's ++P would step over
		// the terminator.
		if (!*P)
		{
			break;
		}
		const TCHAR Conversion = *P;
		if (Conversion == u'%')
		{
			Out += u'%';
			continue;
		}
		// Too few arguments leave a visible mark instead of a read past Args.
		if (NextArg >= NumArgs)
		{
			Out += u"<missing>";
			continue;
		}
		const FArg& Arg = Args[NextArg++];
		char Buffer[128];
		switch (Conversion)
		{
		case u's':
			if (Arg.Kind == FArg::EKind::WideText)
			{
				// Text skips Buffer, so its length is not bound by those 128 characters.
				Out += Arg.WideText ? Arg.WideText : u"(null)";
			}
			else if (Arg.Kind == FArg::EKind::NarrowText)
			{
				Out += Utf8ToUtf16(Arg.NarrowText ? Arg.NarrowText : "(null)");
			}
			continue;
		case u'd':
		case u'i':
		case u'u':
		case u'x':
		case u'X':
		{
			Spec += "ll";
			Spec += static_cast<char>(Conversion == u'i' ? u'd' : Conversion);
			// A floating-point argument loses its fraction, so 3.9 prints as 3 with %d. Passing it
			// on unconverted would not match the "ll" in Spec.
			const long long Value = Arg.Kind == FArg::EKind::Float ? static_cast<long long>(Arg.Float) : static_cast<long long>(Arg.Signed);
			std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), Value);
			break;
		}
		case u'f':
		case u'g':
		case u'e':
		{
			Spec += static_cast<char>(Conversion);
			const double Value = Arg.Kind == FArg::EKind::Float ? Arg.Float : Arg.Kind == FArg::EKind::Signed ? static_cast<double>(Arg.Signed) : static_cast<double>(Arg.Unsigned);
			std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), Value);
			break;
		}
		case u'p':
			std::snprintf(Buffer, sizeof(Buffer), "%p", Arg.Pointer);
			break;
		default:
			Buffer[0] = '\0';
			break;
		}
		Out += Utf8ToUtf16(Buffer);
	}
	return Out;
}
