#include "TempFiles.h"
#include "GameFramework/InputSettings.h"
#include "AllocationCounter.h"
#include "CoreUObject.h"
#include "TimeGrowth.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

using testing::ElementsAre;
using testing::ElementsAreArray;

// Lets googletest print a mapping readably when a matcher fails. It stays outside the unnamed
// namespace because googletest finds it by argument-dependent lookup, in the namespace of the
// mapping type.
void PrintTo(const FInputActionKeyMapping& Mapping, std::ostream* Stream)
{
	*Stream << "(" << Mapping.ActionName.ToString().ToUtf8() << ", " << Mapping.Key.ToString().ToUtf8() << (Mapping.bShift ? ", Shift" : "")
			<< (Mapping.bCtrl ? ", Ctrl" : "") << (Mapping.bAlt ? ", Alt" : "") << (Mapping.bCmd ? ", Cmd" : "") << ")";
}

void PrintTo(const FKey& Key, std::ostream* Stream)
{
	*Stream << Key.ToString().ToUtf8();
}

using namespace std::string_literals;

namespace
{
	// Leaves the four modifier flags at their defaults, so a test that expects modifiers sets them
	// on the result.
	FInputActionKeyMapping Mapping(const char* ActionName, const FKey& Key)
	{
		FInputActionKeyMapping Result;
		Result.ActionName = FName(ActionName);
		Result.Key = Key;
		return Result;
	}

	// Settings of their own, so that no test changes the engine's, with one mapping that a failed load must keep.
	class InputSettings : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Settings = NewObject<UInputSettings>();
			// Also serves the loads that succeed: the exact lists they expect leave Jump out,
			// which proves that a load replaces the old mappings instead of adding to them.
			Settings->AddActionMapping(Mapping("Jump", FKey("SpaceBar")));
		}

		void TearDown() override
		{
			// Tests that never call Load() have no file at this path; std::remove then just
			// returns an error code, which is ignored.
			std::remove(Path.c_str());
		}

		bool Load(const std::string& Text)
		{
			// The temporary stream is destroyed at the end of this statement, which flushes and
			// closes the file before LoadConfig opens it. Binary mode writes "\n" and "\r\n"
			// exactly as the test spells them.
			std::ofstream(Path, std::ios::binary) << Text;
			return Settings->LoadConfig(FString(Path.c_str()), Error);
		}

		// Checks both the list and the lookup by action, so a failed load that disturbed only one
		// of them is still noticed.
		void ExpectUnchanged() const
		{
			EXPECT_THAT(Settings->ActionMappings, ElementsAre(Mapping("Jump", FKey("SpaceBar"))));
			EXPECT_THAT(Settings->GetKeysForAction(FName("Jump")), ElementsAre(FKey("SpaceBar")));
		}

		const std::string Path = UniqueTempPath("InputSettingsTest.ini");
		UInputSettings* Settings = nullptr;
		FString Error;
	};
}

TEST_F(InputSettings, SampleProjectMapsEachActionToAMotionControllerKeyAndAKeyboardKey)
{
	// The macro is joined to the path by literal concatenation, so it must be a string literal
	// that ends with a separator.
	ASSERT_TRUE(Settings->LoadConfig(FString(QUILLMOOR_PROJECT_DIR "Config/DefaultInput.ini"), Error)) << Error.ToUtf8();

	EXPECT_THAT(Settings->ActionMappings,
		ElementsAre(Mapping("GrabLeft", EKeys::MotionController_Left_Grip1), Mapping("GrabLeft", FKey("Q")),
			Mapping("GrabRight", EKeys::MotionController_Right_Grip1), Mapping("GrabRight", FKey("E")),
			Mapping("SpellGestureLeft", EKeys::MotionController_Left_Trigger), Mapping("SpellGestureLeft", FKey("A")),
			Mapping("SpellGestureRight", EKeys::MotionController_Right_Trigger), Mapping("SpellGestureRight", FKey("D"))));
	// The keys of an action come in the order of its mappings in the file: the controller key
	// first, then the keyboard key.
	EXPECT_THAT(Settings->GetKeysForAction(FName("GrabLeft")), ElementsAre(EKeys::MotionController_Left_Grip1, FKey("Q")));
	EXPECT_THAT(Settings->GetKeysForAction(FName("SpellGestureRight")), ElementsAre(EKeys::MotionController_Right_Trigger, FKey("D")));
	EXPECT_THAT(Settings->GetKeysForAction(FName("Jump")), ElementsAre());
}

