#include "TempFiles.h"
#include "SessionScript.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <ostream>

using testing::ElementsAre;

// Must stay outside the unnamed namespace: gtest finds it through the namespace of its argument
// type, which is the global one. Without it a mismatch would not be shown in this readable form.
void PrintTo(const FSessionSpellClass& Spell, std::ostream* Stream)
{
	*Stream << "line " << Spell.Line << ": " << Spell.ClassName.ToUtf8() << " name=" << Spell.SpellName.ToUtf8() << " casts=" << Spell.Casts
			<< " lifetime=" << Spell.Lifetime << " cast=" << static_cast<int32>(Spell.CastMode);
}

void PrintTo(const FSessionCommand& Command, std::ostream* Stream)
{
	*Stream << "line " << Command.Line << ": frame " << Command.Frame << " action " << static_cast<int32>(Command.Action) << " key="
			<< Command.Key.ToString().ToUtf8() << " value=" << Command.Value << " class=" << Command.ClassName.ToUtf8() << " label=" << Command.Label.ToUtf8();
}

using namespace std::string_literals;

namespace
{
	// The name that messages show, kept apart from the path that is opened: LoadSessionScript
	// takes both, so its message does not depend on the random temporary path.
	const FString DisplayName(TEXT("demo.session"));

	FSessionSpellClass Spell(int32 Line, const TCHAR* ClassName, const TCHAR* SpellName, int32 Casts, float Lifetime, ESpellCastMode CastMode)
	{
		// The braces fill the fields in the order of their declaration, where Line is last
		// although it is the first parameter here. Reordering the struct means changing this line.
		return FSessionSpellClass{ClassName, SpellName, Casts, Lifetime, CastMode, Line};
	}

	FSessionCommand Command(int32 Line, int64 Frame, ESessionAction Action)
	{
		FSessionCommand Result;
		Result.Line = Line;
		Result.Frame = Frame;
		Result.Action = Action;
		return Result;
	}

	FSessionCommand KeyCommand(int32 Line, int64 Frame, ESessionAction Action, const FKey& Key)
	{
		FSessionCommand Result = Command(Line, Frame, Action);
		Result.Key = Key;
		return Result;
	}

	FSessionCommand LabelCommand(int32 Line, int64 Frame, ESessionAction Action, const TCHAR* ClassName, const TCHAR* Label)
	{
		FSessionCommand Result = Command(Line, Frame, Action);
		Result.ClassName = ClassName;
		Result.Label = Label;
		return Result;
	}
}

