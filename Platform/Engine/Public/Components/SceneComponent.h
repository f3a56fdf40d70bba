#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

// A component with a place in the world, kept relative to the component it is attached to.
class USceneComponent : public UActorComponent
{
	DECLARE_INTRINSIC_CLASS(USceneComponent, UActorComponent, CLASS_None, CASTCLASS_USceneComponent, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USceneComponent)

public:
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UActorComponent(ObjectInitializer) {}

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Records the parent; the component attaches to it when it is registered.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*, TInlineAllocator<4>>& GetAttachChildren() const { return AttachChildren; }

	FTransform GetRelativeTransform() const;
	void SetRelativeTransform(const FTransform& NewTransform);
	FTransform GetComponentTransform() const;
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
	FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }
	void SetWorldLocation(const FVector& NewLocation);
	// Stores the scale relative to the parent's world transform as it is now.
	void SetWorldScale3D(const FVector& NewScale);
	void SetRelativeScale3D(const FVector& NewScale) { RelativeScale3D = NewScale; }
	void SetWorldTransform(const FTransform& NewTransform);

	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale3D = FVector::OneVector;

protected:
	void OnRegister() override;
	void OnUnregister() override;

private:
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	// A component has few children, so they cost no allocation of their own.
	TArray<USceneComponent*, TInlineAllocator<4>> AttachChildren;
};
