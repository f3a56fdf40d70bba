#include "Engine/World.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

IMPLEMENT_INTRINSIC_CLASS(UWorld, NoNativeFunctionsToRegister)

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : TimerManager(std::make_unique<FTimerManager>()) {}

// Defined here because the header only forward-declares FTimerManager, and unique_ptr needs the
// full type to delete it.
UWorld::~UWorld() = default;

void UWorld::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UWorld* This = static_cast<UWorld*>(InThis);
	// The collector reads each actor's place in the object array, and a world's many actors are outside
	// the caches: the ones a few further on are fetched meanwhile.
	const int32 FetchAhead = 8;
	for (int32 Index = 0, Num = This->Actors.Num(); Index < Num; ++Index)
	{
		if (Index + FetchAhead < Num)
		{
			__builtin_prefetch(This->Actors[Index + FetchAhead]);
		}
		Collector.AddReferencedObject(This->Actors[Index], This);
	}
	for (APlayerController*& Controller : This->PlayerControllers)
	{
		Collector.AddReferencedObject(Controller, This);
	}
	Collector.AddReferencedObject(This->OwningGameInstance, This);
	UObject::AddReferencedObjects(InThis, Collector);
}

UWorld* UWorld::CreateWorld(UGameInstance* InOwningGameInstance, FName WorldName)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), WorldName);
	World->OwningGameInstance = InOwningGameInstance;
	World->AddToRoot();
	return World;
}

void UWorld::DestroyWorld()
{
	// Taking the list first makes each removal from it free: the world's end costs the same for every
	// actor, not more for each one still in the list.
	TArray<AActor*> Ending;
	std::swap(Ending, Actors);
	for (AActor* Actor : Ending)
	{
		// The member list is empty by now, so the search in DestroyActor finds nothing to remove.
		DestroyActor(Actor);
	}
	PlayerControllers.Reset();
	RemoveFromRoot();
	MarkPendingKill();
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name);
	// The transform is applied to the root, so a root must be chosen first; an actor still without
	// one ignores the transform.
	Actor->FixupNativeRootComponent();
	if (Transform && Actor->GetRootComponent())
	{
		Actor->GetRootComponent()->SetWorldTransform(*Transform);
	}
	Actor->RegisterAllComponents();
	Actors.Add(Actor);
	if (APlayerController* Controller = Cast<APlayerController>(Actor))
	{
		// Listed before begin-play, so the controller can already be found through the world when
		// its own begin-play code runs.
		AddController(Controller);
	}
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (!Actor || Actor->IsPendingKill())
	{
		return false;
	}
	Actor->EndPlay(EEndPlayReason::Destroyed);
	if (APawn* Pawn = Cast<APawn>(Actor); Pawn && Pawn->GetController())
	{
		Pawn->GetController()->UnPossess();
	}
	if (APlayerController* Controller = Cast<APlayerController>(Actor))
	{
		Controller->UnPossess();
		RemoveController(Controller);
	}
	// Actors that come and go are the recent ones, at the end of the list.
	const auto Found = std::find(std::make_reverse_iterator(Actors.end()), std::make_reverse_iterator(Actors.begin()), Actor);
	if (Found.base() != Actors.begin())
	{
		Actors.RemoveAt(static_cast<int32>(Found.base() - Actors.begin()) - 1);
	}
	for (UActorComponent* Component : Actor->GetComponents())
	{
		// A component destroyed on its own and collected before its actor leaves its entry cleared.
		if (!Component)
		{
			continue;
		}
		Component->UnregisterComponent();
		Component->MarkPendingKill();
	}
	Actor->MarkPendingKill();
	return true;
}

void UWorld::InitializeActorsForPlay()
{
	bActorsInitialized = true;
}

void UWorld::BeginPlay()
{
	// Set before the loop: an actor spawned by another's begin-play is not in the copy, and
	// SpawnActor begins its play instead.
	bBegunPlay = true;
	for (AActor* Actor : TArray<AActor*>(Actors))
	{
		if (!Actor->IsPendingKill())
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	DeltaTimeSeconds = DeltaSeconds;
	RealTimeSeconds += DeltaSeconds;
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
	}
	for (APlayerController* Controller : TArray<APlayerController*>(PlayerControllers))
	{
		if (!Controller->IsPendingKill())
		{
			Controller->ProcessPlayerInput(DeltaSeconds, bPaused);
		}
	}
	// Copied after input has run, so an actor spawned by input can tick this frame, while one
	// spawned by another actor's tick waits for the next.
	for (AActor* Actor : TArray<AActor*>(Actors))
	{
		const bool bMayTick = !bPaused || Actor->PrimaryActorTick.bTickEvenWhenPaused;
		if (bMayTick && !Actor->IsPendingKill() && Actor->HasActorBegunPlay() && Actor->PrimaryActorTick.IsTickFunctionEnabled())
		{
			Actor->Tick(DeltaSeconds);
		}
	}
	if (!bPaused)
	{
		// Skipped while paused, so the frame's time is not added to the timers' clock and their
		// remaining time holds.
		GetTimerManager().Tick(DeltaSeconds);
	}
}

FTimerManager& UWorld::GetTimerManager() const
{
	return OwningGameInstance ? OwningGameInstance->GetTimerManager() : *TimerManager;
}

void UWorld::AddController(APlayerController* Controller)
{
	PlayerControllers.AddUnique(Controller);
}

void UWorld::RemoveController(APlayerController* Controller)
{
	PlayerControllers.Remove(Controller);
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	return PlayerControllers.Num() > 0 ? PlayerControllers[0] : nullptr;
}
