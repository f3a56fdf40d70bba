#pragma once

#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

struct FFileHelper
{
	// No project, configuration or session file comes near this size; a larger one is refused unread.
	static constexpr int64 MaxTextFileSize = 16 * 1024 * 1024;

	enum class ELoadResult : uint8
	{
		Success,
		// Missing, a folder, or closed to this user: each reader says which file it wanted.
		CannotOpen,
		TooLarge,
		// The file opened, then a read failed.
		ReadFailed,
	};

	// The file's bytes, read whole. Past CannotOpen, OutError says what went wrong, without the file's name.
	static ELoadResult LoadFileToArray(std::string& Result, const TCHAR* Filename, FString& OutError);

	// Decodes a text file's bytes as the engine does: UTF-16, little or big endian, after its byte-order
	// mark, otherwise UTF-8 with or without one. Result is UTF-8 without the mark. False for text that does
	// not decode or that holds a control character other than tab, CR and LF: OutErrorLine is the line at
	// fault and OutError what was expected there.
	static bool BufferToUtf8(std::string_view Buffer, std::string& Result, int32& OutErrorLine, FString& OutError);

	// The same check of control characters for valid UTF-8 that a reader decoded further, such as the
	// escapes of a JSON string. False with what was expected when it fails.
	static bool CheckControlCharacters(std::string_view Utf8, FString& OutError);
};
