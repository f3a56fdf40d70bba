#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

class AActor;
class UWorld;

enum class EComponentCreationMethod : uint8
{
	// Created by a constructor as a default subobject.
	Native,
	// Added to an actor at run time.
	Instance,
};

class UActorComponent : public UObject
{
	DECLARE_INTRINSIC_CLASS(UActorComponent, UObject, CLASS_Abstract, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UActorComponent)

public:
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	// The actor that owns the component: its outer, when that is an actor.
	AActor* GetOwner() const;
	UWorld* GetWorld() const override;

	void PostInitProperties() override;
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	// Unregisters the component, takes it from its owner and marks it for destruction.
	void DestroyComponent();

	EComponentCreationMethod CreationMethod = EComponentCreationMethod::Instance;

protected:
	virtual void OnRegister() {}
	virtual void OnUnregister() {}

private:
	bool bRegistered = false;
};
