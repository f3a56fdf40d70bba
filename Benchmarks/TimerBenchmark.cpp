// Spells' lifetime timers set and expired, as ASpell::BeginPlay sets them, against a bare
// std::priority_queue of inline timer records doing the same; and a tick with nothing due.
#include "BenchmarkContent.h"
#include "OperationCounters.h"
#include "Spell.h"
#include "TimerManager.h"

#include <queue>
#include <vector>

namespace
{
	// One frame at 90 frames per second, about 0.0111 seconds.
	const float DeltaSeconds = 1.f / 90.f;

	void SpellCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgName("Spells")->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
	}

	// Lifetimes spread over a second and a half of frames, so that every tick expires some.
	float Lifetime(SIZE_T SpellIndex)
	{
		// Repeats after 125 spells: index 0 gives 0.25, index 124 gives 1.49, and index 125 gives
		// 0.25 again.
		return 0.25f + static_cast<float>(SpellIndex % 125) * 0.01f;
	}

	// Has to match the largest value that Lifetime returns, 0.25 + 1.24 = 1.49, because the
	// ticking loops run until they have passed it.
	const float LongestLifetime = 0.25f + 124 * 0.01f;

	std::vector<ASpell*> SpawnSpells(FBenchmarkWorld& World, int64 Count)
	{
		std::vector<ASpell*> Spells;
		Spells.reserve(static_cast<SIZE_T>(Count));
		for (int64 Index = 0; Index < Count; ++Index)
		{
			Spells.push_back(World.Spawn<ASpell>());
		}
		return Spells;
	}

	void BM_Timers_Engine(benchmark::State& State)
	{
		FBenchmarkWorld World;
		const std::vector<ASpell*> Spells = SpawnSpells(World, State.range(0));
		FTimerManager& TimerManager = World->GetTimerManager();
		auto SetAndExpire = [&]
		{
			for (SIZE_T Index = 0; Index < Spells.size(); ++Index)
			{
				FTimerHandle Handle;
				TimerManager.SetTimer(Handle, Spells[Index], &ASpell::DeactivateSpell, Lifetime(Index), false);
			}
			// Passed takes the values 0, 1/90 and so on up to 134/90 (1.489), so 135 ticks move
			// the clock on by 1.5 seconds, just past the longest lifetime of 1.49.
			for (float Passed = 0.f; Passed <= LongestLifetime; Passed += DeltaSeconds)
			{
				TimerManager.Tick(DeltaSeconds);
			}
			// One more tick leaves room for the rounding that builds up in the float sums, so that
			// the longest timers are past due.
			TimerManager.Tick(DeltaSeconds);
		};
		SetAndExpire();
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			SetAndExpire();
		}
		Counters.Report(State);
		// A timer left over would mean that the rounds did less work than they were timed for, so
		// the result is turned into an error.
		if (TimerManager.GetNumTimers() != 0)
		{
			State.SkipWithError("timers were left pending");
		}
	}
	BENCHMARK(BM_Timers_Engine)->Apply(SpellCounts);

	// The peer: records held inline in a binary heap, earliest expiry on top, and of equal expiries
	// the one set first; a record expires once the clock is strictly past it.
	class FPriorityQueueTimers
	{
	public:
		void SetTimer(ASpell* Spell, void (ASpell::*Method)(), float Rate)
		{
			// Stores an absolute expiry on the queue's own clock, so a tick moves one number
			// rather than updating each record. The growing order number settles ties.
			Queue.push(FRecord{Time + Rate, NextOrder++, Spell, Method});
		}

		void Tick(float Delta)
		{
			Time += Delta;
			while (!Queue.empty() && Time > Queue.top().ExpireTime)
			{
				// The record is copied out because pop ends the life of what top refers to. It is
				// popped before the call, so the method runs with the queue already consistent.
				const FRecord Record = Queue.top();
				Queue.pop();
				(Record.Spell->*Record.Method)();
			}
		}

		bool IsEmpty() const { return Queue.empty(); }

	private:
		struct FRecord
		{
			double ExpireTime;
			uint64 Order;
			ASpell* Spell;
			void (ASpell::*Method)();
		};
		struct FExpiresAfter
		{
			bool operator()(const FRecord& A, const FRecord& B) const
			{
				// The standard queue keeps its greatest element on top, so the order is reversed:
				// a later expiry ranks lower. With equal expiries, order 3 comes out before order
				// 5.
				return A.ExpireTime > B.ExpireTime || (A.ExpireTime == B.ExpireTime && A.Order > B.Order);
			}
		};

		std::priority_queue<FRecord, std::vector<FRecord>, FExpiresAfter> Queue;
		double Time = 0.0;
		uint64 NextOrder = 0;
	};

	void BM_Timers_PriorityQueue(benchmark::State& State)
	{
		FBenchmarkWorld World;
		const std::vector<ASpell*> Spells = SpawnSpells(World, State.range(0));
		FPriorityQueueTimers Timers;
		auto SetAndExpire = [&]
		{
			for (SIZE_T Index = 0; Index < Spells.size(); ++Index)
			{
				Timers.SetTimer(Spells[Index], &ASpell::DeactivateSpell, Lifetime(Index));
			}
			for (float Passed = 0.f; Passed <= LongestLifetime; Passed += DeltaSeconds)
			{
				Timers.Tick(DeltaSeconds);
			}
			Timers.Tick(DeltaSeconds);
		};
		SetAndExpire();
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			SetAndExpire();
		}
		Counters.Report(State);
		if (!Timers.IsEmpty())
		{
			State.SkipWithError("timers were left pending");
		}
	}
	BENCHMARK(BM_Timers_PriorityQueue)->Apply(SpellCounts);

	void BM_TimerTick_NothingDue(benchmark::State& State)
	{
		FTimerManager TimerManager;
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			FTimerHandle Handle;
			// A delay of a billion seconds is far beyond what ticks of 1/90 second add up to here,
			// so the callback does not come due.
			TimerManager.SetTimer(Handle, [] {}, 1.0e9f, false);
		}
		// An untimed tick first, so that whatever the first tick does with the new timers stays
		// out of the measurement.
		TimerManager.Tick(DeltaSeconds);
		const FOperationCounters Counters;
		for (auto _ : State)
		{
			TimerManager.Tick(DeltaSeconds);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_TimerTick_NothingDue)->ArgName("Timers")->Arg(1000)->Arg(100000)->Arg(1000000);
}
