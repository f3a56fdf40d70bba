/*
 * Declares the engine's owning UTF-16 string, its printf-style formatting and the short-lived
 * conversions to and from UTF-8. Printf packs each argument into a tagged FArg, and
 * StringFormat::Format reads the tag to pick the right union member. An FArg stores just the
 * pointer for text, so the text must outlive the call. FString itself is not accepted as a format
 * argument; pass its characters with operator*.
 */
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace StringFormat
{
	// One argument of a printf-style format, as the formatter reads it.
	struct FArg
	{
		enum class EKind : uint8 { Signed, Unsigned, Float, WideText, NarrowText, Pointer } Kind;
		union
		{
			int64 Signed;
			uint64 Unsigned;
			double Float;
			const TCHAR* WideText;
			const ANSICHAR* NarrowText;
			const void* Pointer;
		};

		// The order of the tests matters. bool is also an integral type and would otherwise be
		// tagged Unsigned, and both text pointers must be recognized before the general pointer
		// case, which would print an address. A type that fits no case stops the build.
		template <typename T>
		FArg(T Value)
		{
			if constexpr (std::is_same_v<T, bool>) { Kind = EKind::Signed; Signed = Value ? 1 : 0; }
			else if constexpr (std::is_enum_v<T>) { Kind = EKind::Signed; Signed = static_cast<int64>(Value); }
			else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) { Kind = EKind::Signed; Signed = Value; }
			else if constexpr (std::is_integral_v<T>) { Kind = EKind::Unsigned; Unsigned = Value; }
			else if constexpr (std::is_floating_point_v<T>) { Kind = EKind::Float; Float = Value; }
			else if constexpr (std::is_convertible_v<T, const TCHAR*>) { Kind = EKind::WideText; WideText = Value; }
			else if constexpr (std::is_convertible_v<T, const ANSICHAR*>) { Kind = EKind::NarrowText; NarrowText = Value; }
			else { static_assert(std::is_pointer_v<T>, "unsupported format argument"); Kind = EKind::Pointer; Pointer = Value; }
		}
	};

	std::u16string Format(const TCHAR* Fmt, const FArg* Args, int32 NumArgs);
}

// The engine's string: UTF-16 text that owns its storage.
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Data(Text ? Text : u"") {}
	explicit FString(const ANSICHAR* Utf8) : Data(FromUtf8(Utf8 ? Utf8 : "").Data) {}
	explicit FString(std::u16string InData) : Data(std::move(InData)) {}
	explicit FString(std::u16string_view InData) : Data(InData) {}

	static FString FromUtf8(std::string_view Utf8);

	// The pointer is valid until the string is changed or destroyed.
	const TCHAR* operator*() const { return Data.c_str(); }
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	// Gives the storage back as well, which clear() need not do.
	void Empty() { std::u16string().swap(Data); }
	TCHAR operator[](int32 Index) const { return Data[static_cast<SIZE_T>(Index)]; }

	bool Equals(const FString& Other, bool bIgnoreCase) const;
	// Compares case exactly, unlike StartsWith and EndsWith, which ignore it by default.
	bool operator==(const FString& Other) const { return Data == Other.Data; }
	bool operator!=(const FString& Other) const { return Data != Other.Data; }
	bool operator<(const FString& Other) const { return Data < Other.Data; }

	FString& operator+=(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		// Other must not be null here, although the constructor accepts null as empty text.
		Data += Other;
		return *this;
	}
	friend FString operator+(FString Left, const FString& Right) { return Left += Right; }
	friend FString operator+(FString Left, const TCHAR* Right) { return Left += Right; }
	friend FString operator+(const TCHAR* Left, const FString& Right) { return FString(Left) += Right; }

	bool StartsWith(const FString& Prefix, bool bIgnoreCase = true) const;
	bool EndsWith(const FString& Suffix, bool bIgnoreCase = true) const;
	FString Left(int32 Count) const { return FString(Data.substr(0, static_cast<SIZE_T>(Count))); }
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;
	FString ToLower() const;

	std::string ToUtf8() const;
	const std::u16string& GetStorage() const { return Data; }

	template <typename... ArgsType>
	static FString Printf(const TCHAR* Fmt, ArgsType... Args)
	{
		// The extra zero keeps the array from having no elements when Printf gets no arguments.
		// The count passed on leaves it out.
		const StringFormat::FArg Packed[] = {StringFormat::FArg(Args)..., StringFormat::FArg(0)};
		return FString(StringFormat::Format(Fmt, Packed, static_cast<int32>(sizeof...(Args))));
	}
	static FString FromInt(int64 Value) { return Printf(TEXT("%lld"), Value); }

private:
	std::u16string Data;
};

// A UTF-8 copy of engine text that lives until the end of the full expression.
class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Text);
	const ANSICHAR* Get() const { return Converted.c_str(); }

private:
	std::string Converted;
};

// The pointer dies with the temporary at the end of the full expression: pass it straight to a
// call, do not store it. The same goes for UTF8_TO_TCHAR.
#define TCHAR_TO_UTF8(Text) (FTCHARToUTF8(Text).Get())
#define UTF8_TO_TCHAR(Text) (*FString(static_cast<const ANSICHAR*>(Text)))
