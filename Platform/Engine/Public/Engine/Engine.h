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
	float CurrentTimeDisplayed = 0.f;
};

DECLARE_DELEGATE_OneParam(FOnScreenDebugMessageAdded, const FOnScreenDebugRequest&)

// The engine object: what the whole program shares, such as the headset device and the screen's
// debug messages.
class UEngine : public UObject
{
	DECLARE_INTRINSIC_CLASS(UEngine, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEngine)

public:
	explicit UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	// Every request is announced to OnScreenDebugMessageAdded and kept on screen for its display time; a
	// request with a key other than -1 takes the place of the message with that key. Only a build that is
	// not for shipping shows the message.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true,
		const FVector2D& TextScale = FVector2D(1.0f, 1.0f));
	// The messages on screen, in the order they came.
	const TArray<FOnScreenDebugRequest>& GetOnScreenDebugRequests() const { return OnScreenDebugRequests; }
	void ClearOnScreenDebugRequests() { OnScreenDebugRequests.Reset(); }
	static bool ShowsOnScreenDebugMessages();
	FOnScreenDebugMessageAdded& OnScreenDebugMessageAdded() { return OnScreenDebugMessageAddedDelegate; }

	// The end of a frame of DeltaSeconds: each message has been on screen that much longer, and those
	// whose display time has passed are gone.
	void Tick(float DeltaSeconds);

	// The headset, when one is present.
	std::shared_ptr<IHeadMountedDisplay> HMDDevice;

private:
	TArray<FOnScreenDebugRequest> OnScreenDebugRequests;
	FOnScreenDebugMessageAdded OnScreenDebugMessageAddedDelegate;
};

extern UEngine* GEngine;
