#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

class FTimerManager;
class UActorComponent;
class UInputComponent;
class USceneComponent;
class UWorld;

enum class EEndPlayReason : uint8
{
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	Quit,
};

struct FActorTickFunction
{
	// Whether the actor may tick at all; the engine ticks only those that can and are enabled.
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;

	bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }
	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }

private:
	bool bTickEnabled = true;
};

// Something placed or spawned in a world. Begin-play and tick raise the Blueprint events
// ReceiveBeginPlay and ReceiveTick, so a Blueprint subclass's graphs run inside them.
class AActor : public UObject
{
	DECLARE_INTRINSIC_CLASS(AActor, UObject, CLASS_HasInstancedReference, CASTCLASS_AActor, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AActor)

public:
	explicit AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	// Keeps the actor's components alive.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	virtual void Tick(float DeltaSeconds);
	// Runs nothing while the world has not initialised its actors (the class default object aside),
	// nor while a garbage collection is under way.
	void ProcessEvent(UFunction* Function, void* Parameters) override;
	UWorld* GetWorld() const override final;

	// The timer manager of the actor's world: its game instance's when it has one.
	FTimerManager& GetWorldTimerManager() const;

	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	virtual void EndPlay(const EEndPlayReason Reason) {}
	// Removes the actor from its world; it is pending destruction until collected.
	bool Destroy();

	USceneComponent* GetRootComponent() const { return RootComponent; }
	void SetRootComponent(USceneComponent* NewRootComponent) { RootComponent = NewRootComponent; }
	FVector GetActorLocation() const;
	void SetActorLocation(const FVector& NewLocation);
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void RegisterAllComponents();
	// Picks a root when the actor has none: the first natively created scene component without a parent.
	void FixupNativeRootComponent();

	void ReceiveBeginPlay();
	void ReceiveTick(float DeltaSeconds);

	FActorTickFunction PrimaryActorTick;
	UInputComponent* InputComponent = nullptr;
	// Whether the actor's input component swallows all input below it.
	bool bBlockInput = false;

protected:
	virtual void BeginPlay();

	USceneComponent* RootComponent = nullptr;

private:
	TArray<UActorComponent*> OwnedComponents;
	bool bActorHasBegunPlay = false;
};

UClass* Z_Construct_UClass_AActor();
