#include "GameFramework/Actor.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
	struct Actor_eventReceiveTick_Parms
	{
		float DeltaSeconds;
	};

	const FName NAME_AActor_ReceiveBeginPlay(TEXT("ReceiveBeginPlay"));
	const FName NAME_AActor_ReceiveTick(TEXT("ReceiveTick"));

	// The actor's two Blueprint events: functions with no body that Blueprint subclasses implement.
	void RegisterActorEvents()
	{
		UClass* Class = AActor::StaticClass();
		// FUNC_Native is absent, so ProcessEvent returns early for these events unless the
		// function found has script.
		const EFunctionFlags EventFlags = FUNC_Event | FUNC_BlueprintEvent | FUNC_Protected;

		UFunction* BeginPlayEvent = new (EC_InternalUseOnlyConstructor, Class, TEXT("ReceiveBeginPlay"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, EventFlags, 65535);
		BeginPlayEvent->Bind();
		BeginPlayEvent->StaticLink();

		UFunction* TickEvent = new (EC_InternalUseOnlyConstructor, Class, TEXT("ReceiveTick"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, EventFlags, 65535, sizeof(Actor_eventReceiveTick_Parms));
		// The result is not kept: passing TickEvent as outer ties the parameter to it. This comes
		// before StaticLink so that linking finds the parameter.
		new (EC_InternalUseOnlyConstructor, TickEvent, TEXT("DeltaSeconds"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFloatProperty(CPP_PROPERTY_BASE(DeltaSeconds, Actor_eventReceiveTick_Parms), CPF_Parm);
		TickEvent->Bind();
		TickEvent->StaticLink();

		Class->LinkChild(BeginPlayEvent);
		Class->LinkChild(TickEvent);
		Class->AddFunctionToFunctionMap(BeginPlayEvent, NAME_AActor_ReceiveBeginPlay);
		Class->AddFunctionToFunctionMap(TickEvent, NAME_AActor_ReceiveTick);
	}
}

IMPLEMENT_INTRINSIC_CLASS(AActor, RegisterActorEvents)

UClass* Z_Construct_UClass_AActor()
{
	return AActor::StaticClass();
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
{
	// An actor gets the components of its class's default object, so their list is made that long at once.
	if (const AActor* Defaults = Cast<AActor>(GetClass()->ClassDefaultObject))
	{
		// Capacity only: the list stays empty until components add themselves through
		// AddOwnedComponent.
		OwnedComponents.Reserve(Defaults->OwnedComponents.Num());
	}
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	for (UActorComponent*& Component : This->OwnedComponents)
	{
		Collector.AddReferencedObject(Component, This);
	}
	Collector.AddReferencedObject(This->RootComponent, This);
	Collector.AddReferencedObject(This->InputComponent, This);
	UObject::AddReferencedObjects(InThis, Collector);
}

void AActor::ReceiveBeginPlay()
{
	ProcessEvent(FindFunctionChecked(NAME_AActor_ReceiveBeginPlay), nullptr);
}

void AActor::ReceiveTick(float DeltaSeconds)
{
	Actor_eventReceiveTick_Parms Parms;
	Parms.DeltaSeconds = DeltaSeconds;
	ProcessEvent(FindFunctionChecked(NAME_AActor_ReceiveTick), &Parms);
}

void AActor::BeginPlay()
{
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::ProcessEvent(UFunction* Function, void* Parameters)
{
	// An event with no body runs nothing whatever the world's state, so it asks the world nothing.
	if (!Function->HasAnyFunctionFlags(FUNC_Native) && Function->Script.Num() == 0)
	{
		return;
	}
	if (IsGarbageCollecting())
	{
		return;
	}
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		const UWorld* World = GetWorld();
		if (!World || !World->AreActorsInitialized())
		{
			return;
		}
	}
	// What the base would do first, done here so that a native event costs no further call.
	if (!Function->InvokeWithParms(this, Parameters))
	{
		Super::ProcessEvent(Function, Parameters);
	}
}

UWorld* AActor::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	// Call this only when GetWorld is not null.
	return GetWorld()->GetTimerManager();
}

void AActor::DispatchBeginPlay()
{
	// Without a world the flag stays unset, so a later call can still begin play.
	if (bActorHasBegunPlay || !GetWorld())
	{
		return;
	}
	// Set first, so a repeated call from within BeginPlay returns at once. Ticking is enabled
	// before BeginPlay, so BeginPlay can still turn it off.
	bActorHasBegunPlay = true;
	PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled);
	BeginPlay();
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	return World ? World->DestroyActor(this) : false;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

void AActor::SetActorLocation(const FVector& NewLocation)
{
	if (RootComponent)
	{
		RootComponent->SetWorldLocation(NewLocation);
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
	// Registering may change the list, so it walks a copy; an actor's usual handful fits on the stack.
	UActorComponent* InlineCopy[32];
	std::vector<UActorComponent*> LargeCopy;
	UActorComponent** Copy = InlineCopy;
	// 32 components still fit inline; 33 go to the vector.
	if (OwnedComponents.Num() > static_cast<int32>(std::size(InlineCopy)))
	{
		LargeCopy.resize(static_cast<SIZE_T>(OwnedComponents.Num()));
		Copy = LargeCopy.data();
	}
	std::copy(OwnedComponents.begin(), OwnedComponents.end(), Copy);
	// Num is fixed before the first call, so components added while registering are not visited
	// here.
	for (int32 Index = 0, Num = OwnedComponents.Num(); Index < Num; ++Index)
	{
		Copy[Index]->RegisterComponent();
	}
}

// Takes the first native, unattached scene component in list order. In a list of a non-scene
// component, a mesh attached to a capsule, then the native capsule itself, it picks the capsule;
// with no match the root stays null.
void AActor::FixupNativeRootComponent()
{
	if (RootComponent)
	{
		return;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		if (SceneComponent && SceneComponent->CreationMethod == EComponentCreationMethod::Native && !SceneComponent->GetAttachParent())
		{
			RootComponent = SceneComponent;
			return;
		}
	}
}
