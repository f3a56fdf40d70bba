#include "BlueprintProbe.h"
#include "Reflection.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

// The broadcast walks a copy of its list; lists longer than the copy's inline part take storage of their
// own for each depth of nested broadcasts. These are the rules of ScriptDelegates.h on such lists.
namespace
{
	UClass* ListenerClass()
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_LongListListener"));
			Builder.AddFunction(FName(TEXT("HandleWand")), {TEXT("HandIndexOfWand")}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return Class;
	}

	class LongListBroadcast : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			FWorldTest::SetUp();
			Pawn = Spawn<AWizardPawn>();
			for (int32 Index = 0; Index < 12; ++Index)
			{
				UObject* Listener = NewObject<UObject>(World, ListenerClass(), FName(*FString::Printf(TEXT("L%d"), Index)));
				// The binding alone does not keep a listener alive, so each one is rooted. A test
				// makes a single listener go by unrooting just that one.
				Listener->AddToRoot();
				BindListener(Pawn, TEXT("OnWandPickedUp"), Listener, TEXT("HandleWand"));
				Listeners.push_back(Listener);
			}
		}

		void TearDown() override
		{
			for (UObject* Listener : Listeners)
			{
				Listener->RemoveFromRoot();
			}
			FWorldTest::TearDown();
		}

		static std::string Call(const char* Listener, int32 Hand)
		{
			return std::string(Listener) + "(" + std::to_string(Hand) + ")";
		}

		static std::vector<std::string> Calls()
		{
			std::vector<std::string> Result;
			for (const FObservation& Observation : FBlueprintProbe::Observations)
			{
				// Keeps what follows the first '=' of the recorded parameters. Text without '=' is
				// kept whole, since npos + 1 wraps to 0.
				Result.push_back(Observation.Object + "(" + Observation.Parameters.substr(Observation.Parameters.find('=') + 1) + ")");
			}
			return Result;
		}

		AWizardPawn* Pawn = nullptr;
		std::vector<UObject*> Listeners;
	};
}

// The nested broadcast walks a copy of its own while the outer one's copy stays as it was.
TEST_F(LongListBroadcast, ANestedBroadcastOfALongListRunsWithinTheOuterOneAndLeavesItsCopyIntact)
{
	bool bRaisedAgain = false;
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		// The flag is set before raising again. Otherwise each handler of the inner broadcast
		// would start another one without end.
		if (!bRaisedAgain)
		{
			bRaisedAgain = true;
			Pawn->EnableSpellCastingInput(5);
		}
	};

	Pawn->EnableSpellCastingInput(4);

	// L0 hears 4 and raises 5, which reaches all twelve before L1 hears 4, so 24 calls are
	// expected.
	std::vector<std::string> Expected{Call("L0", 4)};
	for (int32 Index = 0; Index < 12; ++Index)
	{
		Expected.push_back(Call(("L" + std::to_string(Index)).c_str(), 5));
	}
	for (int32 Index = 1; Index < 12; ++Index)
	{
		Expected.push_back(Call(("L" + std::to_string(Index)).c_str(), 4));
	}
	EXPECT_EQ(Calls(), Expected);
}

TEST_F(LongListBroadcast, AGoneListenerIsSwappedOutOfALongList)
{
	Listeners[3]->RemoveFromRoot();
	// TearDown unroots whatever is still in Listeners, so the object about to be collected has to
	// leave the list first.
	Listeners.erase(Listeners.begin() + 3);
	CollectGarbage();

	Pawn->EnableSpellCastingInput(1);
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 11);
	// Drops the calls of the first broadcast, so that the order below is that of the second alone.
	FBlueprintProbe::Observations.clear();
	Pawn->EnableSpellCastingInput(1);

	// The last listener, L11, fills the place of L3: removal does not keep the order of binding.
	EXPECT_THAT(Calls(), testing::ElementsAre(Call("L0", 1), Call("L1", 1), Call("L2", 1), Call("L11", 1), Call("L4", 1), Call("L5", 1),
							 Call("L6", 1), Call("L7", 1), Call("L8", 1), Call("L9", 1), Call("L10", 1)));
}

