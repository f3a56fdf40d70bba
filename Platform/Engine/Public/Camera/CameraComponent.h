/*
 * Adds a field of view, 90 by default, and a bLockToHmd flag that starts true to a scene
 * component, both as plain data.
 */
#pragma once

#include "Components/SceneComponent.h"

class UCameraComponent : public USceneComponent
{
	DECLARE_INTRINSIC_CLASS(UCameraComponent, USceneComponent, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCameraComponent)

public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : USceneComponent(ObjectInitializer) {}

	float FieldOfView = 90.f;
	bool bLockToHmd = true;
};
