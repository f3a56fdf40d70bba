/*
 * Raises the pawn's OnWandPickedUp delegate with twelve listeners bound and checks who is called,
 * in what order and with which hand. The fixture binds L0 to L11, EnableSpellCastingInput
 * broadcasts its argument to them, and FBlueprintProbe records each handler call. Calls() then
 * turns the records into text such as "L0(4)" for comparison.
 */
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
