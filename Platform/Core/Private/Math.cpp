/*
 * Defines the shared math constants and the conversions between rotators, quaternions and
 * transforms. Angles are in degrees outside and become radians within. Products apply the
 * right-hand rotation first, an order that transform composition depends on.
 */
#include "Math/Color.h"
#include "Math/Transform.h"

#include <cmath>

const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
const FVector FVector::OneVector(1.f, 1.f, 1.f);
const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);
const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);
const FTransform FTransform::Identity;
const FColor FColor::Red(255, 0, 0, 255);
const FColor FColor::White(255, 255, 255, 255);

namespace
{
	constexpr float SmallNumber = 1.e-8f;
	constexpr float DegToRad = 3.14159265358979323846f / 180.f;
}

FVector FVector::GetSafeScaleReciprocalProduct(const FVector& Divisor) const
{
	// A divisor within 1e-8 of zero gives 0 instead of an infinity: (4, 6, 8) over (2, 0, 4) is
	// (2, 0, 2).
	auto Safe = [](float Value, float By) { return std::fabs(By) <= SmallNumber ? 0.f : Value / By; };
	return FVector(Safe(X, Divisor.X), Safe(Y, Divisor.Y), Safe(Z, Divisor.Z));
}

FQuat FRotator::Quaternion() const
{
	// Quaternions are built from half angles. A yaw of 90 alone has a sine and cosine of 0.7071,
	// giving (0, 0, 0.7071, 0.7071).
	const float SP = std::sin(Pitch * DegToRad * 0.5f), CP = std::cos(Pitch * DegToRad * 0.5f);
	const float SY = std::sin(Yaw * DegToRad * 0.5f), CY = std::cos(Yaw * DegToRad * 0.5f);
	const float SR = std::sin(Roll * DegToRad * 0.5f), CR = std::cos(Roll * DegToRad * 0.5f);
	return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
}

FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

FVector FQuat::RotateVector(const FVector& V) const
{
	const FVector Q(X, Y, Z);
	// T is twice the cross product of Q and V, which saves two full quaternion products; the
	// quaternion must have unit length. With a yaw of 90, (1, 0, 0) gives T = (0, 1.414, 0) and
	// Cross = (-1, 0, 0), so the result is (0, 1, 0).
	const FVector T(2.f * (Q.Y * V.Z - Q.Z * V.Y), 2.f * (Q.Z * V.X - Q.X * V.Z), 2.f * (Q.X * V.Y - Q.Y * V.X));
	const FVector Cross(Q.Y * T.Z - Q.Z * T.Y, Q.Z * T.X - Q.X * T.Z, Q.X * T.Y - Q.Y * T.X);
	return V + T * W + Cross;
}

FRotator FQuat::Rotator() const
{
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.f * (W * Z + X * Y);
	const float YawX = 1.f - 2.f * (Y * Y + Z * Z);
	const float RadToDeg = 180.f / 3.14159265358979323846f;
	const float Yaw = std::atan2(YawY, YawX) * RadToDeg;
	// Rounding can push the value slightly beyond 1 or -1, where asin would return NaN, hence the
	// clamp.
	const float Pitch = std::asin(std::fmax(-1.f, std::fmin(1.f, 2.f * SingularityTest))) * RadToDeg;
	const float Roll = std::atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (X * X + Y * Y)) * RadToDeg;
	return FRotator(Pitch, Yaw, Roll);
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	const bool bSame = std::fabs(X - Q.X) <= Tolerance && std::fabs(Y - Q.Y) <= Tolerance && std::fabs(Z - Q.Z) <= Tolerance && std::fabs(W - Q.W) <= Tolerance;
	// A quaternion and its negation describe the same rotation, so either match counts.
	const bool bNegated = std::fabs(X + Q.X) <= Tolerance && std::fabs(Y + Q.Y) <= Tolerance && std::fabs(Z + Q.Z) <= Tolerance && std::fabs(W + Q.W) <= Tolerance;
	return bSame || bNegated;
}

FTransform FTransform::operator*(const FTransform& Parent) const
{
	FTransform Result;
	Result.Rotation = Parent.Rotation * Rotation;
	Result.Scale3D = Scale3D * Parent.Scale3D;
	// The child's offset is scaled, rotated and then moved by the parent. With a parent of scale
	// 2, yaw 90 and translation (10, 0, 0), a child at (1, 0, 0) ends up at (10, 2, 0).
	Result.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
	return Result;
}
