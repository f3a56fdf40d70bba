/*
 * Ties a component to the actor that is its outer, adding it to the owner's list on
 * initialisation, and keeps registration and unregistration paired through bRegistered.
 */
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

IMPLEMENT_INTRINSIC_CLASS(UActorComponent, NoNativeFunctionsToRegister)

AActor* UActorComponent::GetOwner() const
{
	return Cast<AActor>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const
{
	return GetOwner() ? GetOwner()->GetWorld() : nullptr;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (HasAnyFlags(RF_DefaultSubObject))
	{
		CreationMethod = EComponentCreationMethod::Native;
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

void UActorComponent::RegisterComponent()
{
	if (!bRegistered)
	{
		// Set before OnRegister, so a nested call does nothing.
		bRegistered = true;
		OnRegister();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (bRegistered)
	{
		OnUnregister();
		bRegistered = false;
	}
}

void UActorComponent::DestroyComponent()
{
	// Unregistering comes first, while the owner still lists the component.
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkPendingKill();
}
