// Raising a Blueprint event by its name made in advance: the grab events and DeactivateSpell, with no
// implementation and with a one-statement Blueprint one, against a hash look-up and an indirect call.
#include "BenchmarkContent.h"
#include "OperationCounters.h"
#include "Spell.h"
#include "WizardPawn.h"

#include <unordered_map>

namespace
{
	// The grab events are protected: the pawn's input handlers raise them, and so does this benchmark,
	// through the same member.
	struct FGrabEventAccess : AWizardPawn
	{
		using AWizardPawn::GrabLeftPressed;
	};
	void (AWizardPawn::*const RaiseGrabLeftPressed)() = &FGrabEventAccess::GrabLeftPressed;

	void BM_RaiseGrabEvent(benchmark::State& State, UClass* (*PawnClass)())
	{
		FBenchmarkWorld World;
		AWizardPawn* Pawn = World.Spawn<AWizardPawn>(PawnClass());
		(Pawn->*RaiseGrabLeftPressed)();
		const FOperationCounters Counters;
		for (auto _ : State)
		{
			(Pawn->*RaiseGrabLeftPressed)();
		}
		Counters.Report(State);
	}
	BENCHMARK_CAPTURE(BM_RaiseGrabEvent, NoImplementation, &AWizardPawn::StaticClass);
	BENCHMARK_CAPTURE(BM_RaiseGrabEvent, Blueprint, &BenchmarkContent::GrabbingPawnClass);

	void BM_RaiseDeactivateSpell(benchmark::State& State, UClass* (*SpellClass)())
	{
		FBenchmarkWorld World;
		ASpell* Spell = World.Spawn<ASpell>(SpellClass());
		Spell->DeactivateSpell();
		const FOperationCounters Counters;
		for (auto _ : State)
		{
			Spell->DeactivateSpell();
		}
		Counters.Report(State);
	}
	BENCHMARK_CAPTURE(BM_RaiseDeactivateSpell, NativeDefault, &ASpell::StaticClass);
	BENCHMARK_CAPTURE(BM_RaiseDeactivateSpell, Blueprint, &BenchmarkContent::DeactivatingSpellClass);

	[[gnu::noinline]] void DoNothing(void* Object)
	{
		benchmark::DoNotOptimize(Object);
	}

	// The baseline: a map from the names' numbers of the pawn's functions, one look-up and a call
	// through what it finds.
	void BM_RaiseBaseline_UnorderedMapCall(benchmark::State& State)
	{
		std::unordered_map<uint32_t, void (*)(void*)> Functions;
		for (const TPair<FName, UFunction*>& Entry : AWizardPawn::StaticClass()->GetFunctionMap())
		{
			Functions.emplace(Entry.Key.GetComparisonIndex(), &DoNothing);
		}
		uint32_t Key = FName(TEXT("GrabLeftPressed")).GetComparisonIndex();
		FPlainListener Object;
		const FOperationCounters Counters;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Key);
			Functions.find(Key)->second(&Object);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_RaiseBaseline_UnorderedMapCall);
}
