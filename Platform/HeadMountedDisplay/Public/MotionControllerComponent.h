/*
 * Declares a primitive component that carries the hand it belongs to, left unless changed, and a
 * free function that returns its class.
 */
#pragma once

#include "Components/PrimitiveComponent.h"
#include "InputCoreTypes.h"

// A component that follows one tracked hand controller.
class UMotionControllerComponent : public UPrimitiveComponent
{
	DECLARE_INTRINSIC_CLASS(UMotionControllerComponent, UPrimitiveComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/HeadMountedDisplay"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UMotionControllerComponent)

public:
	explicit UMotionControllerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UPrimitiveComponent(ObjectInitializer) {}

	EControllerHand Hand = EControllerHand::Left;
};

// Callers need only this declaration and a forward-declared UClass to reach the class.
UClass* Z_Construct_UClass_UMotionControllerComponent_NoRegister();