TEST(SessionScript, ReadsEveryCommandIntoTheModel)
{
	const std::string Text = "# Every command once.\n"
							 "rate 72.5\n"
							 "headset on\n"
							 "\n"
							 "spell Fireball name=Fire casts=3 lifetime=2.5\n"
							 "spell Frost name=Ice casts=-2147483648 lifetime=0 cast=override   # to the end of the line\n"
							 "spell Echo name=Echo casts=1 lifetime=10 cast=override-calls-parent\n"
							 "spell Plain name=Plain casts=0 lifetime=-1.25 cast=native\n"
							 "at 0 press MotionController_Left_Trigger\n"
							 "at 0.1 release motioncontroller_left_trigger\n"
							 "at 0.5 pickup -7\n"
							 "at 0.5 drop\n"
							 "at 1 spawn fireball as Ball\n"
							 "  at 1\tspawn Spell as native_1\r\n"
							 "at 1.25 cast ball\n"
							 "at 2 destroy BALL\n"
							 "at 3 pause\n"
							 "at 3 unpause\n"
							 "at 4 unpossess\n"
							 "at 4.000 possess\n"
							 "spell Late name=Late casts=2 lifetime=1\n"
							 "at 5 spawn Late as L\n"
							 "at 5 collect\n"
							 "at 6 quit";
	FSessionScript Script;
	FString Error;

	ASSERT_TRUE(ParseSessionScript(DisplayName, Text, Script, Error)) << Error.ToUtf8();

	EXPECT_EQ(Script.FramesPerKilosecond, 72500);
	EXPECT_TRUE(Script.bHeadset);
	EXPECT_THAT(Script.SpellClasses,
		ElementsAre(Spell(5, TEXT("Fireball"), TEXT("Fire"), 3, 2.5f, ESpellCastMode::Native),
			Spell(6, TEXT("Frost"), TEXT("Ice"), INT32_MIN, 0.f, ESpellCastMode::Override),
			Spell(7, TEXT("Echo"), TEXT("Echo"), 1, 10.f, ESpellCastMode::OverrideCallsParent),
			Spell(8, TEXT("Plain"), TEXT("Plain"), 0, -1.25f, ESpellCastMode::Native), Spell(21, TEXT("Late"), TEXT("Late"), 2, 1.f, ESpellCastMode::Native)));
	FSessionCommand Pickup = Command(11, 37, ESessionAction::Pickup);
	Pickup.Value = -7;
	// Class names and labels come out as declared and spawned, whatever the case of the line that names them;
	// each command on the first frame that begins at or after its time, at 72.5 frames a second.
	EXPECT_THAT(Script.Commands,
		ElementsAre(KeyCommand(9, 0, ESessionAction::Press, EKeys::MotionController_Left_Trigger),
			KeyCommand(10, 8, ESessionAction::Release, EKeys::MotionController_Left_Trigger), Pickup, Command(12, 37, ESessionAction::Drop),
			LabelCommand(13, 73, ESessionAction::Spawn, TEXT("Fireball"), TEXT("Ball")),
			LabelCommand(14, 73, ESessionAction::Spawn, TEXT("Spell"), TEXT("native_1")),
			LabelCommand(15, 91, ESessionAction::Cast, TEXT(""), TEXT("Ball")), LabelCommand(16, 145, ESessionAction::Destroy, TEXT(""), TEXT("Ball")),
			Command(17, 218, ESessionAction::Pause), Command(18, 218, ESessionAction::Unpause), Command(19, 290, ESessionAction::Unpossess),
			Command(20, 290, ESessionAction::Possess), LabelCommand(22, 363, ESessionAction::Spawn, TEXT("Late"), TEXT("L")),
			Command(23, 363, ESessionAction::Collect), Command(24, 435, ESessionAction::Quit)));
}

TEST(SessionScript, FileOfCommentsAndBlankLinesKeepsTheDefaults)
{
	FSessionScript Script;
	FString Error;

	ASSERT_TRUE(ParseSessionScript(DisplayName, "\xEF\xBB\xBF# nothing to do\n\n   \t\n#rate 30\n", Script, Error)) << Error.ToUtf8();

	EXPECT_EQ(Script, FSessionScript());
	EXPECT_EQ(Script.FramesPerKilosecond, 90000);
	EXPECT_FALSE(Script.bHeadset);
}

TEST(SessionScript, UnreadableFileIsAnErrorNamingTheFile)
{
	const std::string Folder = UniqueTempPath("SessionScriptTestFolder.session");
	std::filesystem::create_directory(Folder);
	FSessionScript Script;
	Script.FramesPerKilosecond = 30000;
	FString Error;

	for (const std::string& Path : {Folder, UniqueTempPath("NoSuch.session")})
	{
		EXPECT_FALSE(LoadSessionScript(FString(Path.c_str()), DisplayName, Script, Error));
		EXPECT_EQ(Error.ToUtf8(), "demo.session: cannot read the session file (missing, a folder or unreadable)");
		EXPECT_EQ(Script.FramesPerKilosecond, 30000);
	}
	std::filesystem::remove(Folder);
}

TEST(SessionScript, LoadsAFile)
{
	const std::string Path = UniqueTempPath("SessionScriptTest.session");
	std::ofstream(Path) << "rate 60\nat 1 quit\n";
	FSessionScript Script;
	FString Error;

	EXPECT_TRUE(LoadSessionScript(FString(Path.c_str()), DisplayName, Script, Error)) << Error.ToUtf8();
	EXPECT_EQ(Script.FramesPerKilosecond, 60000);
	EXPECT_THAT(Script.Commands, ElementsAre(Command(2, 60, ESessionAction::Quit)));
	std::filesystem::remove(Path);
}

namespace
{
	struct FFrameCase
	{
		const char* Label;
		std::string Rate;
		std::string Time;
		int64 Frame;
	};

	class SessionScriptFrames : public testing::TestWithParam<FFrameCase>
	{
	};

	const std::string Tiny = "0." + std::string(30, '0') + "1";
}

