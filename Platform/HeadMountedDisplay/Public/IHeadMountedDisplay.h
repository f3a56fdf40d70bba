#pragma once

#include "CoreMinimal.h"

// A headset device as the engine drives it.
class IHeadMountedDisplay
{
public:
	virtual ~IHeadMountedDisplay() = default;

	virtual bool IsHMDConnected() = 0;
	virtual bool IsHMDEnabled() const = 0;
	virtual void EnableHMD(bool bEnable = true) = 0;
	virtual bool IsStereoEnabled() const = 0;
	// Returns whether stereo rendering is on afterwards.
	virtual bool EnableStereo(bool bStereo = true) = 0;
};
