#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <memory>

class FTimerManager;

// The game's state across worlds; it has a timer manager of its own that its worlds use.
class UGameInstance : public UObject
{
	DECLARE_INTRINSIC_CLASS(UGameInstance, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UGameInstance)

public:
	explicit UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UGameInstance() override;

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	FTimerManager& GetTimerManager() const { return *TimerManager; }

private:
	std::unique_ptr<FTimerManager> TimerManager;
};
