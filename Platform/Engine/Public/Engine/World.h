#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <memory>

class AActor;
class APlayerController;
class FTimerManager;
class UGameInstance;

struct FActorSpawnParameters
{
	FName Name;
	AActor* Owner = nullptr;
};

// A place where actors play. It owns its actors, ticks them once per frame, and keeps time.
class UWorld : public UObject
{
	DECLARE_INTRINSIC_CLASS(UWorld, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UWorld)

public:
	explicit UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UWorld() override;

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// A new world, kept alive until DestroyWorld.
	static UWorld* CreateWorld(UGameInstance* InOwningGameInstance = nullptr, FName WorldName = NAME_None);
	// Ends play for every actor and lets the world and its actors be collected.
	void DestroyWorld();

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Spawning chooses a root for an actor that has none, registers its components and, once the world
	// has begun play, begins play for the actor at once.
	AActor* SpawnActor(UClass* Class, const FTransform* Transform = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template <class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform = FTransform::Identity, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return static_cast<T*>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	bool DestroyActor(AActor* Actor);
	const TArray<AActor*>& GetActors() const { return Actors; }

	void InitializeActorsForPlay();
	bool AreActorsInitialized() const { return bActorsInitialized; }
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// One frame: player input, then actors, then timers. A paused world keeps real time only, and
	// ticks only what may tick while paused.
	void Tick(float DeltaSeconds);

	// The owning game instance's timer manager when there is one, the world's own otherwise.
	FTimerManager& GetTimerManager() const;
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }

	void AddController(APlayerController* Controller);
	void RemoveController(APlayerController* Controller);
	APlayerController* GetFirstPlayerController() const;
	const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }

	bool IsPaused() const { return bPaused; }
	void SetPaused(bool bInPaused) { bPaused = bInPaused; }
	float GetTimeSeconds() const { return TimeSeconds; }
	float GetRealTimeSeconds() const { return RealTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }

	UGameInstance* OwningGameInstance = nullptr;

private:
	TArray<AActor*> Actors;
	TArray<APlayerController*> PlayerControllers;
	std::unique_ptr<FTimerManager> TimerManager;
	float TimeSeconds = 0.f;
	float RealTimeSeconds = 0.f;
	float DeltaTimeSeconds = 0.f;
	bool bActorsInitialized = false;
	bool bBegunPlay = false;
	bool bPaused = false;
};
