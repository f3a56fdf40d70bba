#include "TempFiles.h"
#include "BlueprintProbe.h"
#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "Reflection.h"
#include "WizardPawn.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>

using testing::ElementsAre;

namespace
{
	// Each action on a motion-controller key, as the sample project maps them.
	const char* const InputConfig = "[/Script/Engine.InputSettings]\n"
									"+ActionMappings=(ActionName=\"GrabLeft\",Key=MotionController_Left_Grip1,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"GrabRight\",Key=MotionController_Right_Grip1,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"SpellGestureLeft\",Key=MotionController_Left_Trigger,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"SpellGestureRight\",Key=MotionController_Right_Trigger,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n";

	UClass* GestureListenerClass()
	{
		// Built on the first call and shared by later tests in the same process, so the class name
		// is registered only once.
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_GestureListener"));
			// The parameter name ends up in the recorded text, as in "BeginGesture(HandIndex=0)",
			// so it has to match what Gesture() writes.
			Builder.AddFunction(FName(TEXT("BeginGesture")), {TEXT("HandIndex")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(TEXT("EndGesture")), {TEXT("HandIndex")}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return Class;
	}

	// A content pawn: implements the four grab events, and a listener hears both gesture events.
	UClass* GrabbingPawnClass()
	{
		// The gesture events are missing from this list because they are delegates, not functions
		// a Blueprint can implement; the listener records those.
		static UClass* Class = MakeObservingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_InputPawn"),
			{TEXT("GrabLeftPressed"), TEXT("GrabLeftReleased"), TEXT("GrabRightPressed"), TEXT("GrabRightReleased")});
		return Class;
	}

	class PawnInput : public FWorldTest
	{
	protected:
		// The order matters: the base creates the world, the mappings are loaded, the objects are
		// spawned, the listener is bound, and possession comes last because that is what gives the
		// pawn its input component.
		void SetUp() override
		{
			FWorldTest::SetUp();
			// Tests run as processes of their own, side by side: each writes its own file.
			const std::string Path = UniqueTempPath("QuillmoorInput.ini");
			// The unnamed stream is destroyed at the end of this statement, which flushes and
			// closes the file before LoadConfig reads it.
			std::ofstream(Path) << InputConfig;
			FString Error;
			// A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no
			// test runs with a null Controller or Pawn.
			ASSERT_TRUE(UInputSettings::GetInputSettings()->LoadConfig(FString(Path.c_str()), Error)) << Error.ToUtf8();
			std::remove(Path.c_str());

			Controller = Spawn<APlayerController>();
			// PawnClass() is virtual and is called from SetUp, not from a constructor, so a
			// derived fixture's override takes effect.
			Pawn = Spawn<AWizardPawn>(PawnClass());
			Listener = NewObject<UObject>(World, GestureListenerClass(), FName(TEXT("Listener")));
			BindListener(Pawn, TEXT("OnBeginSpellGesture"), Listener, TEXT("BeginGesture"));
			BindListener(Pawn, TEXT("OnEndSpellGesture"), Listener, TEXT("EndGesture"));
			Controller->Possess(Pawn);
		}

		virtual UClass* PawnClass() const { return GrabbingPawnClass(); }

		void Press(const FKey& Key)
		{
			// InputKey only queues the event; the handlers run in the tick that follows, here one
			// frame of 1/90 second.
			Controller->InputKey(Key, IE_Pressed);
			World->Tick(1.f / 90.f);
		}

		void Release(const FKey& Key)
		{
			Controller->InputKey(Key, IE_Released);
			World->Tick(1.f / 90.f);
		}

		// Set anew by SetUp for each test. The fixture only refers to these objects and deletes
		// none of them.
		APlayerController* Controller = nullptr;
		AWizardPawn* Pawn = nullptr;
		UObject* Listener = nullptr;
	};

	// Builds the same text as Calls(): Gesture("EndGesture", 1) gives "EndGesture(HandIndex=1)".
	std::string Gesture(const char* Function, int32 Hand)
	{
		return std::string(Function) + "(HandIndex=" + std::to_string(Hand) + ")";
	}

	// What ran, as "Function(Parameters)".
	std::vector<std::string> Calls()
	{
		std::vector<std::string> Result;
		for (const FObservation& Observation : FBlueprintProbe::Observations)
		{
			// The parentheses stay when there are no parameters, so a grab reads
			// "GrabLeftPressed()".
			Result.push_back(Observation.Function + "(" + Observation.Parameters + ")");
		}
		return Result;
	}
}

TEST_F(PawnInput, PossessionGivesThePawnItsComponentWithTheEightBindingsInOrder)
{
	struct FExpectedBinding
	{
		const TCHAR* Action;
		EInputEvent Event;
	};
	// The position in this table is the binding's index in the component, so reordering the pawn's
	// bindings fails the test.
	const FExpectedBinding Expected[] = {
		{TEXT("GrabLeft"), IE_Pressed},
		{TEXT("GrabLeft"), IE_Released},
		{TEXT("GrabRight"), IE_Pressed},
		{TEXT("GrabRight"), IE_Released},
		{TEXT("SpellGestureLeft"), IE_Pressed},
		{TEXT("SpellGestureLeft"), IE_Released},
		{TEXT("SpellGestureRight"), IE_Pressed},
		{TEXT("SpellGestureRight"), IE_Released},
	};
	UInputComponent* Input = Pawn->InputComponent;

	ASSERT_NE(Input, nullptr);
	EXPECT_EQ(Input->GetName(), FString(TEXT("PawnInputComponent0")));
	EXPECT_EQ(Input->GetOuter(), Pawn);
	EXPECT_TRUE(Input->IsRegistered());
	// Fatal, because the loop below indexes eight bindings and must not run past the end of a
	// shorter list.
	ASSERT_EQ(Input->GetNumActionBindings(), 8);
	for (int32 Index = 0; Index < 8; ++Index)
	{
		SCOPED_TRACE("binding " + std::to_string(Index));
		const FInputActionBinding& Binding = Input->GetActionBinding(Index);
		EXPECT_EQ(Binding.GetActionName(), FName(Expected[Index].Action));
		EXPECT_EQ(Binding.KeyEvent, Expected[Index].Event);
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		// Paired means that the component binds both the press and the release of the action. It
		// does not make a release wait for a press, as PressesAndReleasesArePairedWithNothing
		// shows.
		EXPECT_TRUE(Binding.bPaired);
		// Of the three delegate kinds checked here only the native one is bound, and to this pawn.
		// Blueprint input events use the dynamic one instead.
		EXPECT_TRUE(Binding.ActionDelegate.FuncDelegate.IsBoundToObject(Pawn));
		EXPECT_FALSE(Binding.ActionDelegate.FuncDelegateWithKey.IsBound());
		EXPECT_FALSE(Binding.ActionDelegate.FuncDynDelegate.IsBound());
	}
}

// Holds the address of a key, so building the parameter table does not read the key's value during
// static initialisation.
struct FActionCase
{
	const FKey* Key;
	std::vector<std::string> OnPress;
	std::vector<std::string> OnRelease;
};

class PawnInputActions : public PawnInput, public testing::WithParamInterface<FActionCase>
{
};

TEST_P(PawnInputActions, PressAndReleaseRaiseExactlyTheirEvents)
{
	const FActionCase& Case = GetParam();

	Press(*Case.Key);
	EXPECT_EQ(Calls(), Case.OnPress);
	// Without this the comparison after the release would still see the press.
	FBlueprintProbe::Observations.clear();
	Release(*Case.Key);
	EXPECT_EQ(Calls(), Case.OnRelease);
}

// The left hand is index 0 and the right hand is 1. The last argument names each test after its
// key; GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actions, PawnInputActions,
	testing::Values(FActionCase{&EKeys::MotionController_Left_Grip1, {"GrabLeftPressed()"}, {"GrabLeftReleased()"}},
		FActionCase{&EKeys::MotionController_Right_Grip1, {"GrabRightPressed()"}, {"GrabRightReleased()"}},
		FActionCase{&EKeys::MotionController_Left_Trigger, {Gesture("BeginGesture", 0)}, {Gesture("EndGesture", 0)}},
		FActionCase{&EKeys::MotionController_Right_Trigger, {Gesture("BeginGesture", 1)}, {Gesture("EndGesture", 1)}}),
	[](const testing::TestParamInfo<FActionCase>& Info) { return Info.param.Key->ToString().ToUtf8(); });