// A binding keeps the function that its last broadcast found for the listener's class. These are the
// changes after which it must look the name up again, or not use what it kept at all.
namespace
{
	UClass* TwoFunctionListenerClass()
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_LookupListener"));
			Builder.AddFunction(FName(TEXT("HandleWand")), {TEXT("HandIndexOfWand")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(TEXT("HandleDrop")), {}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return Class;
	}

	class BroadcastLookup : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			FWorldTest::SetUp();
			Pawn = Spawn<AWizardPawn>();
		}

		void TearDown() override
		{
			for (const FWeakObjectPtr& Listener : Rooted)
			{
				if (UObject* Live = Listener.Get(true))
				{
					Live->RemoveFromRoot();
				}
			}
			FWorldTest::TearDown();
		}

		UObject* NewListener(UClass* Class, const TCHAR* Name)
		{
			UObject* Listener = NewObject<UObject>(World, Class, FName(Name));
			Listener->AddToRoot();
			Rooted.Add(Listener);
			return Listener;
		}

		std::vector<std::string> Calls() const
		{
			std::vector<std::string> Result;
			for (const FObservation& Observation : FBlueprintProbe::Observations)
			{
				Result.push_back(Observation.Object + "." + Observation.Function);
			}
			return Result;
		}

		AWizardPawn* Pawn = nullptr;
		TArray<FWeakObjectPtr> Rooted;
	};

	struct FLateFunctionCase
	{
		const char* Name;
		// Whether the function comes to the listener's base class rather than to its own.
		bool bInBase;
	};

	class BroadcastLookupLateFunction : public BroadcastLookup, public testing::WithParamInterface<FLateFunctionCase>
	{
	};
}

// The first raise finds no function and keeps the binding; the function then comes to a class of the
// listener's chain, and the next raise calls it.
TEST_P(BroadcastLookupLateFunction, AFunctionAddedAfterARaiseIsCalledByTheNext)
{
	const FString Prefix = FString(TEXT("BP_Late")) + FString(GetParam().Name);
	FBlueprintClassBuilder Base(UObject::StaticClass(), *(Prefix + TEXT("Base")));
	Base.Finish();
	FBlueprintClassBuilder Own(Base.GetClass(), *(Prefix + TEXT("Listener")));
	UObject* Listener = NewListener(Own.Finish(), TEXT("Late"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), Listener, TEXT("HandleLate"));

	Pawn->EnableSpellCastingInput(1);
	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 1);

	(GetParam().bInBase ? Base : Own).AddFunction(FName(TEXT("HandleLate")), {TEXT("HandIndexOfWand")}, FBlueprintProbe::ObserveBody());
	Pawn->EnableSpellCastingInput(1);

	EXPECT_THAT(FBlueprintProbe::Observations, testing::ElementsAre(FObservation{"Late", "HandleLate", "HandIndexOfWand=1"}));
}

INSTANTIATE_TEST_SUITE_P(ToTheListenersClassOrItsBase, BroadcastLookupLateFunction,
	testing::Values(FLateFunctionCase{"Own", false}, FLateFunctionCase{"Base", true}),
	[](const testing::TestParamInfo<FLateFunctionCase>& Info) { return std::string(Info.param.Name); });

// The new object in the gone listener's slot has another serial: the binding names nothing live, and
// what it kept for the old listener's class is never used for the new object of that class.
TEST_F(BroadcastLookup, AListenerWhoseSlotANewObjectTookIsRemovedUncalled)
{
	UObject* Gone = NewListener(TwoFunctionListenerClass(), TEXT("Gone"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), Gone, TEXT("HandleWand"));
	Pawn->EnableSpellCastingInput(0);
	const uint32 Slot = Gone->GetUniqueID();
	Gone->RemoveFromRoot();
	CollectGarbage();

	UObject* Successor = NewListener(TwoFunctionListenerClass(), TEXT("Successor"));
	ASSERT_EQ(Successor->GetUniqueID(), Slot);
	FBlueprintProbe::Observations.clear();
	Pawn->EnableSpellCastingInput(0);

	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 0);
}

