#include "BlueprintProbe.h"
#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
	// One key in four chords; each action runs the listener's function of the same name.
	const char* const ChordConfig = "[/Script/Engine.InputSettings]\n"
									"+ActionMappings=(ActionName=\"Plain\",Key=E,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"Shift\",Key=E,bShift=True,bCtrl=False,bAlt=False,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"ControlAlt\",Key=E,bShift=False,bCtrl=True,bAlt=True,bCmd=False)\n"
									"+ActionMappings=(ActionName=\"Command\",Key=E,bShift=False,bCtrl=False,bAlt=False,bCmd=True)\n";
	const TCHAR* const ChordActions[] = {TEXT("Plain"), TEXT("Shift"), TEXT("ControlAlt"), TEXT("Command")};
	const FKey E("E");

	class PlayerInputChords : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			FWorldTest::SetUp();
			FString Error;
			ASSERT_TRUE(UInputSettings::GetInputSettings()->ReadConfig(ChordConfig, FString(TEXT("Chords.ini")), Error)) << Error.ToUtf8();

			static UClass* ListenerClass = []
			{
				FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_ChordListener"));
				for (const TCHAR* Action : ChordActions)
				{
					Builder.AddFunction(FName(Action), {}, FBlueprintProbe::ObserveBody());
				}
				return Builder.Finish();
			}();
			UObject* Listener = NewObject<UObject>(World, ListenerClass, FName(TEXT("Listener")));
			Controller = Spawn<APlayerController>();
			UInputComponent* Input = NewObject<UInputComponent>(Controller);
			for (const TCHAR* Action : ChordActions)
			{
				FInputActionBinding Binding(FName(Action), IE_Pressed);
				Binding.ActionDelegate.BindDelegate(Listener, FName(Action));
				Input->AddActionBinding(Binding);
			}
			Controller->PushInputComponent(Input);
		}

		void Frame(std::initializer_list<std::pair<const FKey*, EInputEvent>> Delivered)
		{
			for (const auto& [Key, Event] : Delivered)
			{
				Controller->InputKey(*Key, Event);
			}
			World->Tick(1.f / 90.f);
		}

		APlayerController* Controller = nullptr;
	};

	struct FChordCase
	{
		const char* Label;
		std::vector<const FKey*> Held;
		std::vector<std::string> Ran;
	};

	void PrintTo(const FChordCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class PlayerInputChordsHeld : public PlayerInputChords, public testing::WithParamInterface<FChordCase>
	{
	};
}

TEST_P(PlayerInputChordsHeld, AChordRunsOnlyWhileItsModifiersAreHeld)
{
	for (const FKey* Key : GetParam().Held)
	{
		Frame({{Key, IE_Pressed}});
	}

	Frame({{&E, IE_Pressed}});

	EXPECT_EQ(FBlueprintProbe::FunctionsCalled(), GetParam().Ran);
}

INSTANTIATE_TEST_SUITE_P(Chords, PlayerInputChordsHeld,
	testing::Values(FChordCase{"NothingHeld", {}, {"Plain"}}, FChordCase{"LeftShift", {&EKeys::LeftShift}, {"Plain", "Shift"}},
		FChordCase{"RightShift", {&EKeys::RightShift}, {"Plain", "Shift"}},
		FChordCase{"ControlWithoutAlt", {&EKeys::LeftControl}, {"Plain"}},
		FChordCase{"ControlAndAltOfEitherSide", {&EKeys::RightControl, &EKeys::LeftAlt}, {"Plain", "ControlAlt"}},
		FChordCase{"BothShiftsAndRightAlt", {&EKeys::LeftShift, &EKeys::RightShift, &EKeys::RightAlt}, {"Plain", "Shift"}},
		FChordCase{"RightCommand", {&EKeys::RightCommand}, {"Plain", "Command"}},
		FChordCase{"EveryModifier", {&EKeys::LeftShift, &EKeys::LeftControl, &EKeys::RightAlt, &EKeys::LeftCommand},
			{"Plain", "Shift", "ControlAlt", "Command"}},
		FChordCase{"AnotherKey", {&EKeys::SpaceBar}, {"Plain"}}),
	[](const testing::TestParamInfo<FChordCase>& Info) { return std::string(Info.param.Label); });