TEST_F(PawnInput, PressesAndReleasesArePairedWithNothing)
{
	// A release with no press before it still raises its event, and the second press below raises
	// another one although nothing was released in between.
	Release(EKeys::MotionController_Left_Grip1);
	Press(EKeys::MotionController_Left_Grip1);
	Press(EKeys::MotionController_Left_Grip1);
	Press(EKeys::MotionController_Right_Trigger);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("GrabLeftReleased", "GrabLeftPressed", "GrabLeftPressed", "BeginGesture"));
}

struct FOneFrameCase
{
	const char* Label;
	std::vector<std::pair<const FKey*, EInputEvent>> Delivered;
	std::vector<std::string> Raised;
};

void PrintTo(const FOneFrameCase& Case, std::ostream* Stream)
{
	*Stream << Case.Label;
}

class PawnInputInOneFrame : public PawnInput, public testing::WithParamInterface<FOneFrameCase>
{
};

TEST_P(PawnInputInOneFrame, InputChangesRaiseTheirEventsInDeliveryOrder)
{
	for (const auto& [Key, Event] : GetParam().Delivered)
	{
		Controller->InputKey(*Key, Event);
	}
	World->Tick(1.f / 90.f);

	EXPECT_EQ(FBlueprintProbe::FunctionsCalled(), GetParam().Raised);
}

