#include "BlueprintProbe.h"
#include "Reflection.h"
#include "UObject/ScriptBuilder.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
	// The parameter block handed to ProcessEvent as raw memory. Its layout must match the
	// function's parameters, here one int32 at the start.
	struct WizardPawn_eventEnableSpellCastingInput_Parms
	{
		int32 InHandIndex;
	};

	// Content's listeners: a Blueprint object whose functions report what they receive.
	UClass* ListenerClass()
	{
		// Built on the first call and kept in a static, so all tests share one listener class.
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_HandListener"));
			Builder.AddFunction(FName(TEXT("HandleWand")), {TEXT("HandIndexOfWand")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(TEXT("HandleDrop")), {}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return Class;
	}

	class HandEvents : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			// Has to come first, since the spawn below needs the fixture's world.
			FWorldTest::SetUp();
			Pawn = Spawn<AWizardPawn>();
		}

		UObject* NewListener(const TCHAR* Name)
		{
			// The listener is not rooted here. A caller that wants it to outlive a collection adds
			// it to the root itself.
			UObject* Listener = NewObject<UObject>(World, ListenerClass(), FName(Name));
			Listeners.Add(Listener);
			return Listener;
		}

		// Listeners that content keeps alive, as a level keeps its actors.
		UObject* BindWandListener(const TCHAR* Name)
		{
			UObject* Listener = NewListener(Name);
			Listener->AddToRoot();
			BindListener(Pawn, TEXT("OnWandPickedUp"), Listener, TEXT("HandleWand"));
			return Listener;
		}

		void TearDown() override
		{
			for (const FWeakObjectPtr& Listener : Listeners)
			{
				// Passing true also returns objects that are pending destruction, so a listener
				// that a test marked but did not collect is still unrooted. Collected ones give
				// null and are skipped.
				if (UObject* Live = Listener.Get(true))
				{
					Live->RemoveFromRoot();
				}
			}
			FWorldTest::TearDown();
		}

		std::vector<std::string> ListenersCalled() const
		{
			// Object names in call order, with repeats, so tests can compare whole sequences.
			std::vector<std::string> Names;
			for (const FObservation& Observation : FBlueprintProbe::Observations)
			{
				Names.push_back(Observation.Object);
			}
			return Names;
		}

		AWizardPawn* Pawn = nullptr;
		// Weakly: a test may have let a listener be collected.
		TArray<FWeakObjectPtr> Listeners;
	};
}

TEST_F(HandEvents, RaisingEventsWithoutListenersDoesNothing)
{
	Pawn->EnableSpellCastingInput(0);
	Pawn->DisableSpellCastingInput();

	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
}

class HandEventsHandValue : public HandEvents, public testing::WithParamInterface<int32>
{
};

TEST_P(HandEventsHandValue, PickingUpAWandPassesTheHandUnchanged)
{
	BindWandListener(TEXT("Listener"));

	Pawn->EnableSpellCastingInput(GetParam());

	EXPECT_THAT(FBlueprintProbe::Observations,
		ElementsAre(FObservation{"Listener", "HandleWand", "HandIndexOfWand=" + std::to_string(GetParam())}));
}

// 7 and -1 name no hand of the enum, which shows that the value is passed on without a range
// check.
INSTANTIATE_TEST_SUITE_P(AnyInteger, HandEventsHandValue, testing::Values(0, 1, 2, 7, -1));

TEST_F(HandEvents, WandEventsArePairedWithNothing)
{
	BindWandListener(TEXT("Listener"));
	UObject* DropListener = NewListener(TEXT("DropListener"));
	DropListener->AddToRoot();
	BindListener(Pawn, TEXT("OnWandDropped"), DropListener, TEXT("HandleDrop"));

	// Drops with nothing picked up, then picks up twice without a drop. Each call must still raise
	// its own event once, in this order.
	Pawn->DisableSpellCastingInput();
	Pawn->EnableSpellCastingInput(1);
	Pawn->EnableSpellCastingInput(0);

	EXPECT_THAT(FBlueprintProbe::Observations, ElementsAre(FObservation{"DropListener", "HandleDrop", ""}, FObservation{"Listener", "HandleWand", "HandIndexOfWand=1"},
												  FObservation{"Listener", "HandleWand", "HandIndexOfWand=0"}));
}