TEST_F(InputSettings, ReadsFieldsInAnyOrderAndCaseWithSpacesAndQuotedText)
{
	// The section, setting and field names, the key and the boolean all differ in case from their
	// usual spelling. In the last line the parenthesis inside the quotes does not count towards
	// the balance and \" stands for a plain quote, so the name read is Odd("Name".
	ASSERT_TRUE(Load("[/script/engine.inputsettings]\n"
					 "+actionmappings = ( Key = q , bShift = true , ActionName = GrabLeft , bCMD=TRUE )\n"
					 "+ActionMappings=(ActionName=\"Odd(\\\"Name\\\"\",Key=\"E\")\n"))
		<< Error.ToUtf8();

	FInputActionKeyMapping Modified = Mapping("GrabLeft", FKey("Q"));
	Modified.bShift = true;
	Modified.bCmd = true;
	EXPECT_THAT(Settings->ActionMappings, ElementsAre(Modified, Mapping("Odd(\"Name\"", FKey("E"))));
}

TEST_F(InputSettings, ActionMappedToNoKeyIsKeptButHasNoKeys)
{
	ASSERT_TRUE(Load("[/Script/Engine.InputSettings]\n"
					 "+ActionMappings=(ActionName=\"Unbound\",Key=None,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n"
					 "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n"))
		<< Error.ToUtf8();

	EXPECT_THAT(Settings->ActionMappings, ElementsAre(Mapping("Unbound", FKey()), Mapping("GrabLeft", FKey("Q"))));
	// The mapping with Key=None stays in the list as an empty FKey, but the lookup leaves it out.
	EXPECT_THAT(Settings->GetKeysForAction(FName("Unbound")), ElementsAre());
	EXPECT_THAT(Settings->GetKeysForAction(FName("GrabLeft")), ElementsAre(FKey("Q")));
}

TEST_F(InputSettings, OtherSectionsAndOtherSettingsAreIgnored)
{
	// The first and last mapping lines would be errors in the input settings section, one for
	// lacking parentheses and the other for an unknown key. They pass here because the values of
	// other sections are not read as mappings. The axis mapping shows the same for another setting
	// within the right section.
	ASSERT_TRUE(Load("; Input for the test\n"
					 "[/Script/Engine.Engine]\n"
					 "+ActionMappings=NotAMappingHere\n"
					 "\n"
					 "[/Script/Engine.InputSettings]\n"
					 "bAltEnterTogglesFullscreen=True\n"
					 "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.000000)\n"
					 "   ; an indented comment\n"
					 "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n"
					 "[/Script/Engine.PlayerInput]\n"
					 "+ActionMappings=(ActionName=\"GrabRight\",Key=Nowhere)\n"))
		<< Error.ToUtf8();

	EXPECT_THAT(Settings->ActionMappings, ElementsAre(Mapping("GrabLeft", FKey("Q"))));
}

TEST_F(InputSettings, EmptyFileIsValidAndHasNoMappings)
{
	// An empty file is a successful load, so unlike a failed one it removes the Jump mapping.
	ASSERT_TRUE(Load("")) << Error.ToUtf8();

	EXPECT_THAT(Settings->ActionMappings, ElementsAre());
	EXPECT_THAT(Settings->GetKeysForAction(FName("Jump")), ElementsAre());
}