INSTANTIATE_TEST_SUITE_P(Frames, PawnInputInOneFrame,
	testing::Values(FOneFrameCase{"BothHandsRightFirst", {{&EKeys::MotionController_Right_Grip1, IE_Pressed}, {&EKeys::MotionController_Left_Grip1, IE_Pressed}},
						{"GrabRightPressed", "GrabLeftPressed"}},
		FOneFrameCase{"BothHandsLeftFirst", {{&EKeys::MotionController_Left_Grip1, IE_Pressed}, {&EKeys::MotionController_Right_Grip1, IE_Pressed}},
			{"GrabLeftPressed", "GrabRightPressed"}},
		FOneFrameCase{"ReleaseThenPressLeavesItHeld", {{&EKeys::MotionController_Left_Grip1, IE_Released}, {&EKeys::MotionController_Left_Grip1, IE_Pressed}},
			{"GrabLeftReleased", "GrabLeftPressed"}},
		FOneFrameCase{"PressThenRelease", {{&EKeys::MotionController_Right_Grip1, IE_Pressed}, {&EKeys::MotionController_Right_Grip1, IE_Released}},
			{"GrabRightPressed", "GrabRightReleased"}},
		FOneFrameCase{"GestureBetweenGrabAndLetGo",
			{{&EKeys::MotionController_Left_Grip1, IE_Pressed}, {&EKeys::MotionController_Right_Trigger, IE_Pressed},
				{&EKeys::MotionController_Left_Grip1, IE_Released}},
			{"GrabLeftPressed", "BeginGesture", "GrabLeftReleased"}}),
	[](const testing::TestParamInfo<FOneFrameCase>& Info) { return std::string(Info.param.Label); });

TEST_F(PawnInput, WhilePausedNoHandlerRuns)
{
	// The pawn's bindings have bExecuteWhenPaused false, so all four keys are pressed and released
	// without a call.
	Controller->SetPause(true);
	for (const FKey* Key : {&EKeys::MotionController_Left_Grip1, &EKeys::MotionController_Right_Grip1, &EKeys::MotionController_Left_Trigger,
			 &EKeys::MotionController_Right_Trigger})
	{
		Press(*Key);
		Release(*Key);
	}
	EXPECT_TRUE(FBlueprintProbe::Observations.empty());

	Controller->SetPause(false);
	Press(EKeys::MotionController_Left_Trigger);
	// Exactly one call: the keys used during the pause are dropped, not replayed once play
	// resumes.
	EXPECT_THAT(Calls(), ElementsAre(Gesture("BeginGesture", 0)));
}

