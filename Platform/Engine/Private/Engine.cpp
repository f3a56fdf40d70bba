#include "Engine/Engine.h"

#include <algorithm>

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
	const FOnScreenDebugRequest Request{Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale};
	const auto SameKey = Key == -1 ? OnScreenDebugRequests.end()
		: std::find_if(OnScreenDebugRequests.begin(), OnScreenDebugRequests.end(), [Key](const FOnScreenDebugRequest& Shown) { return Shown.Key == Key; });
	if (SameKey != OnScreenDebugRequests.end())
	{
		*SameKey = Request;
	}
	else
	{
		OnScreenDebugRequests.Add(Request);
	}
	if (ShowsOnScreenDebugMessages())
	{
		UE_LOG(LogEngine, Display, TEXT("On screen: %s"), *DebugMessage);
	}
	OnScreenDebugMessageAddedDelegate.ExecuteIfBound(Request);
}

void UEngine::Tick(float DeltaSeconds)
{
	for (int32 Index = OnScreenDebugRequests.Num() - 1; Index >= 0; --Index)
	{
		FOnScreenDebugRequest& Message = OnScreenDebugRequests[Index];
		Message.CurrentTimeDisplayed += DeltaSeconds;
		if (Message.CurrentTimeDisplayed >= Message.TimeToDisplay)
		{
			OnScreenDebugRequests.RemoveAt(Index);
		}
	}
}
