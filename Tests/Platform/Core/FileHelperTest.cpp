#include "TempFiles.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::string_literals;

namespace
{
	struct FEncodingCase
	{
		const char* Label;
		std::string Bytes;
	};

	void PrintTo(const FEncodingCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class FileHelperDecoding : public testing::TestWithParam<FEncodingCase>
	{
	};

	// "a\t€\r\n𝄞": a tab and CR LF, a character of three UTF-8 bytes and one of a UTF-16 surrogate pair.
	const std::string Expected = "a\t\xE2\x82\xAC\r\n\xF0\x9D\x84\x9E";
}

TEST_P(FileHelperDecoding, ReadsTheTextAsUtf8WithoutItsByteOrderMark)
{
	std::string Text;
	int32 Line = 0;
	FString Error;
	ASSERT_TRUE(FFileHelper::BufferToUtf8(GetParam().Bytes, Text, Line, Error)) << Error.ToUtf8();
	EXPECT_EQ(Text, Expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, FileHelperDecoding,
	testing::Values(FEncodingCase{"Utf8", Expected}, FEncodingCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + Expected},
		FEncodingCase{"Utf16LittleEndian", "\xFF\xFE" "a\0\t\0\xAC\x20\r\0\n\0\x34\xD8\x1E\xDD"s},
		FEncodingCase{"Utf16BigEndian", "\xFE\xFF" "\0a\0\t\x20\xAC\0\r\0\n\xD8\x34\xDD\x1E"s}),
	[](const testing::TestParamInfo<FEncodingCase>& Info) { return std::string(Info.param.Label); });

TEST(FileHelper, EmptyTextAndAByteOrderMarkAloneAreEmptyText)
{
	for (const std::string& Bytes : {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE")})
	{
		std::string Text = "left over";
		int32 Line = 0;
		FString Error;
		EXPECT_TRUE(FFileHelper::BufferToUtf8(Bytes, Text, Line, Error)) << Error.ToUtf8();
		EXPECT_EQ(Text, "");
	}
}

namespace
{
	struct FBadTextCase
	{
		const char* Label;
		std::string Bytes;
		int32 Line;
		std::string Expected;
	};

	void PrintTo(const FBadTextCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class FileHelperBadText : public testing::TestWithParam<FBadTextCase>
	{
	};

	const std::string Control = "expected no control character but tab, CR and LF, found ";
}

TEST_P(FileHelperBadText, NamesTheLineAndTheFault)
{
	std::string Text = "left over";
	int32 Line = 0;
	FString Error;
	EXPECT_FALSE(FFileHelper::BufferToUtf8(GetParam().Bytes, Text, Line, Error));
	EXPECT_EQ(Line, GetParam().Line);
	EXPECT_EQ(Error.ToUtf8(), GetParam().Expected);
	EXPECT_EQ(Text, "left over");
}

INSTANTIATE_TEST_SUITE_P(Faults, FileHelperBadText,
	testing::Values(
		// A NUL would end the text for any reader that takes it as a C string.
		FBadTextCase{"Nul", "rate 90\nat 1 press Q\0Garbage\n"s, 2, Control + "U+0000"},
		FBadTextCase{"Escape", "a\n\n\x1B[2J", 3, Control + "U+001B"},
		FBadTextCase{"Delete", "a\x7F", 1, Control + "U+007F"},
		FBadTextCase{"NextLine", "a\xC2\x85", 1, Control + "U+0085"},
		FBadTextCase{"NulInUtf16", "\xFF\xFE" "a\0\n\0\0\0"s, 2, Control + "U+0000"},
		// UTF-16 without its mark reads as UTF-8 with a NUL in every other byte.
		FBadTextCase{"Utf16WithoutByteOrderMark", "r\0a\0t\0e\0"s, 1, Control + "U+0000"},
		FBadTextCase{"StrayContinuationByte", "ok\n\x80", 2, "expected UTF-8 text, found the byte 0x80, which begins no character"},
		FBadTextCase{"Latin1", "caf\xE9 au lait", 1, "expected UTF-8 text, found a character cut short after the byte 0xE9"},
		FBadTextCase{"CutShortAtTheEnd", "\xE2\x82", 1, "expected UTF-8 text, found a character cut short after the byte 0x82"},
		FBadTextCase{"OverlongQuote", "\xC0\xA2", 1, "expected UTF-8 text, found an overlong form of U+0022"},
		FBadTextCase{"OverlongNul", "\xE0\x80\x80", 1, "expected UTF-8 text, found an overlong form of U+0000"},
		FBadTextCase{"Surrogate", "\xED\xA0\x80", 1, "expected UTF-8 text, found the code U+D800, which is no character"},
		FBadTextCase{"BeyondUnicode", "\xF4\x90\x80\x80", 1, "expected UTF-8 text, found the code U+110000, which is no character"},
		FBadTextCase{"Utf16OddLength", "\xFF\xFE" "a\0\n\0b"s, 2,
			"expected UTF-16 text, found a last byte without its pair (the file holds an odd number of bytes)"},
		FBadTextCase{"Utf16LoneHighSurrogate", "\xFE\xFF" "\xD8\x34\0a"s, 1, "expected UTF-16 text, found the surrogate 0xD834 without its pair"},
		FBadTextCase{"Utf16LoneLowSurrogate", "\xFF\xFE" "\x1E\xDD"s, 1, "expected UTF-16 text, found the surrogate 0xDD1E without its pair"}),
	[](const testing::TestParamInfo<FBadTextCase>& Info) { return std::string(Info.param.Label); });

TEST(FileHelper, ChecksDecodedTextForControlCharacters)
{
	FString Error;
	EXPECT_TRUE(FFileHelper::CheckControlCharacters("Quillmoor\t\xE2\x82\xAC\r\n", Error));
	EXPECT_FALSE(FFileHelper::CheckControlCharacters("Quillmoor\0Evil"s, Error));
	EXPECT_EQ(Error.ToUtf8(), Control + "U+0000");
}

namespace
{
	class FileHelperLoad : public testing::Test
	{
	protected:
		void TearDown() override { std::filesystem::remove_all(Path); }

		FFileHelper::ELoadResult Load(const std::string& File)
		{
			return FFileHelper::LoadFileToArray(Bytes, *FString(File.c_str()), Error);
		}

		// A file of that many zero bytes that takes no room on the disk.
		void MakeSparse(int64 Size) const
		{
			std::ofstream(Path).close();
			std::filesystem::resize_file(Path, static_cast<std::uintmax_t>(Size));
		}

		const std::string Path = UniqueTempPath("FileHelperTest.txt");
		std::string Bytes = "left over";
		FString Error;
	};
}

TEST_F(FileHelperLoad, ReadsTheWholeFile)
{
	std::ofstream(Path, std::ios::binary) << "a\0b\n"s;
	ASSERT_EQ(Load(Path), FFileHelper::ELoadResult::Success) << Error.ToUtf8();
	EXPECT_EQ(Bytes, "a\0b\n"s);
}

TEST_F(FileHelperLoad, AMissingFileOrAFolderCannotBeOpened)
{
	EXPECT_EQ(Load(Path), FFileHelper::ELoadResult::CannotOpen);
	std::filesystem::create_directory(Path);
	EXPECT_EQ(Load(Path), FFileHelper::ELoadResult::CannotOpen);
	EXPECT_EQ(Bytes, "left over");
}

TEST_F(FileHelperLoad, TakesAFileOfTheLargestSize)
{
	MakeSparse(FFileHelper::MaxTextFileSize);
	ASSERT_EQ(Load(Path), FFileHelper::ELoadResult::Success) << Error.ToUtf8();
	EXPECT_EQ(Bytes.size(), static_cast<SIZE_T>(FFileHelper::MaxTextFileSize));
}

// 2 GiB of zero bytes once took the reader to 8 GB of memory: a larger file is refused on its size.
TEST_F(FileHelperLoad, RefusesALargerFileBeforeReadingIt)
{
	MakeSparse(int64(5) << 29);
	EXPECT_EQ(Load(Path), FFileHelper::ELoadResult::TooLarge);
	EXPECT_EQ(Error.ToUtf8(), "expected a file of at most 16777216 bytes (16 MiB), found 2684354560 bytes");
	EXPECT_EQ(Bytes, "left over");
}

// Reading a process's memory at address zero fails once the file is open, as a failing disk would.
TEST_F(FileHelperLoad, AFailedReadIsAnErrorAndNoEmptyFile)
{
	EXPECT_EQ(Load("/proc/self/mem"), FFileHelper::ELoadResult::ReadFailed);
	EXPECT_EQ(Error.ToUtf8(), "expected to read the whole file, but reading it failed: Input/output error");
	EXPECT_EQ(Bytes, "left over");
}
