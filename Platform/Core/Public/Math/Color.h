/*
 * Holds a colour of four 8-bit channels, stored in B, G, R, A order although the constructor takes
 * red first.
 */
#pragma once

#include "CoreTypes.h"

struct FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	FColor() = default;
	FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }

	static const FColor Red;
	static const FColor White;
};
