// Spawning and destroying the pawn (itself and eight components) and a spell, collecting them, and a
// collection's cost by the objects it visits.
#include "BenchmarkContent.h"
#include "OperationCounters.h"
#include "Spell.h"
#include "UObject/UObjectArray.h"
#include "WizardPawn.h"

namespace
{
	const int64 ObjectsPerPawn = 9;
	const int64 ObjectsPerSpell = 1;

	// Spawns, destroys and collects one actor of the class per iteration.
	template <class T>
	void BM_Objects_Lifecycle(benchmark::State& State)
	{
		FBenchmarkWorld World;
		auto Lifecycle = [&]
		{
			World->DestroyActor(World.Spawn<T>());
			CollectGarbage();
		};
		Lifecycle();
		const int32 LiveBefore = GUObjectArray.CountLiveObjects();
		World->DestroyActor(World.Spawn<T>());
		const int64 ObjectsMade = GUObjectArray.CountLiveObjects() - LiveBefore;
		CollectGarbage();
		const FOperationCounters Counters;
		for (auto _ : State)
		{
			Lifecycle();
		}
		Counters.Report(State);
		State.counters["objects"] = benchmark::Counter(static_cast<double>(ObjectsMade));
	}
	BENCHMARK_TEMPLATE(BM_Objects_Lifecycle, AWizardPawn);
	BENCHMARK_TEMPLATE(BM_Objects_Lifecycle, ASpell);

	void LiveObjectCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgName("Live");
		for (int64 Count = 1; Count <= 100000; Count *= 10)
		{
			Benchmark->Arg(Count);
		}
	}

	void SpawnLiveSpells(FBenchmarkWorld& World, int64 Count)
	{
		for (int64 Index = 0; Index < Count; ++Index)
		{
			World.Spawn<ASpell>();
		}
	}

	// A pawn and a spell spawned and destroyed beside the live objects; the destroyed ones are collected
	// outside the timing, every so many iterations.
	void BM_Objects_SpawnDestroy(benchmark::State& State)
	{
		FBenchmarkWorld World;
		SpawnLiveSpells(World, State.range(0));
		auto SpawnAndDestroy = [&]
		{
			World->DestroyActor(World.Spawn<AWizardPawn>());
			World->DestroyActor(World.Spawn<ASpell>());
		};
		SpawnAndDestroy();
		CollectGarbage();
		const FOperationCounters Counters(ObjectsPerPawn + ObjectsPerSpell);
		int64 SinceCollection = 0;
		for (auto _ : State)
		{
			SpawnAndDestroy();
			if (++SinceCollection == 1024)
			{
				State.PauseTiming();
				CollectGarbage();
				SinceCollection = 0;
				State.ResumeTiming();
			}
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Objects_SpawnDestroy)->Apply(LiveObjectCounts);

	// A collection that finds nothing to free: it marks and visits every live object.
	void BM_Objects_Collect(benchmark::State& State)
	{
		FBenchmarkWorld World;
		SpawnLiveSpells(World, State.range(0));
		CollectGarbage();
		const FOperationCounters Counters(GUObjectArray.CountLiveObjects());
		for (auto _ : State)
		{
			CollectGarbage();
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Objects_Collect)->Apply(LiveObjectCounts);
}
