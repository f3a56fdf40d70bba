// Broadcasting a hand event to native listeners, against the same dispatch in entt's flat style,
// libsigc++ 3 and Boost.Signals2. Every listener is an object of its own doing the same work.
#include "BenchmarkContent.h"
#include "OperationCounters.h"
#include "WizardPawn.h"

#include <boost/signals2/signal.hpp>
#include <sigc++/sigc++.h>

#include <memory>
#include <vector>

namespace
{
	// The argument's name becomes part of the benchmark's name, as in
	// BM_Broadcast_Engine/Listeners:8, and the report looks its figures up by exactly that text.
	// All four families share these counts so that they can be compared size by size.
	void ListenerCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgName("Listeners")->Arg(1)->Arg(8)->Arg(64)->Arg(1024);
	}

	void BM_Broadcast_Engine(benchmark::State& State)
	{
		FBenchmarkWorld World;
		AWizardPawn* Pawn = World.Spawn<AWizardPawn>();
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			BenchmarkContent::BindListener(Pawn, TEXT("OnWandPickedUp"), NewObject<UBenchmarkListener>(World.Get()));
		}
		// One broadcast before the counters start keeps any first-call work out of the measured
		// figures; the peers below do the same.
		Pawn->EnableSpellCastingInput(0);
		// The listener count is passed as the number of items, which makes the reported time one
		// per listener and not per broadcast.
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			Pawn->EnableSpellCastingInput(0);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Broadcast_Engine)->Apply(ListenerCounts);

	// entt's sigh, reduced to what a publish does: a vector of function and instance pairs, each
	// function a trampoline into the instance's member.
	class FFlatSignal
	{
	public:
		// Keeps only the address of the instance, so the instance must outlive the signal and must
		// not move.
		template <auto Member, class T>
		void Connect(T& Instance)
		{
			Calls.push_back(FCall{&Trampoline<Member, T>, &Instance});
		}

		void Publish(int32 Value) const
		{
			for (const FCall& Call : Calls)
			{
				Call.Function(Call.Instance, Value);
			}
		}

	private:
		struct FCall
		{
			void (*Function)(void*, int32);
			void* Instance;
		};

		// The member is a template argument, so each member and type pair gets its own function
		// and the stored call needs just one plain function pointer. The cast is valid because
		// Connect pairs the trampoline with an instance of the same T.
		template <auto Member, class T>
		static void Trampoline(void* Instance, int32 Value)
		{
			(static_cast<T*>(Instance)->*Member)(Value);
		}

		std::vector<FCall> Calls;
	};

	// Each listener has its own heap allocation, so its address stays the same when the vector
	// grows or is returned.
	std::vector<std::unique_ptr<FPlainListener>> MakePlainListeners(int64 Count)
	{
		std::vector<std::unique_ptr<FPlainListener>> Listeners;
		for (int64 Index = 0; Index < Count; ++Index)
		{
			Listeners.push_back(std::make_unique<FPlainListener>());
		}
		return Listeners;
	}

	void BM_Broadcast_FlatDispatch(benchmark::State& State)
	{
		// Declared before the signal and so destroyed after it, which keeps the stored pointers
		// valid for the signal's whole life.
		const std::vector<std::unique_ptr<FPlainListener>> Listeners = MakePlainListeners(State.range(0));
		FFlatSignal Signal;
		for (const std::unique_ptr<FPlainListener>& Listener : Listeners)
		{
			Signal.Connect<&FPlainListener::HandleHand>(*Listener);
		}
		Signal.Publish(0);
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			Signal.Publish(0);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Broadcast_FlatDispatch)->Apply(ListenerCounts);

	void BM_Broadcast_SigC(benchmark::State& State)
	{
		const std::vector<std::unique_ptr<FPlainListener>> Listeners = MakePlainListeners(State.range(0));
		sigc::signal<void(int32)> Signal;
		for (const std::unique_ptr<FPlainListener>& Listener : Listeners)
		{
			Signal.connect(sigc::mem_fun(*Listener, &FPlainListener::HandleHand));
		}
		Signal.emit(0);
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			Signal.emit(0);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Broadcast_SigC)->Apply(ListenerCounts);

	void BM_Broadcast_Signals2(benchmark::State& State)
	{
		const std::vector<std::unique_ptr<FPlainListener>> Listeners = MakePlainListeners(State.range(0));
		boost::signals2::signal<void(int32)> Signal;
		for (const std::unique_ptr<FPlainListener>& Listener : Listeners)
		{
			FPlainListener* Target = Listener.get();
			// The pointer is captured by value, so the slot does not depend on the loop variable,
			// which is gone after each pass.
			Signal.connect([Target](int32 HandIndex) { Target->HandleHand(HandIndex); });
		}
		Signal(0);
		const FOperationCounters Counters(State.range(0));
		for (auto _ : State)
		{
			Signal(0);
		}
		Counters.Report(State);
	}
	BENCHMARK(BM_Broadcast_Signals2)->Apply(ListenerCounts);
}
