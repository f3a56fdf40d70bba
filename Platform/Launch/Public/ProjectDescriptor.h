#pragma once

#include "CoreMinimal.h"

#include <string>

namespace ELoadingPhase
{
	// When in start-up a module loads, earliest first.
	enum Type
	{
		EarliestPossible,
		PostConfigInit,
		PreDefault,
		Default,
		PostDefault,
		PostEngineInit,
		Max
	};

	// Max when Text names no phase; letter case does not matter.
	Type FromString(const FString& Text);
}

struct FModuleDescriptor
{
	FName Name;
	FString Type;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;
};

// What start-up reads from a project's .uproject file: the modules that make up the game.
struct FProjectDescriptor
{
	TArray<FModuleDescriptor> Modules;

	// False when the file is missing, unreadable, not text, not JSON or not shaped like a project.
	// OutFailReason then names the file, the line where there is one, and what was expected.
	bool Load(const FString& FileName, FString& OutFailReason);
	// Reads the file's bytes, decoded as the engine decodes text files.
	bool Read(const std::string& Bytes, const FString& FileName, FString& OutFailReason);

	// Loads every module, phase by phase and in list order within a phase. Stops at the first module that
	// is not found or fails to initialise, with the engine's message for it in OutFailReason.
	bool LoadModules(FString& OutFailReason) const;
};
