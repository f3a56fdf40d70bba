/*
 * Puts an abstract class with no state of its own between the scene component and the sphere and
 * skeletal mesh components.
 */
#pragma once

#include "Components/SceneComponent.h"

class UPrimitiveComponent : public USceneComponent
{
	DECLARE_INTRINSIC_CLASS(UPrimitiveComponent, USceneComponent, CLASS_Abstract, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPrimitiveComponent)

public:
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : USceneComponent(ObjectInitializer) {}
};
