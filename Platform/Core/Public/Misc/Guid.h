/*
 * Holds a 128-bit identifier as four 32-bit words, where all four at zero means that none is set.
 */
#pragma once

#include "CoreTypes.h"

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	FGuid() = default;
	FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}
	bool operator==(const FGuid& Other) const { return A == Other.A && B == Other.B && C == Other.C && D == Other.D; }
	bool IsValid() const { return (A | B | C | D) != 0; }
};
