#pragma once

#include "AllocationCounter.h"
#include "CoreTypes.h"

#include <benchmark/benchmark.h>

// What a benchmark's timed loop costs beside time. Start it right before the loop, after one untimed
// operation has warmed up whatever storage the operation keeps, and report right after the loop:
//   allocs  heap allocations per iteration
//   names   names made from text per iteration
//   items   operations per iteration (listeners, events, timers, objects), which the report divides by
class FOperationCounters
{
public:
	explicit FOperationCounters(int64 InItemsPerIteration = 1) : ItemsPerIteration(InItemsPerIteration) {}

	void Report(benchmark::State& State) const;

private:
	FAllocationScope Scope;
	int64 ItemsPerIteration;
};