TEST_F(HandEvents, ListenersRunInBindingOrder)
{
	BindWandListener(TEXT("P"));
	BindWandListener(TEXT("Q"));
	BindWandListener(TEXT("R"));

	Pawn->EnableSpellCastingInput(0);

	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "Q", "R"));
}

TEST_F(HandEvents, AListenerBoundDuringARaiseIsFirstCalledByTheNext)
{
	BindWandListener(TEXT("P"));
	UObject* Late = NewListener(TEXT("Late"));
	Late->AddToRoot();
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		// The listener count keeps this to a single binding: on the second raise there are already
		// two, so Late is not bound again.
		if (Listener->GetName() == FString(TEXT("P")) && NumListeners(Pawn, TEXT("OnWandPickedUp")) == 1)
		{
			BindListener(Pawn, TEXT("OnWandPickedUp"), Late, TEXT("HandleWand"));
		}
	};

	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P"));

	Pawn->EnableSpellCastingInput(0);
	// The first raise contributed one P and the second adds P and Late.
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "P", "Late"));
}

TEST_F(HandEvents, AListenerRemovedDuringARaiseIsStillCalledByIt)
{
	BindWandListener(TEXT("P"));
	UObject* Q = BindWandListener(TEXT("Q"));
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		if (Listener->GetName() == FString(TEXT("P")))
		{
			// P runs before Q, so Q is unbound while its own call is still to come. The hook also
			// runs on the second raise, when the binding is already gone.
			UnbindListener(Pawn, TEXT("OnWandPickedUp"), Q, TEXT("HandleWand"));
		}
	};

	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "Q"));

	Pawn->EnableSpellCastingInput(0);
	// The first raise gave P and Q; the second adds just P.
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "Q", "P"));
}

TEST_F(HandEvents, AGoneListenerIsSwappedOutOfTheList)
{
	BindWandListener(TEXT("P"));
	UObject* Q = BindWandListener(TEXT("Q"));
	BindWandListener(TEXT("R"));
	BindWandListener(TEXT("S"));
	// Without its root the listener is collected, and its binding stays in the list pointing at
	// nothing.
	Q->RemoveFromRoot();
	CollectGarbage();

	Pawn->EnableSpellCastingInput(0);
	// This raise still calls in the old order and cleans up the list: S moves into the slot of Q,
	// turning P, Q, R, S into P, S, R. The next raise shows the new order.
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "R", "S"));
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 3);

	// Cleared so that the order checked below belongs to the second raise alone.
	FBlueprintProbe::Observations.clear();
	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "S", "R"));
}

TEST_F(HandEvents, APendingDestructionListenerIsSkippedAndKeptUntilCollected)
{
	BindWandListener(TEXT("P"));
	UObject* Q = BindWandListener(TEXT("Q"));
	// Still rooted, so the object exists but counts as pending destruction. Its call is skipped
	// while its binding stays, which keeps the count at 2.
	Q->MarkPendingKill();

	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P"));
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 2);

	Q->RemoveFromRoot();
	CollectGarbage();
	// The binding is dropped by a raise, not by the collection itself, so the count is read after
	// this one.
	Pawn->EnableSpellCastingInput(0);
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 1);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "P"));
}

