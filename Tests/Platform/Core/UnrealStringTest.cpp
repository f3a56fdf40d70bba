/*
 * Checks FString::FromUtf8 by comparing the stored UTF-16 text with an expected string, one
 * labelled case at a time.
 */
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

namespace
{
	struct FUtf8Case
	{
		const char* Label;
		std::string Utf8;
		std::u16string Expected;
	};

	// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
	// bytes.
	void PrintTo(const FUtf8Case& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class StringFromUtf8 : public testing::TestWithParam<FUtf8Case>
	{
	};
}

// Every byte of a malformed sequence stands for itself as U+FFFD, so no character appears that the text
// does not hold in its one valid form.
TEST_P(StringFromUtf8, DecodesValidSequencesAndReplacesEachByteOfAMalformedOne)
{
	EXPECT_EQ(FString::FromUtf8(GetParam().Utf8).GetStorage(), GetParam().Expected);
}

// In OverlongQuote the bytes C0 A2 would decode to a plain quote, 0x22, if the length were not
// checked; they must give two U+FFFD instead. Its literal is split before "b" because a hex escape
// would otherwise take in the b as another digit.
INSTANTIATE_TEST_SUITE_P(Sequences, StringFromUtf8,
	testing::Values(FUtf8Case{"Ascii", "Quillmoor", u"Quillmoor"},
		FUtf8Case{"SmallestOfEachLength", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", u"\u0080\u0800\U00010000"},
		FUtf8Case{"LargestOfEachLength", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u007F\u07FF\uFFFF\U0010FFFF"},
		FUtf8Case{"OverlongQuote", "a\xC0\xA2" "b", u"a\uFFFD\uFFFDb"},
		FUtf8Case{"OverlongZero", "\xC0\x80", u"\uFFFD\uFFFD"},
		FUtf8Case{"OverlongSlashInThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
		FUtf8Case{"OverlongSlashInFourBytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
		FUtf8Case{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
		FUtf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
		FUtf8Case{"Truncated", "\xE2\x82", u"\uFFFD\uFFFD"},
		FUtf8Case{"LoneContinuation", "\x80", u"\uFFFD"}),
	[](const testing::TestParamInfo<FUtf8Case>& Info) { return std::string(Info.param.Label); });
