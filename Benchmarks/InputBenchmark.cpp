// A key press and its release through the player's input, the pawn's bindings and handlers, and the
// broadcasts of the gesture events to one listener; BM_Broadcast_Engine/Listeners:1 is the broadcast alone.
#include "BenchmarkContent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "OperationCounters.h"
#include "WizardPawn.h"

namespace
{
	// Maps the left gesture to its trigger, as the sample project's input settings do.
	const FKey& GestureKey()
	{
		static const FKey Key = []
		{
			FInputActionKeyMapping Mapping;
			Mapping.ActionName = FName(TEXT("SpellGestureLeft"));
			Mapping.Key = EKeys::MotionController_Left_Trigger;
			UInputSettings::GetInputSettings()->AddActionMapping(Mapping);
			return Mapping.Key;
		}();
		return Key;
	}

	void BM_Input_KeyToListener(benchmark::State& State)
	{
		const FKey& Key = GestureKey();
		FBenchmarkWorld World;
		APlayerController* Controller = World.Spawn<APlayerController>();
		AWizardPawn* Pawn = World.Spawn<AWizardPawn>();
		UBenchmarkListener* Listener = NewObject<UBenchmarkListener>(World.Get());
		BenchmarkContent::BindListener(Pawn, TEXT("OnBeginSpellGesture"), Listener);
		BenchmarkContent::BindListener(Pawn, TEXT("OnEndSpellGesture"), Listener);
		Controller->Possess(Pawn);
		const float DeltaSeconds = 1.f / 90.f;
		auto PressAndRelease = [&]
		{
			Controller->InputKey(Key, IE_Pressed);
			Controller->ProcessPlayerInput(DeltaSeconds, false);
			Controller->InputKey(Key, IE_Released);
			Controller->ProcessPlayerInput(DeltaSeconds, false);
		};
		PressAndRelease();
		const int64 ReceivedBefore = Listener->Received;
		const FOperationCounters Counters(2);
		for (auto _ : State)
		{
			PressAndRelease();
		}
		Counters.Report(State);
		if (Listener->Received - ReceivedBefore != 2 * State.iterations())
		{
			State.SkipWithError("the listener did not hear every press and release");
		}
	}
	BENCHMARK(BM_Input_KeyToListener);
}
