/*
 * Checks that the pawn's four grab events reach a Blueprint implementation when there is one and
 * otherwise do nothing. FGrabEvents gives the tests access to the protected events, and the probe
 * records which implementation ran on which pawn. Further tests cover inheritance between
 * Blueprints, the cost of a raise and the strict lookup of a missing function. The cost test uses
 * its own native counter in place of the probe.
 */
#include "AllocationCounter.h"
#include "BlueprintProbe.h"
#include "LogCapture.h"
#include "UObject/ScriptBuilder.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
	// Raises the pawn's protected grab events the way its input handlers do.
	struct FGrabEvents : AWizardPawn
	{
		static void Raise(AWizardPawn* Pawn, void (AWizardPawn::*Event)()) { (Pawn->*Event)(); }
		// A derived class may name a protected member through itself, and the resulting pointer
		// has the type of the base. It can therefore be applied to any AWizardPawn without a cast,
		// and no FGrabEvents object is ever made.
		static constexpr void (AWizardPawn::*LeftPressed)() = &FGrabEvents::GrabLeftPressed;
		static constexpr void (AWizardPawn::*LeftReleased)() = &FGrabEvents::GrabLeftReleased;
		static constexpr void (AWizardPawn::*RightPressed)() = &FGrabEvents::GrabRightPressed;
		static constexpr void (AWizardPawn::*RightReleased)() = &FGrabEvents::GrabRightReleased;

		static void RaiseAll(AWizardPawn* Pawn)
		{
			for (void (AWizardPawn::*Event)() : {LeftPressed, LeftReleased, RightPressed, RightReleased})
			{
				Raise(Pawn, Event);
			}
		}
	};

	int32 GNativeCounterCalls = 0;
	// Serves as the body of a native function called from script. It takes no parameters, but
	// P_FINISH must still step over the end-of-parameters mark in the calling script.
	DEFINE_FUNCTION(ExecCountCall)
	{
		P_FINISH;
		++GNativeCounterCalls;
	}

	class GrabEvents : public FWorldTest
	{
	};
}

TEST_F(GrabEvents, OnTheNativePawnEachRaiseRunsNothingAndSaysNothing)
{
	AWizardPawn* Pawn = Spawn<AWizardPawn>();
	FLogCapture Log;

	FGrabEvents::RaiseAll(Pawn);

	EXPECT_TRUE(Log.Lines.empty());
	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
}

TEST_F(GrabEvents, ABlueprintThatImplementsOneEventRunsOnlyThatOne)
{
	AWizardPawn* Pawn = Spawn<AWizardPawn>(MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_LeftGrabber"), {TEXT("GrabLeftPressed")}));

	FGrabEvents::RaiseAll(Pawn);
	// RaiseAll fires the left press once among its four events and this adds a second, so exactly
	// two calls are expected.
	FGrabEvents::Raise(Pawn, FGrabEvents::LeftPressed);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("GrabLeftPressed", "GrabLeftPressed"));
}

TEST_F(GrabEvents, TheImplementationNearestToTheActualClassRuns)
{
	// Three levels: the base implements the event, one child adds nothing and the other overrides
	// it. The child without an override must run the base's version.
	UClass* Intermediate = MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_GrabBase"), {TEXT("GrabRightPressed")});
	UClass* Inheriting = MakeObservingBlueprint(Intermediate, TEXT("BP_GrabInheriting"), {});
	FBlueprintClassBuilder OwnBuilder(Intermediate, TEXT("BP_GrabOwn"));
	OwnBuilder.Override(FName(TEXT("GrabRightPressed")), FScriptBuilder().CallMath(FBlueprintProbe::ObserveFunction()).EndFunctionParms().Build());
	UClass* Own = OwnBuilder.Finish();
	AWizardPawn* InheritingPawn = Spawn<AWizardPawn>(Inheriting);
	AWizardPawn* OwnPawn = Spawn<AWizardPawn>(Own);

	FGrabEvents::Raise(InheritingPawn, FGrabEvents::RightPressed);
	FGrabEvents::Raise(OwnPawn, FGrabEvents::RightPressed);

	ASSERT_EQ(FBlueprintProbe::Observations.size(), 2u);
	EXPECT_EQ(FBlueprintProbe::Observations[0].Object, InheritingPawn->GetName().ToUtf8());
	EXPECT_EQ(FBlueprintProbe::Observations[1].Object, OwnPawn->GetName().ToUtf8());
	// The outer of a function is the class that owns it, which tells the inherited implementation
	// from the overriding one. The observations alone name just the pawn.
	EXPECT_EQ(InheritingPawn->FindFunction(FName(TEXT("GrabRightPressed")))->GetOuter(), Intermediate);
	EXPECT_EQ(OwnPawn->FindFunction(FName(TEXT("GrabRightPressed")))->GetOuter(), Own);
}

TEST_F(GrabEvents, ARaiseNeitherAllocatesNorMakesNames)
{
	FBlueprintClassBuilder Library(UObject::StaticClass(), TEXT("GrabCounterLibrary"));
	UFunction* CountCall = Library.AddNativeFunction(FName(TEXT("CountCall")), &ExecCountCall);
	Library.Finish();
	FBlueprintClassBuilder Builder(AWizardPawn::StaticClass(), TEXT("BP_CountingGrabber"));
	// Calls the counter, not the probe: the probe stores text for every call, and that could
	// allocate inside the measured scope.
	Builder.Override(FName(TEXT("GrabLeftPressed")), FScriptBuilder().CallMath(CountCall).EndFunctionParms().Build());
	AWizardPawn* NativePawn = Spawn<AWizardPawn>();
	AWizardPawn* BlueprintPawn = Spawn<AWizardPawn>(Builder.Finish());
	// Raises everything once beforehand so that first-use work falls outside the measurement; the
	// counter is then reset to drop this round.
	FGrabEvents::RaiseAll(NativePawn);
	FGrabEvents::RaiseAll(BlueprintPawn);
	GNativeCounterCalls = 0;

	const FAllocationScope Scope;
	for (int32 Round = 0; Round < 10; ++Round)
	{
		FGrabEvents::RaiseAll(NativePawn);
		FGrabEvents::RaiseAll(BlueprintPawn);
	}

	EXPECT_EQ(Scope.Allocations(), 0u);
	EXPECT_EQ(Scope.NamesMadeFromText(), 0u);
	// Each round raises four events on the Blueprint pawn but only the left press is implemented,
	// so ten rounds give 10. The native pawn adds nothing.
	EXPECT_EQ(GNativeCounterCalls, 10);
}

TEST_F(GrabEvents, TheStrictLookUpOfAnUnknownNameEndsTheProgram)
{
	AWizardPawn* Pawn = Spawn<AWizardPawn>();
	// Built from the spawned pawn because its full name is part of the message. The death test
	// treats the text as a regular expression, so a dot in the name matches any character.
	const std::string Expected = "Failed to find function GrabWithTail in " + Pawn->GetFullName().ToUtf8();

	EXPECT_DEATH(Pawn->FindFunctionChecked(FName(TEXT("GrabWithTail"))), Expected);
}
