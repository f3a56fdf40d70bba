#include "Misc/FileHelper.h"
#include "FileSystemPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	class FFileDescriptor
	{
	public:
		explicit FFileDescriptor(int InHandle) : Handle(InHandle) {}
		~FFileDescriptor()
		{
			if (Handle >= 0)
			{
				close(Handle);
			}
		}
		FFileDescriptor(const FFileDescriptor&) = delete;
		FFileDescriptor& operator=(const FFileDescriptor&) = delete;

		int Get() const { return Handle; }

	private:
		int Handle;
	};

	FString DescribeTooLarge(const TCHAR* Found)
	{
		return FString::Printf(TEXT("expected a file of at most %lld bytes (%lld MiB), found %s"), FFileHelper::MaxTextFileSize, FFileHelper::MaxTextFileSize >> 20, Found);
	}

	FString DescribeReadFailure(int Error)
	{
		return FString(TEXT("expected to read the whole file, but reading it failed: ")) + FString(std::strerror(Error));
	}

	// Text files carry lines, so tab, CR and LF are the only control characters they need; any other,
	// a NUL above all, is a sign of a binary file or of text cut short where a reader would stop.
	bool IsControlCharacter(char32_t Code)
	{
		return (Code < 0x20 && Code != u'\t' && Code != u'\n' && Code != u'\r') || (Code >= 0x7F && Code < 0xA0);
	}

	FString DescribeControlCharacter(char32_t Code)
	{
		return FString::Printf(TEXT("expected no control character but tab, CR and LF, found U+%04X"), Code);
	}

	// Takes the character at the front of the text. An overlong form is refused like any malformed
	// sequence: it would smuggle in a character (a quote, a slash, a zero) that the text does not show.
	bool TakeUtf8(std::string_view& Text, char32_t& OutCode, FString& OutError)
	{
		static constexpr char32_t SmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
		const uint8 Lead = static_cast<uint8>(Text[0]);
		const int32 Extra = Lead < 0x80 ? 0 : (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
		if (Extra < 0)
		{
			OutError = FString::Printf(TEXT("expected UTF-8 text, found the byte 0x%02X, which begins no character"), Lead);
			return false;
		}
		char32_t Code = Extra == 0 ? Lead : Lead & (0x7F >> (Extra + 1));
		for (int32 Index = 1; Index <= Extra; ++Index)
		{
			if (static_cast<SIZE_T>(Index) >= Text.size() || (static_cast<uint8>(Text[Index]) & 0xC0) != 0x80)
			{
				OutError = FString::Printf(TEXT("expected UTF-8 text, found a character cut short after the byte 0x%02X"), static_cast<uint8>(Text[Index - 1]));
				return false;
			}
			Code = (Code << 6) | (static_cast<uint8>(Text[Index]) & 0x3F);
		}
		if (Code < SmallestOfLength[Extra])
		{
			OutError = FString::Printf(TEXT("expected UTF-8 text, found an overlong form of U+%04X"), Code);
			return false;
		}
		if (Code > 0x10FFFF || (Code >= 0xD800 && Code < 0xE000))
		{
			OutError = FString::Printf(TEXT("expected UTF-8 text, found the code U+%04X, which is no character"), Code);
			return false;
		}
		Text.remove_prefix(static_cast<SIZE_T>(Extra) + 1);
		OutCode = Code;
		return true;
	}

	bool IsHighSurrogate(char32_t Unit)
	{
		return Unit >= 0xD800 && Unit < 0xDC00;
	}

	bool IsLowSurrogate(char32_t Unit)
	{
		return Unit >= 0xDC00 && Unit < 0xE000;
	}

	// Takes the character at the front of UTF-16 text, appending its code units to Out.
	bool TakeUtf16(std::string_view& Text, bool bBigEndian, std::u16string& Out, char32_t& OutCode, FString& OutError)
	{
		const auto UnitAt = [&Text, bBigEndian](SIZE_T Offset)
		{
			const uint8 First = static_cast<uint8>(Text[Offset]);
			const uint8 Second = static_cast<uint8>(Text[Offset + 1]);
			return static_cast<char16_t>(bBigEndian ? (First << 8) | Second : (Second << 8) | First);
		};
		if (Text.size() < 2)
		{
			OutError = TEXT("expected UTF-16 text, found a last byte without its pair (the file holds an odd number of bytes)");
			return false;
		}
		const char16_t Unit = UnitAt(0);
		if (IsLowSurrogate(Unit) || (IsHighSurrogate(Unit) && (Text.size() < 4 || !IsLowSurrogate(UnitAt(2)))))
		{
			OutError = FString::Printf(TEXT("expected UTF-16 text, found the surrogate 0x%04X without its pair"), Unit);
			return false;
		}
		Out += Unit;
		OutCode = Unit;
		if (IsHighSurrogate(Unit))
		{
			Out += UnitAt(2);
			OutCode = 0x10000 + ((Unit - 0xD800) << 10) + (UnitAt(2) - 0xDC00);
		}
		Text.remove_prefix(IsHighSurrogate(Unit) ? 4 : 2);
		return true;
	}
}