TEST_F(InputSettings, FindingTheKeysOfAnActionAllocatesNothing)
{
	ASSERT_TRUE(Load("[/Script/Engine.InputSettings]\n+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n")) << Error.ToUtf8();
	// Both names are made before the counting starts, because entering a new name in the name
	// table may allocate.
	const FName Mapped("GrabLeft");
	const FName Unmapped("NeverMapped");

	const FAllocationScope Scope;
	// The mapped action gives one key and the unmapped one none, so the sum of 1 covers a hit and
	// a miss within the counted scope.
	const int32 NumKeys = Settings->GetKeysForAction(Mapped).Num() + Settings->GetKeysForAction(Unmapped).Num();

	EXPECT_EQ(NumKeys, 1);
	EXPECT_EQ(Scope.Allocations(), 0u);
}

// A reader that searched the mappings read so far for each new one took 71 times as long for 16 times
// the mappings.
TEST_F(InputSettings, ReadingTakesTimeInProportionToTheMappings)
{
	const auto Config = [](int32 NumMappings)
	{
		std::string Text = "[/Script/Engine.InputSettings]\n";
		for (int32 Index = 0; Index < NumMappings; ++Index)
		{
			Text += "+ActionMappings=(ActionName=\"Action" + std::to_string(Index) + "\",Key=Q,bShift=False,bCtrl=True)\n";
		}
		return Text;
	};
	const auto Read = [this](const std::string& Text) { EXPECT_TRUE(Settings->ReadConfig(Text, FString(TEXT("DefaultInput.ini")), Error)) << Error.ToUtf8(); };
	const std::string Small = Config(4000);
	const std::string Large = Config(64000);

	EXPECT_LT(TimeGrowth([&] { Read(Small); }, [&] { Read(Large); }), 40.0);
}

TEST_F(InputSettings, UnreadableFileIsAnErrorNamingTheFile)
{
	// A folder exists at its path but cannot be read as a file; the second path in the loop names
	// nothing at all. Both must give the same message, without a line number.
	const std::string Folder = UniqueTempPath("InputSettingsTestFolder.ini");
	std::filesystem::create_directory(Folder);

	for (const std::string& Unreadable : {Folder, UniqueTempPath("NoSuchInput.ini")})
	{
		EXPECT_FALSE(Settings->LoadConfig(FString(Unreadable.c_str()), Error));
		EXPECT_EQ(Error.ToUtf8(), Unreadable + ": cannot read the input settings file (missing, a folder or unreadable)");
		ExpectUnchanged();
	}
	std::filesystem::remove(Folder);
}

namespace
{
	// How the line prefixes combine the values of one setting, as the engine layers config files.
	struct FLinePrefixCase
	{
		// Becomes part of the test's name through the lambda at the end of the suite, so it has to
		// be unique and made of characters that googletest accepts there.
		const char* Label;
		// Goes below the section header that the test puts in front, so each line needs its own
		// newline but no header.
		std::string Lines;
		std::vector<FInputActionKeyMapping> Expected;
	};

	class InputSettingsLinePrefix : public InputSettings, public testing::WithParamInterface<FLinePrefixCase>
	{
	};
}