TEST_F(PlayerInputChords, AReleasedModifierNoLongerCounts)
{
	Frame({{&EKeys::LeftShift, IE_Pressed}});
	Frame({{&EKeys::LeftShift, IE_Released}});

	Frame({{&E, IE_Pressed}});

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Plain"));
}

TEST_F(PlayerInputChords, TheOtherKeyOfThePairStillHoldsTheModifier)
{
	Frame({{&EKeys::LeftShift, IE_Pressed}, {&EKeys::RightShift, IE_Pressed}});
	Frame({{&EKeys::LeftShift, IE_Released}});

	Frame({{&E, IE_Pressed}});

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Plain", "Shift"));
}

// Within a frame, what counts is what was held when the key's event arrived.
TEST_F(PlayerInputChords, ModifiersCountAsHeldWhenTheKeyArrives)
{
	Frame({{&E, IE_Pressed}, {&EKeys::LeftShift, IE_Pressed}, {&E, IE_Released}});
	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Plain"));
	FBlueprintProbe::Observations.clear();

	Frame({{&E, IE_Pressed}, {&EKeys::LeftShift, IE_Released}});
	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("Plain", "Shift"));
}

namespace
{
	// The first handler of a frame changes the bindings of its own component; the handlers already
	// triggered still run as they were when the frame's keys were walked.
	struct FBindingChangeCase
	{
		const char* Label;
		void (*Change)(UInputComponent* Input);
	};

	void PrintTo(const FBindingChangeCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	std::vector<std::string> HandlersRan;
	void (*ChangeInFirstHandler)(UInputComponent* Input) = nullptr;
	UInputComponent* ChangedInput = nullptr;

	FInputActionBinding PlainBinding(void (*Handler)())
	{
		FInputActionBinding Binding(FName(TEXT("Plain")), IE_Pressed);
		Binding.ActionDelegate.FuncDelegate.BindStatic(Handler);
		return Binding;
	}

	class PlayerInputHandlerChangesBindings : public PlayerInputChords, public testing::WithParamInterface<FBindingChangeCase>
	{
	protected:
		void SetUp() override
		{
			PlayerInputChords::SetUp();
			HandlersRan.clear();
			ChangeInFirstHandler = GetParam().Change;
			ChangedInput = NewObject<UInputComponent>(Controller);
			ChangedInput->AddActionBinding(PlainBinding(
				[]
				{
					HandlersRan.push_back("First");
					ChangeInFirstHandler(ChangedInput);
				}));
			ChangedInput->AddActionBinding(PlainBinding([] { HandlersRan.push_back("Second"); }));
			Controller->PushInputComponent(ChangedInput);
		}
	};
}

TEST_P(PlayerInputHandlerChangesBindings, TheFramesTriggeredHandlersRunAsTheyWere)
{
	Frame({{&E, IE_Pressed}});

	EXPECT_THAT(HandlersRan, ElementsAre("First", "Second"));
}

INSTANTIATE_TEST_SUITE_P(Changes, PlayerInputHandlerChangesBindings,
	testing::Values(FBindingChangeCase{"ClearsEveryBinding", [](UInputComponent* Input) { Input->ClearActionBindings(); }},
		FBindingChangeCase{"AddsBindingsUntilTheyMove",
			[](UInputComponent* Input)
			{
				for (int32 Added = 0; Added < 64; ++Added)
				{
					Input->AddActionBinding(PlainBinding([] { HandlersRan.push_back("Added"); }));
				}
			}},
		FBindingChangeCase{"RebindsTheSecond",
			[](UInputComponent* Input) { Input->GetActionBinding(1).ActionDelegate.FuncDelegate.BindStatic([] { HandlersRan.push_back("Rebound"); }); }},
		FBindingChangeCase{"RebindsItself",
			[](UInputComponent* Input) { Input->GetActionBinding(0).ActionDelegate.FuncDelegate.BindStatic([] { HandlersRan.push_back("Rebound"); }); }},
		FBindingChangeCase{"DestroysTheComponent", [](UInputComponent* Input) { Input->DestroyComponent(); }}),
	[](const testing::TestParamInfo<FBindingChangeCase>& Info) { return std::string(Info.param.Label); });
