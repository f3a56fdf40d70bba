/*
 * Stands in for a headset with two flags and a log of the switch calls; the engine and the caller
 * of Install share ownership of the device.
 */
#include "SimulatedHeadMountedDisplay.h"
#include "Engine/Engine.h"

std::shared_ptr<FSimulatedHeadMountedDisplay> FSimulatedHeadMountedDisplay::Install()
{
	std::shared_ptr<FSimulatedHeadMountedDisplay> Device = std::make_shared<FSimulatedHeadMountedDisplay>();
	GEngine->HMDDevice = Device;
	return Device;
}

void FSimulatedHeadMountedDisplay::Uninstall()
{
	GEngine->HMDDevice.reset();
}

void FSimulatedHeadMountedDisplay::EnableHMD(bool bEnable)
{
	Calls.Add(FString(TEXT("EnableHMD")));
	bHMDEnabled = bEnable;
}

bool FSimulatedHeadMountedDisplay::EnableStereo(bool bStereo)
{
	Calls.Add(FString(TEXT("EnableStereo")));
	// Stereo needs the headset on: EnableStereo(true) before EnableHMD(true) returns false.
	bStereoEnabled = bStereo && bHMDEnabled;
	return bStereoEnabled;
}
