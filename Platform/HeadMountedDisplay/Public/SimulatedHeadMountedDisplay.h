#pragma once

#include "IHeadMountedDisplay.h"

#include <memory>

// A headset that is present when the program or a test installs it, for runs without hardware. It
// records the order in which the engine switched it on.
class FSimulatedHeadMountedDisplay : public IHeadMountedDisplay
{
public:
	// Makes a simulated headset the engine's device; returns it.
	static std::shared_ptr<FSimulatedHeadMountedDisplay> Install();
	static void Uninstall();

	bool IsHMDConnected() override { return true; }
	bool IsHMDEnabled() const override { return bHMDEnabled; }
	void EnableHMD(bool bEnable = true) override;
	bool IsStereoEnabled() const override { return bStereoEnabled; }
	bool EnableStereo(bool bStereo = true) override;

	// "EnableHMD", "EnableStereo" in call order.
	TArray<FString> Calls;

private:
	bool bHMDEnabled = false;
	bool bStereoEnabled = false;
};