// A command goes to the first frame that begins at or after its time, ceil(time * rate), to the last digit
// of both: where the product is a whole number the command runs in the frame that begins then.
TEST_P(SessionScriptFrames, PlaceEachCommandOnTheFirstFrameNotBeforeItsTime)
{
	FSessionScript Script;
	FString Error;

	ASSERT_TRUE(ParseSessionScript(DisplayName, "rate " + GetParam().Rate + "\nat " + GetParam().Time + " quit\n", Script, Error)) << Error.ToUtf8();

	EXPECT_THAT(Script.Commands, ElementsAre(Command(2, GetParam().Frame, ESessionAction::Quit)));
}

INSTANTIATE_TEST_SUITE_P(Times, SessionScriptFrames,
	testing::Values(FFrameCase{"AtTheStart", "90", "0.000", 0},
		FFrameCase{"OnAFrameStart", "90", "0.1", 9},
		// In doubles 8.3 * 30 is a little over 249.
		FFrameCase{"OnAFrameStartThatDoublesMiss", "30", "8.3", 249},
		FFrameCase{"JustAfterAFrameStart", "1000", "0.0010005", 2},
		FFrameCase{"JustAfterAFrameStartWithEndlessDecimals", "3", "0.3333333333333333333333333334", 2},
		FFrameCase{"JustBeforeAFrameStartWithEndlessDecimals", "3", "0.3333333333333333333333333333", 1},
		FFrameCase{"PastAFrameStartByLessThanADoubleHolds", "10000", "0.0001" + Tiny.substr(2), 2},
		FFrameCase{"TinyTime", "10000", Tiny, 1},
		FFrameCase{"FractionalRate", "59.94", "100", 5994},
		FFrameCase{"FractionalRateBetweenFrames", "59.94", "1", 60},
		FFrameCase{"RateWithTrailingZeros", "0090.000000", "0.1", 9},
		FFrameCase{"SlowestRate", "1", "2.5", 3},
		FFrameCase{"FastestRate", "10000", "0.0001", 1},
		FFrameCase{"LastFrameAtTheSlowestRate", "1", "2147483647", 2147483647},
		FFrameCase{"LastFrameAtTheFastestRate", "10000.000", "214748.3647", 2147483647},
		FFrameCase{"LastFrameAtAFractionalRate", "59.94", "35827221.338", 2147483647},
		FFrameCase{"LastFrameFromWithinTheFrameBefore", "90", "00023860929.4111", 2147483647}),
	[](const testing::TestParamInfo<FFrameCase>& Info) { return std::string(Info.param.Label); });

namespace
{
	struct FBadSessionCase
	{
		// Becomes part of the test's name, so it must be unique in the table and hold only
		// characters that gtest accepts there.
		const char* Label;
		std::string Text;
		// The message after "demo.session:", so it starts with the line number.
		std::string Expected;
	};

	class SessionScriptBadInput : public testing::TestWithParam<FBadSessionCase>
	{
	};

	const std::string Declared = "spell Fire name=Fire casts=1 lifetime=1\n";
	const std::string Actions = "press, release, pickup, drop, spawn, cast, destroy, pause, unpause, unpossess, possess, collect or quit";
	const std::string Time = "a time in seconds, a plain decimal number not below zero";
	const std::string HandIndex = "a hand index, a whole number that fits in 32 bits";
	const std::string Rate = "a frame rate from 1 to 10000 frames per second, a plain decimal number in steps of 0.001";
	const std::string Length = "a time no later than 23860929.411 seconds, so that the session ends within 2147483648 frames at rate 90";
	const std::string ClassName = "a class name (letters, digits and \"_\", not starting with a digit)";
	const std::string Casts = "the number of casts, a whole number that fits in 32 bits";
	// No sign rule here, unlike the time and the rate, as a lifetime may be negative.
	const std::string Lifetime = "a lifetime in seconds, a plain decimal number";
	// The cast field is optional, so the end of the line is among the things expected at that
	// point.
	const std::string CastOrEnd = "\"cast=native\", \"cast=override\", \"cast=override-calls-parent\" or the end of the line";
	// Only lines above the spawn count: a class declared on the next line is still unknown.
	const std::string SpawnClass = "\"Spell\" or a class that an earlier \"spell\" line declares";
	// A label is used up for the whole script: destroying "a" does not free it, and "A" counts as
	// the same label.
	const std::string NewLabel = "a label (letters, digits and \"_\", not starting with a digit)";
	const std::string KnownLabel = "a label that an earlier spawn defines";
	// Starts with the comma because it takes the place of the quoted word: a message ends either
	// in this or in ", got" and the word found.
	const std::string EndOfLine = ", got the end of the line";
}