TEST_F(PawnInput, UnpossessingDestroysTheComponentAndPossessingMakesANewOne)
{
	UInputComponent* First = Pawn->InputComponent;
	FWeakObjectPtr FirstWeak(First);

	Controller->UnPossess();
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	// Reading through First is still valid here, since an object marked for destruction keeps its
	// memory until garbage is collected below.
	EXPECT_TRUE(First->IsPendingKill());
	Press(EKeys::MotionController_Left_Grip1);
	EXPECT_TRUE(FBlueprintProbe::Observations.empty());

	CollectGarbage();
	// Passing true also accepts objects that are merely pending destruction, so a false result
	// means that the component is really gone.
	EXPECT_FALSE(FirstWeak.IsValid(true));
	Controller->Possess(Pawn);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->InputComponent->GetName(), FString(TEXT("PawnInputComponent0")));
	EXPECT_EQ(Pawn->InputComponent->GetNumActionBindings(), 8);

	Press(EKeys::MotionController_Left_Grip1);
	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("GrabLeftPressed"));
}

TEST_F(PawnInput, ARestartWithAComponentKeepsIt)
{
	UInputComponent* Input = Pawn->InputComponent;

	// A second restart must neither replace the component nor bind again, which would leave 16
	// bindings instead of 8.
	Controller->ClientRestart(Pawn);

	EXPECT_EQ(Pawn->InputComponent, Input);
	EXPECT_EQ(Input->GetNumActionBindings(), 8);
}

TEST_F(PawnInput, APawnPendingDestructionRunsNoHandler)
{
	// The test does not unpossess the pawn. One key leads to the pawn's own event and the other to
	// the listener, which is itself still alive, so both routes must stop at the pawn.
	Pawn->MarkPendingKill();

	for (const FKey* Key : {&EKeys::MotionController_Left_Grip1, &EKeys::MotionController_Right_Trigger})
	{
		Press(*Key);
		Release(*Key);
	}

	EXPECT_TRUE(FBlueprintProbe::Observations.empty());
}

namespace
{
	class PawnInputWithBlueprintEvents : public PawnInput
	{
	protected:
		UClass* PawnClass() const override
		{
			static UClass* Class = []
			{
				// Derives from the observing pawn, so the native grab handler and the Blueprint's
				// own input event both show up in the probe.
				FBlueprintClassBuilder Builder(GrabbingPawnClass(), TEXT("BP_InputEventPawn"));
				Builder.AddFunction(FName(TEXT("InpActEvt_GrabLeft_Pressed")), {}, FBlueprintProbe::ObserveBody());
				// The binding refers to its function by name, so the name must match the function
				// added above.
				Builder.AddInputAction(FBlueprintInputActionDelegateBinding{FName(TEXT("GrabLeft")), IE_Pressed, FName(TEXT("InpActEvt_GrabLeft_Pressed"))});
				return Builder.Finish();
			}();
			return Class;
		}
	};
}

TEST_F(PawnInputWithBlueprintEvents, TheBlueprintsOwnInputEventsAreBoundAfterTheEight)
{
	UInputComponent* Input = Pawn->InputComponent;

	ASSERT_EQ(Input->GetNumActionBindings(), 9);
	const FInputActionBinding& Blueprint = Input->GetActionBinding(8);
	EXPECT_EQ(Blueprint.GetActionName(), FName(TEXT("GrabLeft")));
	EXPECT_EQ(Blueprint.ActionDelegate.FuncDynDelegate.GetFunctionName(), FName(TEXT("InpActEvt_GrabLeft_Pressed")));
	EXPECT_FALSE(Input->bBlockInput);

	// Both handlers run although the first binding consumes its key: consuming stops components
	// lower in the stack, not other bindings of the same component.
	Press(EKeys::MotionController_Left_Grip1);
	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("GrabLeftPressed", "InpActEvt_GrabLeft_Pressed"));
}

TEST_F(PawnInputWithBlueprintEvents, ABlueprintPawnsComponentTakesItsBlockInput)
{
	// SetUp has already possessed the pawn. Possession must happen again after the flag is set, so
	// that a new component is made and takes the value.
	Controller->UnPossess();
	Pawn->bBlockInput = true;

	Controller->Possess(Pawn);

	EXPECT_TRUE(Pawn->InputComponent->bBlockInput);
}

