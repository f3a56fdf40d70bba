#pragma once

#include "CoreMinimal.h"
#include "Math/Vector.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <memory>

class IHeadMountedDisplay;

struct FOnScreenDebugRequest
{
	int32 Key;
	float TimeToDisplay;
	FColor DisplayColor;
	FString DebugMessage;
	bool bNewerOnTop;
	FVector2D TextScale;
};

// The engine object: what the whole program shares, such as the headset device and the screen's
// debug messages.
class UEngine : public UObject
{
	DECLARE_INTRINSIC_CLASS(UEngine, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEngine)

public:
	explicit UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	// Every request is recorded; only a build that is not for shipping shows the message.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true,
		const FVector2D& TextScale = FVector2D(1.0f, 1.0f));
	const TArray<FOnScreenDebugRequest>& GetOnScreenDebugRequests() const { return OnScreenDebugRequests; }
	void ClearOnScreenDebugRequests() { OnScreenDebugRequests.Reset(); }
	static bool ShowsOnScreenDebugMessages();

	// The headset, when one is present.
	std::shared_ptr<IHeadMountedDisplay> HMDDevice;

private:
	TArray<FOnScreenDebugRequest> OnScreenDebugRequests;
};

extern UEngine* GEngine;