TEST_P(SessionScriptBadInput, StopsNamingTheFileTheLineAndWhatWasExpected)
{
	FSessionScript Script;
	Script.FramesPerKilosecond = 30000;
	Script.Commands.Add(Command(1, 30, ESessionAction::Quit));
	const FSessionScript Before = Script;
	FString Error;

	EXPECT_FALSE(ParseSessionScript(DisplayName, GetParam().Text, Script, Error));

	EXPECT_EQ(Error.ToUtf8(), "demo.session:" + GetParam().Expected);
	EXPECT_EQ(Script, Before);
}

INSTANTIATE_TEST_SUITE_P(Lines, SessionScriptBadInput,
	testing::Values(
		FBadSessionCase{"UnknownCommand", "rate 90\njump 1\n", "2: expected \"rate\", \"headset\", \"spell\" or \"at\", got \"jump\""},
		// Text after a NUL would be lost to any reader that takes the line as a C string.
		FBadSessionCase{"NulInALine", "rate 90\nat 1 press Q\0Garbage\n"s, "2: expected no control character but tab, CR and LF, found U+0000"},
		FBadSessionCase{"FormFeed", "rate 90\f\n", "1: expected no control character but tab, CR and LF, found U+000C"},
		FBadSessionCase{"CommandInCapitals", "AT 1 quit", "1: expected \"rate\", \"headset\", \"spell\" or \"at\", got \"AT\""},
		FBadSessionCase{"RateAfterTimedLine", "\nat 0 quit\nrate 60\n", "3: expected \"rate\" before the first \"at\" line, which is line 2"},
		FBadSessionCase{"HeadsetAfterTimedLine", "at 0 quit\nheadset on\n", "2: expected \"headset\" before the first \"at\" line, which is line 1"},
		FBadSessionCase{"RateTwice", "rate 60\nrate 90\n", "2: expected one \"rate\" line; line 1 has set it already"},
		FBadSessionCase{"HeadsetTwice", "headset on\n\nheadset off\n", "3: expected one \"headset\" line; line 1 has set it already"},
		FBadSessionCase{"RateZero", "rate 0.0", "1: expected " + Rate + ", got \"0.0\""},
		FBadSessionCase{"RateNegative", "rate -90", "1: expected " + Rate + ", got \"-90\""},
		FBadSessionCase{"RateWithExponent", "rate 9e1", "1: expected " + Rate + ", got \"9e1\""},
		FBadSessionCase{"RateTooLargeForAFloat", "rate 1" + std::string(40, '0'), "1: expected " + Rate + ", got \"1" + std::string(40, '0') + "\""},
		FBadSessionCase{"RateBelowOne", "rate 0.999", "1: expected " + Rate + ", got \"0.999\""},
		FBadSessionCase{"RateAboveTenThousand", "rate 10000.001", "1: expected " + Rate + ", got \"10000.001\""},
		FBadSessionCase{"RateOfAHundredMillion", "rate 100000000\nat 21.49 quit", "1: expected " + Rate + ", got \"100000000\""},
		FBadSessionCase{"RateNearlyZero", "rate 0." + std::string(44, '0') + "1", "1: expected " + Rate + ", got \"0." + std::string(44, '0') + "1\""},
		FBadSessionCase{"RateFinerThanAThousandth", "rate 59.9401", "1: expected " + Rate + ", got \"59.9401\""},
		FBadSessionCase{"RateMissing", "rate   # none", "1: expected " + Rate + EndOfLine},
		FBadSessionCase{"RateWithUnit", "rate 90 fps", "1: expected the end of the line, got \"fps\""},
		FBadSessionCase{"HeadsetNeitherOnNorOff", "headset yes", "1: expected \"on\" or \"off\", got \"yes\""},
		FBadSessionCase{"SpellWithoutClass", "spell", "1: expected " + ClassName + EndOfLine},
		FBadSessionCase{"SpellClassNotAnIdentifier", "spell 9Lives name=Cat casts=9 lifetime=1", "1: expected " + ClassName + ", got \"9Lives\""},
		FBadSessionCase{"SpellClassIsTheNativeClass", "spell spell name=Base casts=1 lifetime=1",
			"1: expected a class name other than \"Spell\", which names the native spell class"},
		FBadSessionCase{"SpellClassTwice", Declared + "spell FIRE name=Other casts=1 lifetime=1",
			"2: expected a new class name, got \"FIRE\", which line 1 declares already"},
		FBadSessionCase{"SpellFieldsOutOfOrder", "spell Fire casts=1 name=Fire lifetime=1", "1: expected \"name=<text>\", got \"casts=1\""},
		FBadSessionCase{"SpellNameEmpty", "spell Fire name= casts=1 lifetime=1", "1: expected \"name=<text>\", got \"name=\""},
		FBadSessionCase{"SpellCastsMissing", "spell Fire name=Fire", "1: expected \"casts=<integer>\"" + EndOfLine},
		FBadSessionCase{"SpellCastsNotWhole", "spell Fire name=Fire casts=1.5 lifetime=1", "1: expected " + Casts + ", got \"1.5\""},
		FBadSessionCase{"SpellCastsTooLarge", "spell Fire name=Fire casts=2147483648 lifetime=1", "1: expected " + Casts + ", got \"2147483648\""},
		FBadSessionCase{"SpellCastsWithPlus", "spell Fire name=Fire casts=+3 lifetime=1", "1: expected " + Casts + ", got \"+3\""},
		FBadSessionCase{"SpellLifetimeMissing", "spell Fire name=Fire casts=1", "1: expected \"lifetime=<seconds>\"" + EndOfLine},
		FBadSessionCase{"SpellLifetimeNotANumber", "spell Fire name=Fire casts=1 lifetime=nan", "1: expected " + Lifetime + ", got \"nan\""},
		FBadSessionCase{"SpellLifetimeHuge", "spell Fire name=Fire casts=1 lifetime=1e9999", "1: expected " + Lifetime + ", got \"1e9999\""},
		FBadSessionCase{"SpellLifetimeWithUnit", "spell Fire name=Fire casts=1 lifetime=2.5s", "1: expected " + Lifetime + ", got \"2.5s\""},
		FBadSessionCase{"SpellUnknownField", "spell Fire name=Fire casts=1 lifetime=1 colour=red", "1: expected " + CastOrEnd + ", got \"colour=red\""},
		FBadSessionCase{"SpellUnknownCastMode", "spell Fire name=Fire casts=1 lifetime=1 cast=twice",
			"1: expected a cast of native, override or override-calls-parent, got \"twice\""},
		FBadSessionCase{"SpellTextAfterCastMode", "spell Fire name=Fire casts=1 lifetime=1 cast=native now", "1: expected the end of the line, got \"now\""},
		FBadSessionCase{"AtWithoutTime", "at", "1: expected " + Time + EndOfLine},
		FBadSessionCase{"AtNegativeTime", "at -1 quit", "1: expected " + Time + ", got \"-1\""},
		FBadSessionCase{"AtNegativeZero", "at -0 quit", "1: expected " + Time + ", got \"-0\""},
		FBadSessionCase{"AtTimeWithExponent", "at 1e3 quit", "1: expected " + Time + ", got \"1e3\""},
		FBadSessionCase{"AtTimeWithoutWholePart", "at .5 quit", "1: expected " + Time + ", got \".5\""},
		FBadSessionCase{"AtTimeWithoutFraction", "at 1. quit", "1: expected " + Time + ", got \"1.\""},
		FBadSessionCase{"AtTimeInfinite", "at inf quit", "1: expected " + Time + ", got \"inf\""},
		FBadSessionCase{"AtTimeWithJunk", "at 1,5 quit", "1: expected " + Time + ", got \"1,5\""},
		FBadSessionCase{"BackInTime", "at 2 quit\nat 2 quit\nat 1.5 quit\n", "3: expected a time not before 2, the time of line 2, got \"1.5\""},
		FBadSessionCase{"BackInTimeByLessThanADoubleHolds", "at 0.10000000000000001 quit\nat 0.1 quit",
			"2: expected a time not before 0.10000000000000001, the time of line 1, got \"0.1\""},
		FBadSessionCase{"SessionTooLong", "at 1000000000000000000000000000000 quit", "1: expected " + Length + ", got \"1000000000000000000000000000000\""},
		FBadSessionCase{"SessionOneFrameTooLong", "at 0 pause\nat 23860929.4112 quit", "2: expected " + Length + ", got \"23860929.4112\""},
		FBadSessionCase{"SessionOneFrameTooLongAtTheSlowestRate", "rate 1\nat 2147483647.0000000000000000000001 quit",
			"2: expected a time no later than 2147483647 seconds, so that the session ends within 2147483648 frames at rate 1, got \"2147483647.0000000000000000000001\""},
		FBadSessionCase{"SessionOneFrameTooLongAtAFractionalRate", "rate 59.94\nat 35827221.3381 quit",
			"2: expected a time no later than 35827221.338 seconds, so that the session ends within 2147483648 frames at rate 59.94, got \"35827221.3381\""},
		FBadSessionCase{"AtWithoutAction", "at 1", "1: expected an action (" + Actions + ")" + EndOfLine},
		FBadSessionCase{"UnknownAction", "at 1 jump", "1: expected an action (" + Actions + "), got \"jump\""},
		FBadSessionCase{"PressWithoutKey", "at 1 press", "1: expected a key name" + EndOfLine},
		FBadSessionCase{"PressKeyInAComment", "at 1 press #Q", "1: expected a key name" + EndOfLine},
		FBadSessionCase{"UnknownKey", "at 1 press Grip", "1: expected a key name, got \"Grip\""},
		FBadSessionCase{"ReleaseNoneKey", "at 1 release None", "1: expected a key name, got \"None\""},
		FBadSessionCase{"TwoKeys", "at 1 press Q E", "1: expected the end of the line, got \"E\""},
		FBadSessionCase{"PickupWithoutHand", "at 1 pickup", "1: expected " + HandIndex + EndOfLine},
		FBadSessionCase{"PickupHandByName", "at 1 pickup left", "1: expected " + HandIndex + ", got \"left\""},
		FBadSessionCase{"PickupHandTooLarge", "at 1 pickup -2147483649", "1: expected " + HandIndex + ", got \"-2147483649\""},
		FBadSessionCase{"DropWithArgument", "at 1 drop now", "1: expected the end of the line, got \"now\""},
		FBadSessionCase{"QuitWithArgument", "at 1 quit 0", "1: expected the end of the line, got \"0\""},
		FBadSessionCase{"SpawnWithoutClass", "at 1 spawn", "1: expected " + SpawnClass + EndOfLine},
		FBadSessionCase{"SpawnUnknownClass", Declared + "at 1 spawn Frost as a", "2: expected " + SpawnClass + ", got \"Frost\""},
		FBadSessionCase{"SpawnBeforeTheClassIsDeclared", "at 1 spawn Fire as a\n" + Declared, "1: expected " + SpawnClass + ", got \"Fire\""},
		FBadSessionCase{"SpawnWithoutAs", "at 1 spawn Spell a", "1: expected \"as <label>\", got \"a\""},
		FBadSessionCase{"SpawnWithoutLabel", "at 1 spawn Spell as", "1: expected " + NewLabel + EndOfLine},
		FBadSessionCase{"SpawnLabelNotAnIdentifier", "at 1 spawn Spell as my-spell", "1: expected " + NewLabel + ", got \"my-spell\""},
		FBadSessionCase{"SpawnLabelTwice", Declared + "at 1 spawn Fire as a\nat 1 destroy a\nat 2 spawn Spell as A",
			"4: expected a new label, got \"A\", which line 2 spawns already"},
		FBadSessionCase{"SpawnWithTextAfterLabel", "at 1 spawn Spell as a b", "1: expected the end of the line, got \"b\""},
		FBadSessionCase{"CastUnknownLabel", "at 1 spawn Spell as a\nat 2 cast b", "2: expected " + KnownLabel + ", got \"b\""},
		FBadSessionCase{"CastBeforeSpawn", "at 1 cast a\nat 2 spawn Spell as a", "1: expected " + KnownLabel + ", got \"a\""},
		FBadSessionCase{"DestroyWithoutLabel", "at 1 destroy", "1: expected " + KnownLabel + EndOfLine}),
	[](const testing::TestParamInfo<FBadSessionCase>& Info) { return std::string(Info.param.Label); });
