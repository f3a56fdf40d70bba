/*
 * Turns the counts gathered by the allocation scope into reported counters: allocations and names
 * are averaged over the iterations, while the item count is given as it stands.
 */
#include "OperationCounters.h"

void FOperationCounters::Report(benchmark::State& State) const
{
	const double Allocations = static_cast<double>(Scope.Allocations());
	const double Names = static_cast<double>(Scope.NamesMadeFromText());
	State.counters["allocs"] = benchmark::Counter(Allocations, benchmark::Counter::kAvgIterations);
	State.counters["names"] = benchmark::Counter(Names, benchmark::Counter::kAvgIterations);
	State.counters["items"] = benchmark::Counter(static_cast<double>(ItemsPerIteration));
	State.SetItemsProcessed(State.iterations() * ItemsPerIteration);
}
