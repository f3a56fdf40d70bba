#pragma once

#include <cstdint>

// Counts the program's heap allocations through operator new, to show that a path allocates nothing.
struct FAllocationCounter
{
	static uint64_t Count();
};

// The allocations and names made from text between construction and the reading.
class FAllocationScope
{
public:
	FAllocationScope();
	uint64_t Allocations() const;
	uint64_t NamesMadeFromText() const;

private:
	uint64_t AllocationsAtStart;
	uint64_t NamesAtStart;
};
