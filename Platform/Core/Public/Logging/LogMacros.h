/*
 * Routes log lines from the UE_LOG and UE_CLOG macros through a category object that carries a
 * name and a verbosity limit. UE_LOG picks its path at compile time: a Fatal line goes straight to
 * WriteFatal, whatever the category's limit, while other levels are first checked with
 * IsSuppressed. The message is formatted only after that check, so arguments of a suppressed line
 * are not evaluated and must not carry side effects the program needs. The remaining macros
 * declare and define the category objects, which must be visible wherever a line names them.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDevice.h"

struct FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* InName, ELogVerbosity::Type InDefaultVerbosity) : Name(InName), Verbosity(InDefaultVerbosity) {}

	const TCHAR* GetCategoryName() const { return Name; }
	// Higher numbers are more verbose, and a level equal to the limit still passes: a category at
	// Log writes Log lines but drops Verbose ones.
	bool IsSuppressed(ELogVerbosity::Type Level) const { return Level > Verbosity; }

	// Only the pointer is kept, so the text must outlive the category; the macros below pass
	// string literals, which do.
	const TCHAR* Name;
	ELogVerbosity::Type Verbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : FLogCategoryBase
{
	explicit FLogCategory(const TCHAR* InName) : FLogCategoryBase(InName, InDefaultVerbosity) {}
};

namespace LogPrivate
{
	void Write(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
	// Being noreturn, it lets the compiler treat code after a Fatal line as unreachable, so a
	// function may end in one without returning a value.
	[[noreturn]] void WriteFatal(const FLogCategoryBase& Category, const FString& Message);
}

// A fatal log line ends the program: the message is printed and the process exits non-zero.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                        \
	do                                                                                                                      \
	{                                                                                                                       \
		if constexpr (ELogVerbosity::Verbosity == ELogVerbosity::Fatal)                                                     \
		{                                                                                                                   \
			LogPrivate::WriteFatal(CategoryName, FString::Printf(Format, ##__VA_ARGS__));                                   \
		}                                                                                                                   \
		else if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                                                      \
		{                                                                                                                   \
			LogPrivate::Write(CategoryName, ELogVerbosity::Verbosity, FString::Printf(Format, ##__VA_ARGS__));              \
		}                                                                                                                   \
	} while (false)

// The condition is tested before UE_LOG is entered, so when it is false neither the verbosity
// check nor the format arguments run. The do/while wrapper makes the macro one statement, usable
// in an unbraced if/else.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)                                                            \
	do                                                                                                                      \
	{                                                                                                                       \
		if (Condition)                                                                                                      \
		{                                                                                                                   \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__);                                                         \
		}                                                                                                                   \
	} while (false)

// Gives each category a type of its own and declares, but does not create, the object. One source
// file must supply it with DEFINE_LOG_CATEGORY.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                   \
	extern struct FLogCategory##CategoryName : FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{                                                                                                                       \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                 \
	} CategoryName;

// Uses the type that DECLARE_LOG_CATEGORY_EXTERN made, so that declaration has to come first.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Declares and defines in one step with internal linkage: the category is visible only in the
// source file that uses the macro.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                    \
	static struct FLogCategory##CategoryName : FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{                                                                                                                       \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                 \
	} CategoryName;

DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All)
