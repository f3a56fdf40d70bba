/*
 * Bundles a rotation, a translation and a per-axis scale into one value that can be composed with
 * another.
 */
#pragma once

#include "Math/Rotator.h"

// Scale, then rotation, then translation. Composing A * B applies A first, then B.
struct FTransform
{
	FQuat Rotation;
	FVector Translation;
	// Starts at one because FVector's own default of zero would flatten whatever is scaled.
	FVector Scale3D = FVector::OneVector;

	FTransform() = default;
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

	static const FTransform Identity;

	// In A * B the right operand B is Parent, so a child's local transform goes on the left.
	FTransform operator*(const FTransform& Parent) const;
	FVector GetLocation() const { return Translation; }
	FVector GetScale3D() const { return Scale3D; }
	FQuat GetRotation() const { return Rotation; }
};
