#include "Components/SceneComponent.h"
#include "Camera/CameraComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"

IMPLEMENT_INTRINSIC_CLASS(USceneComponent, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UPrimitiveComponent, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(USphereComponent, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(USkeletalMeshComponent, NoNativeFunctionsToRegister)
IMPLEMENT_INTRINSIC_CLASS(UCameraComponent, NoNativeFunctionsToRegister)

UClass* Z_Construct_UClass_USceneComponent_NoRegister()
{
	return USceneComponent::StaticClass();
}

UClass* Z_Construct_UClass_UCameraComponent_NoRegister()
{
	return UCameraComponent::StaticClass();
}

UClass* Z_Construct_UClass_USphereComponent_NoRegister()
{
	return USphereComponent::StaticClass();
}

UClass* Z_Construct_UClass_USkeletalMeshComponent_NoRegister()
{
	return USkeletalMeshComponent::StaticClass();
}

void USceneComponent::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	USceneComponent* This = static_cast<USceneComponent*>(InThis);
	Collector.AddReferencedObject(This->AttachParent, This);
	for (USceneComponent*& Child : This->AttachChildren)
	{
		Collector.AddReferencedObject(Child, This);
	}
	UObject::AddReferencedObjects(InThis, Collector);
}

// Call this before registration: neither the old parent's child list nor the new one's is touched
// here.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation.Quaternion(), RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.GetRotation().Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
}

FTransform USceneComponent::GetComponentTransform() const
{
	// Nothing is cached, so a moved parent shows at once in its children, at the cost of one step
	// per ancestor. The chain must not loop, or the recursion never ends.
	return AttachParent ? GetRelativeTransform() * AttachParent->GetComponentTransform() : GetRelativeTransform();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	if (!AttachParent)
	{
		RelativeLocation = NewLocation;
		return;
	}
	const FTransform ParentTransform = AttachParent->GetComponentTransform();
	// Undoes the parent's offset, then its rotation, then its scale. Under an unrotated parent at
	// X 100 with scale 2, world X 300 becomes (300 - 100) / 2 = 100.
	const FVector Local = ParentTransform.GetRotation().Inverse().RotateVector(NewLocation - ParentTransform.GetLocation());
	RelativeLocation = Local.GetSafeScaleReciprocalProduct(ParentTransform.GetScale3D());
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	RelativeScale3D = AttachParent ? NewScale.GetSafeScaleReciprocalProduct(AttachParent->GetComponentScale()) : NewScale;
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	if (!AttachParent)
	{
		SetRelativeTransform(NewTransform);
		return;
	}
	SetWorldLocation(NewTransform.GetLocation());
	SetWorldScale3D(NewTransform.GetScale3D());
	// The parent's rotation is applied after the child's, so its inverse goes on the left to
	// cancel it.
	RelativeRotation = (AttachParent->GetComponentTransform().GetRotation().Inverse() * NewTransform.GetRotation()).Rotator();
}

void USceneComponent::OnRegister()
{
	if (AttachParent)
	{
		AttachParent->AttachChildren.AddUnique(this);
	}
}

void USceneComponent::OnUnregister()
{
	if (AttachParent)
	{
		// AttachParent stays set, so registering again returns the component to the same parent.
		AttachParent->AttachChildren.Remove(this);
	}
}
