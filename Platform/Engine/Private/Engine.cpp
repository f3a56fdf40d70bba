/*
 * Records each on-screen debug message as a request and, except in shipping builds, also writes it
 * to the log. GEngine starts out null, so it must be set before use.
 */
#include "Engine/Engine.h"

DEFINE_LOG_CATEGORY_STATIC(LogEngine, Log, All)

IMPLEMENT_INTRINSIC_CLASS(UEngine, NoNativeFunctionsToRegister)

UEngine* GEngine = nullptr;

bool UEngine::ShowsOnScreenDebugMessages()
{
	return !UE_BUILD_SHIPPING;
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop,
	const FVector2D& TextScale)
{
	OnScreenDebugRequests.Add(FOnScreenDebugRequest{Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale});
	if (ShowsOnScreenDebugMessages())
	{
		UE_LOG(LogEngine, Display, TEXT("On screen: %s"), *DebugMessage);
	}
}