// A binding taken from a list after a raise and bound to a listener of another class, which lacks the
// function: what it kept for the first listener's class is not used for the second's.
TEST_F(BroadcastLookup, ABindingReboundToAListenerOfAnotherClassLooksItsFunctionUpThere)
{
	UObject* First = NewListener(TwoFunctionListenerClass(), TEXT("First"));
	UObject* Second = NewListener(MakeObservingBlueprint(UObject::StaticClass(), TEXT("BP_ReboundListener"), {}), TEXT("Second"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), First, TEXT("HandleWand"));
	Pawn->EnableSpellCastingInput(0);
	FScriptDelegate Copied = GetEventProperty(Pawn, TEXT("OnWandPickedUp"))->GetMulticastDelegate(Pawn)->GetInvocationList()[0];
	UnbindListener(Pawn, TEXT("OnWandPickedUp"), First, TEXT("HandleWand"));

	Copied.BindUFunction(Second, FName(TEXT("HandleWand")));
	GetEventProperty(Pawn, TEXT("OnWandPickedUp"))->AddDelegate(Copied, Pawn);
	FBlueprintProbe::Observations.clear();
	Pawn->EnableSpellCastingInput(0);

	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
	EXPECT_EQ(NumListeners(Pawn, TEXT("OnWandPickedUp")), 1);
}

// P's call unbinds the binding after it, so the list's second place holds another binding by the time
// the copy's second binding finds its function: what it found stays with it.
TEST_F(BroadcastLookup, AListChangedDuringItsBroadcastKeepsEachBindingsOwnFunction)
{
	UObject* P = NewListener(TwoFunctionListenerClass(), TEXT("P"));
	UObject* O = NewListener(TwoFunctionListenerClass(), TEXT("O"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), P, TEXT("HandleWand"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), O, TEXT("HandleWand"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), O, TEXT("HandleDrop"));
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		if (Listener == P && NumListeners(Pawn, TEXT("OnWandPickedUp")) == 3)
		{
			UnbindListener(Pawn, TEXT("OnWandPickedUp"), O, TEXT("HandleWand"));
		}
	};

	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(Calls(), testing::ElementsAre("P.HandleWand", "O.HandleWand", "O.HandleDrop"));

	FBlueprintProbe::Observations.clear();
	Pawn->EnableSpellCastingInput(0);
	Pawn->EnableSpellCastingInput(0);
	EXPECT_THAT(Calls(), testing::ElementsAre("P.HandleWand", "O.HandleDrop", "P.HandleWand", "O.HandleDrop"));
}

// Both walks had begun when the inner one's listener unbound Q, so both still call Q, and R after it;
// the next raise walks the list as it is after the change.
TEST_F(BroadcastLookup, AChangeDuringANestedBroadcastLeavesBothWalksTheirBindings)
{
	UObject* P = NewListener(TwoFunctionListenerClass(), TEXT("P"));
	UObject* Q = NewListener(TwoFunctionListenerClass(), TEXT("Q"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), P, TEXT("HandleWand"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), Q, TEXT("HandleWand"));
	BindListener(Pawn, TEXT("OnWandPickedUp"), NewListener(TwoFunctionListenerClass(), TEXT("R")), TEXT("HandleWand"));
	FBlueprintProbe::OnObserve = [&](UObject* Listener)
	{
		const std::string& Parameters = FBlueprintProbe::Observations.back().Parameters;
		if (Listener == P && Parameters == "HandIndexOfWand=4")
		{
			Pawn->EnableSpellCastingInput(5);
		}
		else if (Listener == P && Parameters == "HandIndexOfWand=5")
		{
			UnbindListener(Pawn, TEXT("OnWandPickedUp"), Q, TEXT("HandleWand"));
		}
	};

	Pawn->EnableSpellCastingInput(4);
	Pawn->EnableSpellCastingInput(6);

	std::vector<std::string> Raised;
	for (const FObservation& Observation : FBlueprintProbe::Observations)
	{
		Raised.push_back(Observation.Object + "(" + Observation.Parameters.substr(Observation.Parameters.find('=') + 1) + ")");
	}
	EXPECT_THAT(Raised, testing::ElementsAre("P(4)", "P(5)", "Q(5)", "R(5)", "Q(4)", "R(4)", "P(6)", "R(6)"));
}
