/*
 * Registers with GLog on construction and stores each line it is sent as UTF-8 text.
 */
#pragma once

#include "Misc/OutputDevice.h"

#include <string>
#include <vector>

// Collects the log lines written while it lives.
class FLogCapture : public FOutputDevice
{
public:
	FLogCapture() { GLog->AddOutputDevice(this); }
	~FLogCapture() override { GLog->RemoveOutputDevice(this); }

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
	{
		// Category "LogTemp" with text "Hi" becomes "LogTemp: Hi"; the verbosity is dropped.
		Lines.push_back(FString(Category).ToUtf8() + ": " + FString(Text).ToUtf8());
	}

	std::vector<std::string> Lines;
};
