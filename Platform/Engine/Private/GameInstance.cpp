/*
 * Gives each game instance its own timer manager, which lives and dies with it.
 */
#include "Engine/GameInstance.h"
#include "TimerManager.h"

IMPLEMENT_INTRINSIC_CLASS(UGameInstance, NoNativeFunctionsToRegister)

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer) : TimerManager(std::make_unique<FTimerManager>()) {}

UGameInstance::~UGameInstance() = default;
