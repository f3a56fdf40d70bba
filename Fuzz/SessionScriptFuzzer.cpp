#include "ReaderChecks.h"
#include "SessionScript.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

namespace
{
	// What the headless session relies on when it plays a script that the reader accepted.
	void CheckPlayable(const FSessionScript& Script)
	{
		FuzzCheck(Script.FramesPerKilosecond >= 1000 && Script.FramesPerKilosecond <= 10000000, "the frame rate is from 1 to 10000 frames a second");
		std::set<std::u16string> Classes = {u"Spell"};
		for (const FSessionSpellClass& Spell : Script.SpellClasses)
		{
			FuzzCheck(Classes.insert(Spell.ClassName.ToLower().GetStorage()).second, "each spell class is declared once");
		}
		std::set<std::u16string> Labels;
		int64 LastFrame = 0;
		for (const FSessionCommand& Command : Script.Commands)
		{
			FuzzCheck(Command.Frame >= LastFrame && Command.Frame <= MaxSessionFrame, "frames never go back and stay within a session's length");
			LastFrame = Command.Frame;
			switch (Command.Action)
			{
			case ESessionAction::Press:
			case ESessionAction::Release:
				FuzzCheck(Command.Key.IsValid(), "a pressed or released key is a key");
				break;
			case ESessionAction::Spawn:
			{
				const bool bDeclared = Command.ClassName == FString(TEXT("Spell")) ||
					std::any_of(Script.SpellClasses.begin(), Script.SpellClasses.end(), [&](const FSessionSpellClass& Spell) { return Spell.ClassName == Command.ClassName; });
				FuzzCheck(bDeclared, "a spawn names a class as it was declared");
				FuzzCheck(Labels.insert(Command.Label.GetStorage()).second, "no two spawns share a label");
				break;
			}
			case ESessionAction::Cast:
			case ESessionAction::Destroy:
				FuzzCheck(Labels.count(Command.Label.GetStorage()) == 1, "a cast or destroy names a label as an earlier spawn spelled it");
				break;
			default:
				break;
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const FString FileName(TEXT("Fuzz.session"));
	const std::string Text(reinterpret_cast<const char*>(Data), Size);

	FSessionScript Untouched;
	Untouched.FramesPerKilosecond = 7000;
	FSessionScript Script = Untouched;
	FString Error;
	if (!ParseSessionScript(FileName, Text, Script, Error))
	{
		CheckNamesFileAndLine(Error, FileName, Text);
		FuzzCheck(Script == Untouched, "a failed read leaves the script as it was");
		return 0;
	}
	CheckPlayable(Script);
	return 0;
}
