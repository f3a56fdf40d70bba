#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"

#include <vector>

class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const TCHAR* Category) = 0;
};

// Sends every log line to the devices added to it. Without any, lines go to the console:
// "Category: text", with the verbosity named for warnings and errors as the engine does.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;

	// Lines at Display and below go to standard output; set false to keep a run's output to its transcript.
	bool bEchoToConsole = true;

private:
	std::vector<FOutputDevice*> Devices;
};

#define GLog (FOutputDeviceRedirector::Get())
