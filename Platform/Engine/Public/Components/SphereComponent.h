/*
 * Adds a radius, 32 by default, to a primitive component; it is a plain field, so writing it
 * updates nothing else.
 */
#pragma once

#include "Components/PrimitiveComponent.h"

class USphereComponent : public UPrimitiveComponent
{
	DECLARE_INTRINSIC_CLASS(USphereComponent, UPrimitiveComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USphereComponent)

public:
	explicit USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UPrimitiveComponent(ObjectInitializer) {}

	float SphereRadius = 32.f;
};
