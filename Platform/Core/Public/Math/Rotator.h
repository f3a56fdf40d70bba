#pragma once

#include "Math/Vector.h"

struct FQuat;

// Rotation in degrees about the engine's axes: pitch about Y, yaw about Z, roll about X.
struct FRotator
{
	float Pitch = 0.f;
	float Yaw = 0.f;
	float Roll = 0.f;

	FRotator() = default;
	FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

	static const FRotator ZeroRotator;
	FQuat Quaternion() const;
};

struct FQuat
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;
	float W = 1.f;

	FQuat() = default;
	FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}

	static const FQuat Identity;

	FQuat operator*(const FQuat& Q) const;
	FVector RotateVector(const FVector& V) const;
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	FRotator Rotator() const;
	bool Equals(const FQuat& Q, float Tolerance = 1.e-4f) const;
};