// A gone listener's binding is taken out as the first one equal to it, and a listener pending
// destruction is no more live than a gone one: K's binding goes, and G's moves into its place.
TEST_F(HandEvents, AGoneListenerTakesOutTheFirstBindingWhoseListenerIsNotLive)
{
	UObject* P = BindWandListener(TEXT("P"));
	UObject* K = BindWandListener(TEXT("K"));
	UObject* G = BindWandListener(TEXT("G"));
	G->RemoveFromRoot();
	CollectGarbage();
	K->MarkPendingKill();

	Pawn->EnableSpellCastingInput(0);

	EXPECT_THAT(ListenersCalled(), ElementsAre("P"));
	const FMulticastScriptDelegate::FInvocationList& List = GetEventProperty(Pawn, TEXT("OnWandPickedUp"))->GetMulticastDelegate(Pawn)->GetInvocationList();
	ASSERT_EQ(List.Num(), 2);
	EXPECT_EQ(List[0].GetUObject(), P);
	EXPECT_EQ(List[1].GetUObjectEvenIfUnreachable(), nullptr);
	K->ClearPendingKill();
	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(ListenersCalled(), ElementsAre("P", "P"));
}

TEST_F(HandEvents, AListenerMayRaiseTheEventAgainWithinARaise)
{
	BindWandListener(TEXT("P"));
	BindWandListener(TEXT("Q"));
	bool bRaisedAgain = false;
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		// The flag is set before the nested raise; otherwise every call would raise again without
		// end.
		if (!bRaisedAgain)
		{
			bRaisedAgain = true;
			Pawn->EnableSpellCastingInput(5);
		}
	};

	Pawn->EnableSpellCastingInput(4);

	// P receives 4 and raises 5 from within that call, so P and Q both get 5 before the outer
	// raise goes on to Q with 4.
	EXPECT_THAT(FBlueprintProbe::Observations,
		ElementsAre(FObservation{"P", "HandleWand", "HandIndexOfWand=4"}, FObservation{"P", "HandleWand", "HandIndexOfWand=5"},
			FObservation{"Q", "HandleWand", "HandIndexOfWand=5"}, FObservation{"Q", "HandleWand", "HandIndexOfWand=4"}));
}

TEST_F(HandEvents, ABlueprintCallAndACallByNameBothPickUpTheWand)
{
	BindWandListener(TEXT("Listener"));
	UFunction* Enable = AWizardPawn::StaticClass()->FindFunctionByName(FName(TEXT("EnableSpellCastingInput")));
	FBlueprintClassBuilder Builder(AWizardPawn::StaticClass(), TEXT("BP_WandPawn"));
	// The script calls the native function directly with the constant 1, the way a compiled graph
	// would.
	Builder.AddFunction(FName(TEXT("PickUpWithRightHand")), {}, FScriptBuilder().FinalFunction(Enable).IntConst(1).EndFunctionParms().Build());
	AWizardPawn* BlueprintPawn = Spawn<AWizardPawn>(Builder.Finish());
	// Listeners[0] is the listener bound above, so one object now listens to both pawns and
	// records both calls.
	BindListener(BlueprintPawn, TEXT("OnWandPickedUp"), Listeners[0].Get(), TEXT("HandleWand"));

	BlueprintPawn->ProcessEvent(BlueprintPawn->FindFunctionChecked(FName(TEXT("PickUpWithRightHand"))), nullptr);
	WizardPawn_eventEnableSpellCastingInput_Parms Parms{1};
	Pawn->ProcessEvent(Pawn->FindFunctionChecked(FName(TEXT("EnableSpellCastingInput"))), &Parms);

	EXPECT_THAT(FBlueprintProbe::Observations,
		ElementsAre(FObservation{"Listener", "HandleWand", "HandIndexOfWand=1"}, FObservation{"Listener", "HandleWand", "HandIndexOfWand=1"}));
}

TEST_F(HandEvents, DisablingByNameDropsTheWand)
{
	UObject* DropListener = NewListener(TEXT("DropListener"));
	DropListener->AddToRoot();
	BindListener(Pawn, TEXT("OnWandDropped"), DropListener, TEXT("HandleDrop"));

	// The function takes no parameters, so a null block is passed.
	Pawn->ProcessEvent(Pawn->FindFunctionChecked(FName(TEXT("DisableSpellCastingInput"))), nullptr);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("HandleDrop"));
}
