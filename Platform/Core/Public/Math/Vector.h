/*
 * Supplies the three- and two-component float vectors used for positions, directions and scales.
 * The operators return new values and leave their operands unchanged.
 */
#pragma once

#include "CoreTypes.h"

#include <cmath>

struct FVector
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	FVector() = default;
	FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so that a bare float is not silently taken for a vector; FVector(2.f) gives (2, 2,
	// 2).
	explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}

	static const FVector ZeroVector;
	static const FVector OneVector;

	FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Multiplies matching components, as scaling needs; it is neither a dot nor a cross product.
	FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool Equals(const FVector& V, float Tolerance = 1.e-4f) const
	{
		// Each axis is tested alone, so the tolerance bounds a box and not a distance. A NaN
		// component makes the result false.
		return std::fabs(X - V.X) <= Tolerance && std::fabs(Y - V.Y) <= Tolerance && std::fabs(Z - V.Z) <= Tolerance;
	}
	// Component-wise division that leaves a component at zero where the divisor is (nearly) zero.
	FVector GetSafeScaleReciprocalProduct(const FVector& Divisor) const;
};

struct FVector2D
{
	float X = 0.f;
	float Y = 0.f;

	FVector2D() = default;
	FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
};
