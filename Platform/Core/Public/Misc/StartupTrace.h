#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// The engine's start-up steps as they happen (module and type registrations, names added before the
// engine starts, the passes over newly loaded types), for tests that check their order.
struct FStartupTrace
{
	static void Record(const FString& Step);
	static const TArray<FString>& Get();
	// Names made after this are not recorded: only static initialisation's names matter to the order.
	static void StopRecordingNames();
	static bool IsRecordingNames();
};