TEST_P(InputSettingsLinePrefix, CombinesTheMappingsAsTheEngineDoes)
{
	ASSERT_TRUE(Load("[/Script/Engine.InputSettings]\n" + GetParam().Lines)) << Error.ToUtf8();

	EXPECT_THAT(Settings->ActionMappings, ElementsAreArray(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Prefixes, InputSettingsLinePrefix,
	testing::Values(
		FLinePrefixCase{"PlusAddsOnlyWhatIsNotThere",
			"+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n+ActionMappings=(Key=Q,ActionName=GrabLeft)\n+ActionMappings=(ActionName=\"GrabLeft\",Key=E)\n",
			{Mapping("GrabLeft", FKey("Q")), Mapping("GrabLeft", FKey("E"))}},
		FLinePrefixCase{"DotAddsEvenWhatIsThere", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n.ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n",
			{Mapping("GrabLeft", FKey("Q")), Mapping("GrabLeft", FKey("Q"))}},
		FLinePrefixCase{"MinusRemovesOneEqualMapping",
			".ActionMappings=(ActionName=\"A\",Key=Q)\n+ActionMappings=(ActionName=\"B\",Key=E)\n.ActionMappings=(ActionName=\"A\",Key=Q)\n"
			"-ActionMappings=(ActionName=\"A\",Key=Q)\n-ActionMappings=(ActionName=\"C\",Key=D)\n",
			{Mapping("B", FKey("E")), Mapping("A", FKey("Q"))}},
		FLinePrefixCase{"BangClearsWithoutReadingItsValue",
			"+ActionMappings=(ActionName=\"A\",Key=Q)\n!ActionMappings=ClearArray\n+ActionMappings=(ActionName=\"B\",Key=E)\n",
			{Mapping("B", FKey("E"))}},
		FLinePrefixCase{"EveryPrefixInTurn",
			".ActionMappings=(ActionName=\"A\",Key=Q)\n.ActionMappings=(ActionName=\"B\",Key=E)\n.ActionMappings=(ActionName=\"A\",Key=Q)\n"
			"-ActionMappings=(ActionName=\"A\",Key=Q)\nActionMappings=(ActionName=\"C\",Key=D)\n-ActionMappings=(ActionName=\"C\",Key=D)\n"
			"+ActionMappings=(ActionName=\"A\",Key=Q)\n.ActionMappings=(ActionName=\"C\",Key=D)\n-ActionMappings=(ActionName=\"A\",Key=Q)\n"
			".ActionMappings=(ActionName=\"A\",Key=Q)\nActionMappings=(ActionName=\"B\",Key=E)\n+ActionMappings=(ActionName=\"C\",Key=D)\n"
			"-ActionMappings=(ActionName=\"A\",Key=Q)\n",
			{Mapping("B", FKey("E")), Mapping("C", FKey("D"))}},
		FLinePrefixCase{"NoPrefixReplacesTheFirst",
			"ActionMappings=(ActionName=\"A\",Key=Q)\n+ActionMappings=(ActionName=\"B\",Key=E)\nActionMappings=(ActionName=\"C\",Key=D)\n",
			{Mapping("C", FKey("D")), Mapping("B", FKey("E"))}}),
	[](const testing::TestParamInfo<FLinePrefixCase>& Info) { return std::string(Info.param.Label); });

namespace
{
	struct FBadLineCase
	{
		const char* Label;
		// The whole content of the file, header included, unlike the lines of a prefix case.
		std::string Text;
		// What follows the file name in the message.
		std::string Expected;
	};

	class InputSettingsBadLine : public InputSettings, public testing::WithParamInterface<FBadLineCase>
	{
	};

	const std::string Section = "[/Script/Engine.InputSettings]\n";
	// Comes before the bad line on purpose: it has been read by the time the load fails, so
	// ExpectUnchanged() also shows that a valid line does not take effect in a load that fails
	// later.
	const std::string GoodLine = "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n";

	FBadLineCase ThirdLine(const char* Label, const std::string& Line, const std::string& What)
	{
		return FBadLineCase{Label, Section + GoodLine + Line + "\n", ":3: " + What};
	}
}

TEST_P(InputSettingsBadLine, StopsTheLoadNamingTheFileTheLineAndWhatWasExpected)
{
	EXPECT_FALSE(Load(GetParam().Text));

	// The message must match in full, so rewording an error in the loader means changing the case
	// here too.
	EXPECT_EQ(Error.ToUtf8(), Path + GetParam().Expected);
	ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Lines, InputSettingsBadLine,
	testing::Values(
		ThirdLine("NoEquals", "GrabLeft Q", "expected \"Name=Value\", a \"[Section]\" header or a \";\" comment, got \"GrabLeft Q\""),
		// Text after a NUL would be lost to any reader that takes the value as a C string.
		ThirdLine("NulInAValue", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q\0Junk)"s,
			"expected no control character but tab, CR and LF, found U+0000"),
		ThirdLine("NoName", "+=(ActionName=\"GrabLeft\",Key=Q)", "expected a setting name before \"=\""),
		ThirdLine("UnclosedParenthesis", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q", "expected \")\" to close \"(\""),
		ThirdLine("StrayParenthesis", "+ActionMappings=ActionName=\"GrabLeft\",Key=Q)", "expected \"(\" before \")\""),
		ThirdLine("UnclosedQuote", "+ActionMappings=(ActionName=\"GrabLeft,Key=Q)", "expected a closing quote"),
		ThirdLine("UnbalancedIgnoredSetting", "+AxisMappings=(AxisName=\"MoveForward\",Key=W", "expected \")\" to close \"(\""),
		ThirdLine("NotInParentheses", "+ActionMappings=GrabLeft",
			"expected an action mapping in parentheses, such as (ActionName=\"GrabLeft\",Key=Q), got \"GrabLeft\""),
		ThirdLine("TextAfterTheMapping", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q) (Key=E)",
			"expected nothing after the action mapping's \")\", got \"(Key=E)\""),
		ThirdLine("TextAfterAQuote", "+ActionMappings=(ActionName=\"Grab\"Left,Key=Q)",
			"expected \",\" or \")\" after the quoted value of \"ActionName\", got \"Left\""),
		ThirdLine("FieldWithoutValue", "+ActionMappings=(ActionName=\"GrabLeft\",Q)", "expected \"Field=Value\" in the action mapping, got \"Q\""),
		ThirdLine("EmptyField", "+ActionMappings=(ActionName=\"GrabLeft\",,Key=Q)", "expected \"Field=Value\" in the action mapping, got \"\""),
		ThirdLine("UnknownField", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q,bMeta=False)",
			"expected ActionName, Key, bShift, bCtrl, bAlt or bCmd in the action mapping, got \"bMeta\""),
		ThirdLine("FieldTwice", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q,key=E)", "expected Key only once in the action mapping"),
		ThirdLine("UnknownKey", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Grip)", "expected a key name, got \"Grip\""),
		ThirdLine("EmptyKey", "+ActionMappings=(ActionName=\"GrabLeft\",Key=)", "expected a key name, got \"\""),
		ThirdLine("BadBoolean", "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q,bShift=Yes)", "expected True or False for bShift, got \"Yes\""),
		ThirdLine("NoActionName", "+ActionMappings=(Key=Q)", "expected an ActionName in the action mapping"),
		ThirdLine("EmptyActionName", "+ActionMappings=(ActionName=\"\",Key=Q)", "expected an ActionName in the action mapping"),
		ThirdLine("EmptyMapping", "-ActionMappings=()", "expected an ActionName in the action mapping"),
		ThirdLine("NoKey", "+ActionMappings=(ActionName=\"GrabLeft\",bShift=False)", "expected a Key in the action mapping (None for no key)"),
		ThirdLine("UnclosedSectionHeader", "[/Script/Engine.Engine", "expected \"]\" at the end of the section header"),
		ThirdLine("EmptySectionHeader", "[]", "expected a section name between \"[\" and \"]\""),
		FBadLineCase{"SettingBeforeAnySection", "\n" + GoodLine,
			":2: expected a section header such as \"[/Script/Engine.InputSettings]\" before the first setting"},
		FBadLineCase{"MalformedInAnotherSection", Section + GoodLine + "[/Script/Engine.Engine]\r\nbSmoothFrameRate\r\n",
			":4: expected \"Name=Value\", a \"[Section]\" header or a \";\" comment, got \"bSmoothFrameRate\""}),
	[](const testing::TestParamInfo<FBadLineCase>& Info) { return std::string(Info.param.Label); });
