#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

class UHeadMountedDisplayFunctionLibrary : public UObject
{
	DECLARE_INTRINSIC_CLASS(UHeadMountedDisplayFunctionLibrary, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/HeadMountedDisplay"))
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UHeadMountedDisplayFunctionLibrary)

public:
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	// Switches the headset on or off, then stereo rendering, and returns whether stereo is now on.
	// Without a headset device it does nothing and returns false.
	static bool EnableHMD(bool bEnable);
};