FFileHelper::ELoadResult FFileHelper::LoadFileToArray(std::string& Result, const TCHAR* Filename, FString& OutError)
{
	const std::filesystem::path Path = ToFileSystemPath(FString(Filename));
	std::error_code Error;
	// Checked before opening: opening a pipe would wait for a writer.
	if (!std::filesystem::is_regular_file(Path, Error))
	{
		return ELoadResult::CannotOpen;
	}
	const FFileDescriptor File(open(Path.c_str(), O_RDONLY | O_CLOEXEC));
	struct stat Status;
	if (File.Get() < 0 || fstat(File.Get(), &Status) != 0 || !S_ISREG(Status.st_mode))
	{
		return ELoadResult::CannotOpen;
	}
	if (Status.st_size > MaxTextFileSize)
	{
		OutError = DescribeTooLarge(*FString::Printf(TEXT("%lld bytes"), static_cast<int64>(Status.st_size)));
		return ELoadResult::TooLarge;
	}

	// The size is only a hint: a file can grow while it is read, and some report none. One byte more
	// than it tells lets the last read find the end without growing the buffer.
	std::string Bytes(static_cast<SIZE_T>(Status.st_size) + 1, '\0');
	SIZE_T Filled = 0;
	for (;;)
	{
		if (Filled == Bytes.size())
		{
			if (Filled > static_cast<SIZE_T>(MaxTextFileSize))
			{
				OutError = DescribeTooLarge(TEXT("more as it was read"));
				return ELoadResult::TooLarge;
			}
			Bytes.resize(std::min(Filled * 2, static_cast<SIZE_T>(MaxTextFileSize) + 1));
		}
		const ssize_t Read = read(File.Get(), Bytes.data() + Filled, Bytes.size() - Filled);
		if (Read < 0 && errno == EINTR)
		{
			continue;
		}
		if (Read < 0)
		{
			OutError = DescribeReadFailure(errno);
			return ELoadResult::ReadFailed;
		}
		if (Read == 0)
		{
			break;
		}
		Filled += static_cast<SIZE_T>(Read);
	}
	Bytes.resize(Filled);
	Result = std::move(Bytes);
	return ELoadResult::Success;
}

bool FFileHelper::BufferToUtf8(std::string_view Buffer, std::string& Result, int32& OutErrorLine, FString& OutError)
{
	enum class EEncoding : uint8
	{
		Utf8,
		Utf16LittleEndian,
		Utf16BigEndian,
	};
	EEncoding Encoding = EEncoding::Utf8;
	if (Buffer.starts_with("\xFF\xFE"))
	{
		Encoding = EEncoding::Utf16LittleEndian;
	}
	else if (Buffer.starts_with("\xFE\xFF"))
	{
		Encoding = EEncoding::Utf16BigEndian;
	}
	Buffer.remove_prefix(Encoding != EEncoding::Utf8 ? 2 : Buffer.starts_with("\xEF\xBB\xBF") ? 3 : 0);

	// UTF-8 is kept as it is once it checks out; UTF-16 is gathered, then converted.
	std::string Utf8;
	std::u16string Utf16;
	if (Encoding == EEncoding::Utf8)
	{
		Utf8.reserve(Buffer.size());
	}
	else
	{
		Utf16.reserve(Buffer.size() / 2);
	}
	int32 Line = 1;
	while (!Buffer.empty())
	{
		const std::string_view Rest = Buffer;
		char32_t Code = 0;
		FString Error;
		const bool bDecoded = Encoding == EEncoding::Utf8 ? TakeUtf8(Buffer, Code, Error) : TakeUtf16(Buffer, Encoding == EEncoding::Utf16BigEndian, Utf16, Code, Error);
		if (!bDecoded || IsControlCharacter(Code))
		{
			OutErrorLine = Line;
			OutError = bDecoded ? DescribeControlCharacter(Code) : Error;
			return false;
		}
		if (Encoding == EEncoding::Utf8)
		{
			Utf8.append(Rest.data(), Rest.size() - Buffer.size());
		}
		Line += Code == u'\n' ? 1 : 0;
	}
	Result = Encoding == EEncoding::Utf8 ? std::move(Utf8) : FString(std::move(Utf16)).ToUtf8();
	return true;
}

bool FFileHelper::CheckControlCharacters(std::string_view Utf8, FString& OutError)
{
	while (!Utf8.empty())
	{
		char32_t Code = 0;
		if (!TakeUtf8(Utf8, Code, OutError))
		{
			return false;
		}
		if (IsControlCharacter(Code))
		{
			OutError = DescribeControlCharacter(Code);
			return false;
		}
	}
	return true;
}
