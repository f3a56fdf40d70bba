/*
 * Carries log lines to the registered output devices and the console, and ends the process on
 * fatal errors. Write passes ordinary lines to the redirector, whereas WriteFatal and failed
 * assertions go straight to FatalError, which does not return.
 */
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogInit)
DEFINE_LOG_CATEGORY(LogModuleManager)

namespace
{
	const char* VerbosityLabel(ELogVerbosity::Type Verbosity)
	{
		switch (Verbosity)
		{
		case ELogVerbosity::Fatal: return "Fatal error: ";
		case ELogVerbosity::Error: return "Error: ";
		case ELogVerbosity::Warning: return "Warning: ";
		case ELogVerbosity::Display: return "Display: ";
		default: return "";
		}
	}
}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector Redirector;
	return &Redirector;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	// Keeps the bare pointer and takes no ownership, so a device has to be removed before it is
	// destroyed.
	Devices.push_back(Device);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	Devices.erase(std::remove(Devices.begin(), Devices.end(), Device), Devices.end());
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
	// Loops over a copy, so a device that adds or removes devices while it writes does not upset
	// the iteration.
	for (FOutputDevice* Device : std::vector<FOutputDevice*>(Devices))
	{
		Device->Serialize(Text, Verbosity, Category);
	}
	// Lower values are more severe, so errors and fatal lines reach stderr even with the console
	// echo off.
	const bool bError = Verbosity <= ELogVerbosity::Error;
	if (bEchoToConsole || bError)
	{
		std::FILE* Stream = bError ? stderr : stdout;
		std::fprintf(Stream, "%s: %s%s\n", TCHAR_TO_UTF8(Category), VerbosityLabel(Verbosity), TCHAR_TO_UTF8(Text));
		std::fflush(Stream);
	}
}

void LogPrivate::Write(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	GLog->Serialize(*Message, Verbosity, Category.GetCategoryName());
}

void LogPrivate::WriteFatal(const FLogCategoryBase& Category, const FString& Message)
{
	FDebug::FatalError(*Message);
}

void FDebug::FatalError(const TCHAR* Message)
{
	// Flushed by hand because _Exit need not write out buffered output, and so that earlier lines
	// come before the error.
	std::fflush(stdout);
	std::fprintf(stderr, "Fatal error: %s\n", TCHAR_TO_UTF8(Message));
	std::fflush(stderr);
	// No static destructors: the engine is in an unknown state when it stops this way.
	std::_Exit(1);
}

void FDebug::AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	FatalError(*FString::Printf(TEXT("Assertion failed: %s [File:%s] [Line: %d]"), Expression, File, Line));
}
