/*
 * Gives the skeletal mesh component a concrete class of its own; placement, attachment and
 * registration are inherited, and no mesh data is held.
 */
#pragma once

#include "Components/PrimitiveComponent.h"

class USkeletalMeshComponent : public UPrimitiveComponent
{
	DECLARE_INTRINSIC_CLASS(USkeletalMeshComponent, UPrimitiveComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USkeletalMeshComponent)

public:
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UPrimitiveComponent(ObjectInitializer) {}
};
