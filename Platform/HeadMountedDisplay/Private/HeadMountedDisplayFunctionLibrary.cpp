/*
 * Forwards the headset switch to the engine's device, if there is one.
 */
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Engine/Engine.h"
#include "IHeadMountedDisplay.h"

IMPLEMENT_INTRINSIC_CLASS(UHeadMountedDisplayFunctionLibrary, NoNativeFunctionsToRegister)

bool UHeadMountedDisplayFunctionLibrary::EnableHMD(bool bEnable)
{
	if (GEngine->HMDDevice)
	{
		// The headset goes first: the simulated device refuses stereo while its headset is off.
		GEngine->HMDDevice->EnableHMD(bEnable);
		return GEngine->HMDDevice->EnableStereo(bEnable);
	}
	return false;
}