TEST_F(PawnInput, ANativePawnsComponentIgnoresBlockInput)
{
	Controller->UnPossess();
	Pawn->bBlockInput = true;
	// Spawned from the native class itself, so this pawn differs from the one in the test above in
	// having no Blueprint class.
	AWizardPawn* NativePawn = Spawn<AWizardPawn>();
	NativePawn->bBlockInput = true;

	Controller->Possess(NativePawn);

	EXPECT_FALSE(NativePawn->InputComponent->bBlockInput);
	EXPECT_EQ(NativePawn->InputComponent->GetNumActionBindings(), 8);
}

namespace
{
	// The name given here is recorded as the observation's Object, which tells two listeners of
	// the same class apart.
	UObject* NewStackListener(UWorld* World, const TCHAR* Name)
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_StackListener"));
			Builder.AddFunction(FName(TEXT("Heard")), {}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return NewObject<UObject>(World, Class, FName(Name));
	}

	// A component above the pawn's on the controller's input stack, with one binding for the left grab.
	UInputComponent* PushGrabLeftBinding(APlayerController* Controller, UObject* Listener, bool bConsumeInput, bool bExecuteWhenPaused)
	{
		UInputComponent* Input = NewObject<UInputComponent>(Controller);
		FInputActionBinding Binding(FName(TEXT("GrabLeft")), IE_Pressed);
		Binding.bConsumeInput = bConsumeInput;
		Binding.bExecuteWhenPaused = bExecuteWhenPaused;
		Binding.ActionDelegate.BindDelegate(Listener, FName(TEXT("Heard")));
		Input->AddActionBinding(Binding);
		// The last component pushed is on top and sees a key first.
		Controller->PushInputComponent(Input);
		return Input;
	}
}

TEST_F(PawnInput, AKeyConsumedAboveThePawnGoesNoFurther)
{
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Above")), true, false);

	Press(EKeys::MotionController_Left_Grip1);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Heard"));
}

TEST_F(PawnInput, AKeyNotConsumedAboveReachesThePawn)
{
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Above")), false, false);

	Press(EKeys::MotionController_Left_Grip1);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Heard", "GrabLeftPressed")) << "the top of the stack runs first";
}

TEST_F(PawnInput, DeliveryOrderGoesBeforeTheStacksOrder)
{
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Above")), false, false);

	Controller->InputKey(EKeys::MotionController_Right_Grip1, IE_Pressed);
	Controller->InputKey(EKeys::MotionController_Left_Grip1, IE_Pressed);
	World->Tick(1.f / 90.f);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("GrabRightPressed", "Heard", "GrabLeftPressed"))
		<< "the right grip came first; the left grip's handlers run from the top of the stack down";
}

TEST_F(PawnInput, AKeyConsumedAboveLeavesTheOtherKeysOfTheFrameToThePawn)
{
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Above")), true, false);

	Controller->InputKey(EKeys::MotionController_Left_Grip1, IE_Pressed);
	Controller->InputKey(EKeys::MotionController_Right_Grip1, IE_Pressed);
	World->Tick(1.f / 90.f);

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Heard", "GrabRightPressed"));
}

TEST_F(PawnInput, WhilePausedABindingThatMayNotRunStillConsumesItsKey)
{
	// The lower component could run while paused and the upper one could not. Hearing nothing
	// therefore proves that the upper one took the key without running; otherwise the lower
	// listener would have been heard.
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Lower")), true, true);
	PushGrabLeftBinding(Controller, NewStackListener(World, TEXT("Upper")), true, false);
	Controller->SetPause(true);

	Press(EKeys::MotionController_Left_Grip1);
	EXPECT_TRUE(FBlueprintProbe::Observations.empty());

	Controller->SetPause(false);
	Press(EKeys::MotionController_Left_Grip1);
	// One call and no more: with play resumed the upper binding runs and keeps the key from both
	// the lower one and the pawn.
	ASSERT_EQ(FBlueprintProbe::Observations.size(), 1u);
	EXPECT_EQ(FBlueprintProbe::Observations[0].Object, "Upper");
}
