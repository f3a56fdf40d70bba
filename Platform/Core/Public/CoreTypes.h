#pragma once

#include <cstddef>
#include <cstdint>

typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef char ANSICHAR;
typedef char16_t TCHAR;
typedef std::uintptr_t UPTRINT;
typedef std::intptr_t PTRINT;
typedef std::size_t SIZE_T;

#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define DLLEXPORT
#define DLLIMPORT

#define PREPROCESSOR_JOIN_INNER(a, b) a##b
#define PREPROCESSOR_JOIN(a, b) PREPROCESSOR_JOIN_INNER(a, b)
#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)

#define INDEX_NONE (-1)
/* Needs a real array; a pointer would give a meaningless count. */
#define ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};
