/*
 * Feeds arbitrary text to the input settings' reader, after starting the object system once. A
 * refused text must yield a well-formed error and leave the mappings alone; an accepted one must
 * let actions find their keys.
 */
#include "GameFramework/InputSettings.h"
#include "ReaderChecks.h"
#include "UObject/UObjectBase.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
	UObjectBaseInit();
	ProcessNewlyLoadedUObjects();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const FString FileName(TEXT("DefaultInput.ini"));
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	// Copied for each input, since the settings object outlives the call and carries over earlier
	// mappings.
	const TArray<FInputActionKeyMapping> Before = Settings->ActionMappings;
	const std::string Text(reinterpret_cast<const char*>(Data), Size);

	FString Error;
	if (!Settings->ReadConfig(Text, FileName, Error))
	{
		CheckNamesFileAndLine(Error, FileName, Text);
		FuzzCheck(Settings->ActionMappings == Before, "a failed read changes no mapping");
		return 0;
	}
	for (const FInputActionKeyMapping& Mapping : Settings->ActionMappings)
	{
		FuzzCheck(!Mapping.Key.IsValid() || Settings->GetKeysForAction(Mapping.ActionName).Contains(Mapping.Key), "an action finds each of its keys");
	}
	return 0;
}
