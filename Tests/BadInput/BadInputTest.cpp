#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdlib.h>

namespace
{
	namespace fs = std::filesystem;

	// The input that a case spoils: the command line, or one of the files the program reads.
	enum class EInput : uint8_t
	{
		CommandLine,
		ProjectFile,
		InputConfig,
		Session,
	};

	// What stands where the file should be.
	enum class EFile : uint8_t
	{
		Text,
		Folder,
		Missing,
		// 2.5 GiB of zero bytes, which take no room on the disk.
		Huge,
	};

	struct FBadInputCase
	{
		const char* Label;
		EInput Input;
		EFile File;
		// The file's text, or the program's arguments for the command line, one a line.
		std::string Text;
		// The one line the program writes to its standard error; "{file}" stands for the spoiled file as
		// the program names it. No line means the input is not bad after all, and the game plays.
		std::string Message;
	};

	void PrintTo(const FBadInputCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	const std::string NonAgnostic = "Fatal error: Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.";
	const std::string UnreadableInput = "{file}: cannot read the input settings file (missing, a folder or unreadable)";
	const std::string UnreadableSession = "{file}: cannot read the session file (missing, a folder or unreadable)";
	const std::string Section = "[/Script/Engine.InputSettings]\n";
	const std::string TimeExpected = "a time in seconds, a plain decimal number not below zero";
	const std::string RateExpected = "a frame rate from 1 to 10000 frames per second, a plain decimal number in steps of 0.001";
	const std::string NoControlCharacter = "expected no control character but tab, CR and LF, found ";
	const std::string TooLarge = "{file}: expected a file of at most 16777216 bytes (16 MiB), found 2684354560 bytes";
	const std::string Project = "{\n\t\"FileVersion\": 3,\n\t\"Modules\": [ { \"Name\": \"Quillmoor\", \"Type\": \"Runtime\" } ]\n}\n";

	// The text as an editor saves it in UTF-16, with its byte-order mark.
	std::string Utf16(const std::string& Ascii, bool bBigEndian)
	{
		std::string Bytes = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
		for (const char C : Ascii)
		{
			Bytes += bBigEndian ? std::string{'\0', C} : std::string{C, '\0'};
		}
		return Bytes;
	}

	// A copy of the staged game for each case, so that a case can spoil the files it reads by default.
	class BadInput : public testing::TestWithParam<FBadInputCase>
	{
	protected:
		void SetUp() override
		{
			Root = MakeTempFolder("QuillmoorBadInputTest");
			ASSERT_FALSE(Root.empty());
			const fs::path Staged = fs::canonical(QUILLMOOR_PROGRAM).parent_path().parent_path().parent_path();
			fs::copy(Staged, Root / "Quillmoor", fs::copy_options::recursive);
			Program = Root / "Quillmoor" / "Binaries" / "Linux" / fs::path(QUILLMOOR_PROGRAM).filename();
		}

		void TearDown() override { fs::remove_all(Root); }

		// Where the case's file lies, and the name the program gives it in its messages.
		fs::path FilePath(EInput Input) const
		{
			switch (Input)
			{
			case EInput::ProjectFile: return Root / "Quillmoor" / "Quillmoor.uproject";
			case EInput::InputConfig: return Root / "Quillmoor" / "Config" / "DefaultInput.ini";
			default: return Root / "bad.session";
			}
		}

		static std::string NameInMessages(EInput Input, const fs::path& Path)
		{
			return Input == EInput::Session ? Path.filename().string() : Path.string();
		}

		void Spoil(const FBadInputCase& Case) const
		{
			const fs::path Path = FilePath(Case.Input);
			fs::remove(Path);
			if (Case.File == EFile::Folder)
			{
				fs::create_directory(Path);
			}
			else if (Case.File == EFile::Text)
			{
				std::ofstream(Path, std::ios::binary) << Case.Text;
			}
			else if (Case.File == EFile::Huge)
			{
				std::ofstream(Path).close();
				fs::resize_file(Path, std::uintmax_t(5) << 29);
			}
		}

		static std::vector<std::string> Arguments(const FBadInputCase& Case)
		{
			switch (Case.Input)
			{
			case EInput::CommandLine: return SplitLines(Case.Text);
			case EInput::Session: return {"-session=bad.session"};
			default: return {};
			}
		}

		fs::path Root;
		fs::path Program;
	};

	std::string Replace(std::string Text, const std::string& From, const std::string& To)
	{
		for (std::string::size_type At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
		{
			Text.replace(At, From.size(), To);
		}
		return Text;
	}

	bool PlaysAFrame(const std::string& StdOut)
	{
		const std::vector<std::string> Lines = SplitLines(StdOut);
		return std::any_of(Lines.begin(), Lines.end(), [](const std::string& Line) { return Line.rfind("f=", 0) == 0; });
	}
}

// A bad input stops the program before its first frame with one line that names the culprit, where
// there is one its line, and what was expected; the exit says it failed, and it is not a crash. The
// program runs the game without arguments, or plays bad.session for a bad session.
TEST_P(BadInput, StopsBeforeTheFirstFrameWithItsMessage)
{
	const FBadInputCase& Case = GetParam();
	if (Case.Input != EInput::CommandLine)
	{
		Spoil(Case);
	}

	const FChildProcessResult Result = RunChildProcess(Program, Arguments(Case), Root);

	if (Case.Message.empty())
	{
		EXPECT_EQ(Result.ExitCode, 0) << Result.StdErr;
		EXPECT_EQ(Result.StdErr, "");
		EXPECT_TRUE(PlaysAFrame(Result.StdOut)) << Result.StdOut;
		return;
	}
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.StdErr, Replace(Case.Message, "{file}", NameInMessages(Case.Input, FilePath(Case.Input))) + "\n");
	EXPECT_FALSE(PlaysAFrame(Result.StdOut)) << Result.StdOut;
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInput,
	testing::Values(
		FBadInputCase{"OtherProject", EInput::CommandLine, EFile::Text, "Spellbook", NonAgnostic},
		FBadInputCase{"OtherProjectFile", EInput::CommandLine, EFile::Text, "-windowed\n/nowhere/Spellbook.uproject", NonAgnostic},
		// An overlong form of a quote is no quote: it cannot turn "Quill\"moor" into the program's own name.
		FBadInputCase{"OverlongQuoteInTheProjectName", EInput::CommandLine, EFile::Text, "Quill\xC0\xA2moor", NonAgnostic},
		FBadInputCase{"SessionSwitchWithoutAPath", EInput::CommandLine, EFile::Text, "-session=", "-session=: expected the path of a session file"},
		// An argument cannot hold a NUL; any other control character it holds is refused as in a file.
		FBadInputCase{"ControlCharacterInAnArgument", EInput::CommandLine, EFile::Text, "-session=bad\x1B[2J.session",
			"command line: " + NoControlCharacter + "U+001B"},
		// Reading a process's memory at address zero fails once the file is open, as a failing disk would.
		FBadInputCase{"SessionReadFails", EInput::CommandLine, EFile::Text, "-session=/proc/self/mem",
			"/proc/self/mem: expected to read the whole file, but reading it failed: Input/output error"},

		FBadInputCase{"ProjectFileMissing", EInput::ProjectFile, EFile::Missing, "", "{file}: no such file; expected a project file"},
		FBadInputCase{"ProjectFileIsAFolder", EInput::ProjectFile, EFile::Folder, "", "{file}: is a folder; expected a project file"},
		FBadInputCase{"ProjectFileEmpty", EInput::ProjectFile, EFile::Text, "", "{file}:1: the file is empty; expected a JSON object with the project's settings"},
		FBadInputCase{"ProjectFileTruncated", EInput::ProjectFile, EFile::Text, "{\n\t\"Modules\": [\n\t\t{ \"Name\": \"Quillmoor\", \"Type\": \"Run",
			"{file}:3: not valid JSON: syntax error while parsing value - invalid string: missing closing quote; last read: '\"Run'"},
		FBadInputCase{"ProjectFileNotJson", EInput::ProjectFile, EFile::Text, "Modules = Quillmoor\n",
			"{file}:1: not valid JSON: syntax error while parsing value - invalid literal; last read: 'M'"},
		FBadInputCase{"ProjectModulesNotAList", EInput::ProjectFile, EFile::Text, "{\n\t\"Modules\": \"Quillmoor\"\n}",
			"{file}:2: expected \"Modules\" to be a list of modules, found \"Quillmoor\""},
		FBadInputCase{"ProjectModuleNameNotText", EInput::ProjectFile, EFile::Text, "{\n\t\"Modules\": [\n\t\t{ \"Name\": [\"Quillmoor\"] }\n\t]\n}",
			"{file}:3: expected the module's \"Name\" as a text that is not empty"},
		FBadInputCase{"ProjectUnknownLoadingPhase", EInput::ProjectFile, EFile::Text, "{ \"Modules\": [ { \"Name\": \"Quillmoor\", \"LoadingPhase\": \"Soon\" } ] }",
			"{file}:1: expected \"LoadingPhase\" to be one of EarliestPossible, PostConfigInit, PreDefault, Default, PostDefault, PostEngineInit, found \"Soon\""},
		FBadInputCase{"ProjectUnknownModule", EInput::ProjectFile, EFile::Text, "{ \"Modules\": [ { \"Name\": \"Spellbook\" } ] }",
			"The game module 'Spellbook' could not be found. Please ensure that this module exists and that it is compiled."},
		FBadInputCase{"ProjectNumberTooLarge", EInput::ProjectFile, EFile::Text, "{\n\t\"FileVersion\": 1e400,\n\t\"Modules\": []\n}",
			"{file}:2: not valid JSON: number overflow parsing '1e400'"},
		FBadInputCase{"ProjectNestedDeeply", EInput::ProjectFile, EFile::Text, "{ \"Modules\": " + std::string(300000, '[') + std::string(300000, ']') + " }",
			"{file}:1: expected lists and objects nested at most 64 deep"},
		FBadInputCase{"ProjectFileWithANulAfterIt", EInput::ProjectFile, EFile::Text, Project + '\0' + "garbage", "{file}:5: " + NoControlCharacter + "U+0000"},
		FBadInputCase{"ProjectModuleNameWithANul", EInput::ProjectFile, EFile::Text, "{ \"Modules\": [ { \"Name\": \"Quillmoor\\u0000Evil\" } ] }",
			"{file}:1: " + NoControlCharacter + "U+0000"},
		FBadInputCase{"ProjectFileInUtf16", EInput::ProjectFile, EFile::Text, Utf16(Project, false), ""},
		FBadInputCase{"ProjectFileHuge", EInput::ProjectFile, EFile::Huge, "", TooLarge},

		FBadInputCase{"InputConfigMissing", EInput::InputConfig, EFile::Missing, "", UnreadableInput},
		FBadInputCase{"InputConfigIsAFolder", EInput::InputConfig, EFile::Folder, "", UnreadableInput},
		// An empty configuration is one without mappings: the game plays, and no control does anything.
		FBadInputCase{"InputConfigEmpty", EInput::InputConfig, EFile::Text, "", ""},
		// A letter key that nothing has named yet is a key all the same.
		FBadInputCase{"InputConfigWithKeyboardKeysOnly", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n", ""},
		FBadInputCase{"InputConfigTruncated", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=MotionCont",
			"{file}:2: expected \")\" to close \"(\""},
		FBadInputCase{"InputConfigWithoutSection", EInput::InputConfig, EFile::Text, "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n",
			"{file}:1: expected a section header such as \"[/Script/Engine.InputSettings]\" before the first setting"},
		FBadInputCase{"InputConfigMalformedLine", EInput::InputConfig, EFile::Text, Section + "\n+ActionMappings\n",
			"{file}:3: expected \"Name=Value\", a \"[Section]\" header or a \";\" comment, got \"+ActionMappings\""},
		FBadInputCase{"InputConfigUnknownKey", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Trigger)\n",
			"{file}:2: expected a key name, got \"Trigger\""},
		FBadInputCase{"InputConfigUnknownField", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q,Scale=1.0)\n",
			"{file}:2: expected ActionName, Key, bShift, bCtrl, bAlt or bCmd in the action mapping, got \"Scale\""},
		FBadInputCase{"InputConfigWrongType", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q,bAlt=1)\n",
			"{file}:2: expected True or False for bAlt, got \"1\""},
		FBadInputCase{"InputConfigWithANul", EInput::InputConfig, EFile::Text, Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q" + '\0' + "Junk)\n",
			"{file}:2: " + NoControlCharacter + "U+0000"},
		FBadInputCase{"InputConfigInUtf16", EInput::InputConfig, EFile::Text, Utf16(Section + "+ActionMappings=(ActionName=\"GrabLeft\",Key=Q)\n", true), ""},
		FBadInputCase{"InputConfigHuge", EInput::InputConfig, EFile::Huge, "", TooLarge},

		FBadInputCase{"SessionMissing", EInput::Session, EFile::Missing, "", UnreadableSession},
		FBadInputCase{"SessionIsAFolder", EInput::Session, EFile::Folder, "", UnreadableSession},
		// An empty session is one without commands: the game begins play and ends at once.
		FBadInputCase{"SessionEmpty", EInput::Session, EFile::Text, "", ""},
		FBadInputCase{"SessionTruncated", EInput::Session, EFile::Text, "rate 90\nspell Fireball name=Fireball casts=3",
			"{file}:2: expected \"lifetime=<seconds>\", got the end of the line"},
		FBadInputCase{"SessionUnknownSwitch", EInput::Session, EFile::Text, "rate 90\nheadset maybe\n", "{file}:2: expected \"on\" or \"off\", got \"maybe\""},
		FBadInputCase{"SessionUnknownAction", EInput::Session, EFile::Text, "at 0.5 wave\n",
			"{file}:1: expected an action (press, release, pickup, drop, spawn, cast, destroy, pause, unpause, unpossess, possess, collect or quit), got \"wave\""},
		FBadInputCase{"SessionUnknownClass", EInput::Session, EFile::Text, "spell Fireball name=Fireball casts=3 lifetime=2.5\nat 1 spawn Firebolt as f\n",
			"{file}:2: expected \"Spell\" or a class that an earlier \"spell\" line declares, got \"Firebolt\""},
		FBadInputCase{"SessionWrongTypeOfTime", EInput::Session, EFile::Text, "\n\nat soon quit\n", "{file}:3: expected " + TimeExpected + ", got \"soon\""},
		FBadInputCase{"SessionWrongTypeOfCasts", EInput::Session, EFile::Text, "spell Fireball name=Fireball casts=many lifetime=2.5\n",
			"{file}:1: expected the number of casts, a whole number that fits in 32 bits, got \"many\""},
		FBadInputCase{"SessionLabelTwice", EInput::Session, EFile::Text, "at 1 spawn Spell as s\nat 2 spawn Spell as S\n",
			"{file}:2: expected a new label, got \"S\", which line 1 spawns already"},
		FBadInputCase{"SessionRateTooLate", EInput::Session, EFile::Text, "at 0 pause\nrate 30\n",
			"{file}:2: expected \"rate\" before the first \"at\" line, which is line 1"},
		FBadInputCase{"SessionRateTooHigh", EInput::Session, EFile::Text, "rate 100000000\nat 21.49 quit\n", "{file}:1: expected " + RateExpected + ", got \"100000000\""},
		FBadInputCase{"SessionRateTooLow", EInput::Session, EFile::Text, "rate 0.5\nat 1 quit\n", "{file}:1: expected " + RateExpected + ", got \"0.5\""},
		FBadInputCase{"SessionRateTooFine", EInput::Session, EFile::Text, "rate 59.9401\n", "{file}:1: expected " + RateExpected + ", got \"59.9401\""},
		FBadInputCase{"SessionTooLong", EInput::Session, EFile::Text, "at 0.5 pause\nat 1000000000000000000000000000000 quit\n",
			"{file}:2: expected a time no later than 23860929.411 seconds, so that the session ends within 2147483648 frames at rate 90, got "
			"\"1000000000000000000000000000000\""},
		FBadInputCase{"SessionTooLongAtTheFastestRate", EInput::Session, EFile::Text, "rate 10000\nat 214748.3648 quit\n",
			"{file}:2: expected a time no later than 214748.364 seconds, so that the session ends within 2147483648 frames at rate 10000, got \"214748.3648\""},
		FBadInputCase{"SessionWithANul", EInput::Session, EFile::Text, "rate 90\nat 0.1 press Q" + std::string(1, '\0') + "Garbage\n",
			"{file}:2: " + NoControlCharacter + "U+0000"},
		FBadInputCase{"SessionNotUtf8", EInput::Session, EFile::Text, "rate 90\nspell Fireball name=Caf\xE9 casts=3 lifetime=2.5\n",
			"{file}:2: expected UTF-8 text, found a character cut short after the byte 0xE9"},
		FBadInputCase{"SessionInUtf16LittleEndian", EInput::Session, EFile::Text, Utf16("rate 90\nat 0.1 press Q\nat 0.2 quit\n", false), ""},
		FBadInputCase{"SessionInUtf16BigEndian", EInput::Session, EFile::Text, Utf16("rate 90\nat 0.1 press Q\nat 0.2 quit\n", true), ""},
		FBadInputCase{"SessionHuge", EInput::Session, EFile::Huge, "", TooLarge}),
	[](const testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Label); });
