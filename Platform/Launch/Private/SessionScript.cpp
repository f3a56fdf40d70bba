#include "SessionScript.h"
#include "Misc/FileHelper.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace
{
	struct FActionWord
	{
		std::string_view Word;
		ESessionAction Action;
	};

	// Words match exactly, letter case included. ParseAction's error message lists them again, so
	// a new action has to be added there too.
	const FActionWord ActionWords[] = {
		{"press", ESessionAction::Press},
		{"release", ESessionAction::Release},
		{"pickup", ESessionAction::Pickup},
		{"drop", ESessionAction::Drop},
		{"spawn", ESessionAction::Spawn},
		{"cast", ESessionAction::Cast},
		{"destroy", ESessionAction::Destroy},
		{"pause", ESessionAction::Pause},
		{"unpause", ESessionAction::Unpause},
		{"unpossess", ESessionAction::Unpossess},
		{"possess", ESessionAction::Possess},
		{"collect", ESessionAction::Collect},
		{"quit", ESessionAction::Quit},
	};

	// Can be spawned without a declaration; ParseSpell refuses to declare it in any letter case.
	const std::string_view NativeSpellClass = "Spell";

	bool IsDigit(char C)
	{
		return C >= '0' && C <= '9';
	}

	// Accepts ASCII letters only, which is why FoldCase need not handle others. Empty text fails,
	// so callers can pass Peek() at the end of a line without a check of their own.
	bool IsIdentifier(std::string_view Text)
	{
		const auto IsWordChar = [](char C) { return IsDigit(C) || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; };
		return !Text.empty() && !IsDigit(Text[0]) && std::all_of(Text.begin(), Text.end(), IsWordChar);
	}

	// The key under which an identifier is found whatever its letter case.
	std::string FoldCase(std::string_view Identifier)
	{
		std::string Folded(Identifier);
		for (char& C : Folded)
		{
			C = (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
		}
		return Folded;
	}

	// An optional minus, digits, and for a real number an optional point followed by digits. from_chars
	// alone would also take exponents, "inf" and "nan".
	bool IsPlainDecimal(std::string_view Text, bool bInteger)
	{
		// For "-2.5" the digits start at 1 and stop at the point at 2; the fraction runs from 3 to
		// 4, the full length, so it passes. "5." fails for want of a fraction, ".5" and "-" for
		// want of an integer part.
		SIZE_T Index = !Text.empty() && Text[0] == '-' ? 1 : 0;
		const SIZE_T IntegerStart = Index;
		while (Index < Text.size() && IsDigit(Text[Index]))
		{
			++Index;
		}
		// Settles two cases at once: no digits at all is false, and digits up to the end is true
		// for both kinds of number.
		if (Index == IntegerStart || Index == Text.size())
		{
			return Index != IntegerStart;
		}
		if (bInteger || Text[Index] != '.')
		{
			return false;
		}
		const SIZE_T FractionStart = ++Index;
		while (Index < Text.size() && IsDigit(Text[Index]))
		{
			++Index;
		}
		return Index > FractionStart && Index == Text.size();
	}

	// False for anything but a plain decimal that the type can hold.
	template <typename NumberType>
	bool ParseNumber(std::string_view Text, NumberType& OutValue)
	{
		if (!IsPlainDecimal(Text, std::is_integral_v<NumberType>))
		{
			return false;
		}
		const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), OutValue);
		// The shape is already right here, so this catches range: "2147483648" is a plain decimal,
		// but an int32 cannot hold it.
		return Result.ec == std::errc() && Result.ptr == Text.data() + Text.size();
	}

	// A plain decimal that is not negative, as its whole part and the digits after its point. A whole part
	// too large for 64 bits reads as the largest 64-bit number, which every bound refuses.
	struct FPlainDecimal
	{
		uint64 Whole = 0;
		std::string_view Fraction;
	};

	bool ParsePlainDecimal(std::string_view Text, FPlainDecimal& OutValue)
	{
		if (!IsPlainDecimal(Text, false) || Text[0] == '-')
		{
			return false;
		}
		const SIZE_T Point = std::min(Text.find('.'), Text.size());
		OutValue.Fraction = Text.substr(std::min(Point + 1, Text.size()));
		const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Point, OutValue.Whole);
		OutValue.Whole = Result.ec == std::errc() ? OutValue.Whole : UINT64_MAX;
		return true;
	}

	std::string_view WithoutTrailingZeros(std::string_view Fraction)
	{
		return Fraction.substr(0, Fraction.find_last_not_of('0') + 1);
	}

	// Compares the numbers the digits stand for, so that times too close for a double still keep their order.
	bool IsBefore(const FPlainDecimal& A, const FPlainDecimal& B)
	{
		return A.Whole != B.Whole ? A.Whole < B.Whole : WithoutTrailingZeros(A.Fraction) < WithoutTrailingZeros(B.Fraction);
	}

	const uint64 MinFramesPerKilosecond = 1000;
	const uint64 MaxFramesPerKilosecond = 10000000;

	// False for anything but a plain decimal from 1 to 10000 in steps of 0.001.
	bool ParseFramesPerKilosecond(std::string_view Text, int32& OutFramesPerKilosecond)
	{
		FPlainDecimal Rate;
		if (!ParsePlainDecimal(Text, Rate) || Rate.Whole > MaxFramesPerKilosecond / 1000)
		{
			return false;
		}
		const std::string_view Thousandths = WithoutTrailingZeros(Rate.Fraction);
		if (Thousandths.size() > 3)
		{
			return false;
		}
		uint64 FramesPerKilosecond = Rate.Whole;
		for (SIZE_T Digit = 0; Digit < 3; ++Digit)
		{
			FramesPerKilosecond = FramesPerKilosecond * 10 + (Digit < Thousandths.size() ? Thousandths[Digit] - '0' : 0);
		}
		if (FramesPerKilosecond < MinFramesPerKilosecond || FramesPerKilosecond > MaxFramesPerKilosecond)
		{
			return false;
		}
		OutFramesPerKilosecond = static_cast<int32>(FramesPerKilosecond);
		return true;
	}

	// The first frame whose start is not before the time, ceil(Time * Rate), worked out from the time's
	// digits so that a command due exactly at the start of a frame runs in that frame whatever the rate.
	// False when that frame lies past the last a session may reach.
	bool FindFirstFrameFrom(const FPlainDecimal& Time, int32 FramesPerKilosecond, int64& OutFrame)
	{
		// A rate of at least one frame a second puts a later whole second past the last frame.
		if (Time.Whole > static_cast<uint64>(MaxSessionFrame))
		{
			return false;
		}
		// Multiplies the fraction by the rate from its last digit on: what carries past the point is the whole
		// part of the product, and any digit left behind means the product has a fraction too.
		uint64 Carry = 0;
		bool bProductHasFraction = false;
		for (auto Digit = Time.Fraction.rbegin(); Digit != Time.Fraction.rend(); ++Digit)
		{
			const uint64 Product = static_cast<uint64>(*Digit - '0') * FramesPerKilosecond + Carry;
			bProductHasFraction |= Product % 10 != 0;
			Carry = Product / 10;
		}
		const uint64 WholeThousandthsOfFrames = Time.Whole * FramesPerKilosecond + Carry;
		const uint64 Frame = bProductHasFraction ? WholeThousandthsOfFrames / 1000 + 1 : (WholeThousandthsOfFrames + 999) / 1000;
		OutFrame = static_cast<int64>(Frame);
		return Frame <= static_cast<uint64>(MaxSessionFrame);
	}

	// "<whole>[.<digits>]" with at most three digits and no trailing zero.
	FString FormatThousandths(uint64 Thousandths)
	{
		const std::string Fraction = std::to_string(1000 + Thousandths % 1000).substr(1);
		const std::string_view Digits = WithoutTrailingZeros(Fraction);
		return FString::FromUtf8(std::to_string(Thousandths / 1000) + (Digits.empty() ? "" : ".") + std::string(Digits));
	}

	FString Quoted(std::string_view Text)
	{
		return TEXT("\"") + FString::FromUtf8(Text) + TEXT("\"");
	}

	class FSessionParser
	{
	public:
		FSessionParser(const FString& InDisplayName, FString& InOutError) : DisplayName(InDisplayName), OutError(InOutError) {}

		bool Parse(std::string_view Bytes, FSessionScript& OutScript)
		{
			std::string Decoded;
			FString Error;
			if (!FFileHelper::BufferToUtf8(Bytes, Decoded, LineNumber, Error))
			{
				return Fail(Error);
			}
			std::string_view Text = Decoded;
			while (!Text.empty())
			{
				++LineNumber;
				const SIZE_T End = Text.find('\n');
				const std::string_view Line = Text.substr(0, End);
				Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
				Tokenize(Line.substr(0, Line.find('#')));
				if (!ParseLine())
				{
					return false;
				}
			}
			OutScript = std::move(Script);
			return true;
		}

	private:
		struct FLabel
		{
			FString Spelling;
			int32 Line = 0;
		};

		void Tokenize(std::string_view Line)
		{
			Tokens.Reset();
			Next = 0;
			// The carriage return counts as a blank, so files with Windows line ends parse the
			// same. There is no quoting, so a value cannot contain a blank.
			const std::string_view Blanks = " \t\r\v\f";
			for (SIZE_T Start = Line.find_first_not_of(Blanks); Start != std::string_view::npos; Start = Line.find_first_not_of(Blanks, Start))
			{
				// The last token has no blank after it; min turns npos into the line's length.
				const SIZE_T End = std::min(Line.find_first_of(Blanks, Start), Line.size());
				Tokens.Add(Line.substr(Start, End - Start));
				Start = End;
			}
		}

		bool ParseLine()
		{
			// Blank and comment lines are accepted, yet they have been counted, so later messages
			// still give the right line.
			if (AtEnd())
			{
				return true;
			}
			if (TakeWord("rate"))
			{
				return ParseRate();
			}
			if (TakeWord("headset"))
			{
				return ParseHeadset();
			}
			if (TakeWord("spell"))
			{
				return ParseSpell();
			}
			if (TakeWord("at"))
			{
				return ParseAt();
			}
			return ExpectedHere(TEXT("\"rate\", \"headset\", \"spell\" or \"at\""));
		}

		// Rate and headset set up the run, so they come before any timed line and only once.
		bool CheckSetUpLine(const TCHAR* Command, int32& InOutSetOnLine)
		{
			if (FirstTimedLine != 0)
			{
				return Fail(FString::Printf(TEXT("expected \"%s\" before the first \"at\" line, which is line %d"), Command, FirstTimedLine));
			}
			if (InOutSetOnLine != 0)
			{
				return Fail(FString::Printf(TEXT("expected one \"%s\" line; line %d has set it already"), Command, InOutSetOnLine));
			}
			// Set before the value is checked, which does no harm because a bad value ends the
			// whole parse.
			InOutSetOnLine = LineNumber;
			return true;
		}

		bool ParseRate()
		{
			if (!CheckSetUpLine(TEXT("rate"), RateLine))
			{
				return false;
			}
			if (!ParseFramesPerKilosecond(Peek(), Script.FramesPerKilosecond))
			{
				return ExpectedHere(TEXT("a frame rate from 1 to 10000 frames per second, a plain decimal number in steps of 0.001"));
			}
			++Next;
			return ExpectEnd();
		}

		bool ParseHeadset()
		{
			if (!CheckSetUpLine(TEXT("headset"), HeadsetLine))
			{
				return false;
			}
			const bool bOn = TakeWord("on");
			if (!bOn && !TakeWord("off"))
			{
				return ExpectedHere(TEXT("\"on\" or \"off\""));
			}
			Script.bHeadset = bOn;
			return ExpectEnd();
		}

		bool ParseSpell()
		{
			const std::string_view ClassName = Peek();
			if (!IsIdentifier(ClassName))
			{
				return ExpectedHere(TEXT("a class name (letters, digits and \"_\", not starting with a digit)"));
			}
			if (FoldCase(ClassName) == FoldCase(NativeSpellClass))
			{
				return Fail(TEXT("expected a class name other than \"Spell\", which names the native spell class"));
			}
			// The folded key makes "Bolt" and "BOLT" the same class, so the second declaration
			// fails.
			const auto Declared = ClassesByName.find(FoldCase(ClassName));
			if (Declared != ClassesByName.end())
			{
				const FSessionSpellClass& Earlier = Script.SpellClasses[Declared->second];
				return Fail(FString::Printf(TEXT("expected a new class name, got %s, which line %d declares already"), *Quoted(ClassName), Earlier.Line));
			}
			++Next;

			FSessionSpellClass Spell;
			Spell.ClassName = FString::FromUtf8(ClassName);
			Spell.Line = LineNumber;
			std::string_view Value;
			// The fields have a fixed order: name, casts, lifetime, then an optional cast, as in
			// "spell Bolt name=Bolt casts=3 lifetime=2.5 cast=override".
			if (!TakeField("name=", Value))
			{
				return ExpectedHere(TEXT("\"name=<text>\""));
			}
			Spell.SpellName = FString::FromUtf8(Value);
			if (!TakeField("casts=", Value))
			{
				return ExpectedHere(TEXT("\"casts=<integer>\""));
			}
			if (!ParseNumber(Value, Spell.Casts))
			{
				// TakeField has already moved past the field, so the message is given the value
				// itself; ExpectedHere would quote the token after it.
				return Expected(TEXT("the number of casts, a whole number that fits in 32 bits"), Value);
			}
			if (!TakeField("lifetime=", Value))
			{
				return ExpectedHere(TEXT("\"lifetime=<seconds>\""));
			}
			if (!ParseNumber(Value, Spell.Lifetime))
			{
				return Expected(TEXT("a lifetime in seconds, a plain decimal number"), Value);
			}
			if (!AtEnd())
			{
				if (!TakeField("cast=", Value))
				{
					return ExpectedHere(TEXT("\"cast=native\", \"cast=override\", \"cast=override-calls-parent\" or the end of the line"));
				}
				if (Value == "override")
				{
					Spell.CastMode = ESpellCastMode::Override;
				}
				else if (Value == "override-calls-parent")
				{
					Spell.CastMode = ESpellCastMode::OverrideCallsParent;
				}
				else if (Value != "native")
				{
					return Expected(TEXT("a cast of native, override or override-calls-parent"), Value);
				}
			}
			if (!ExpectEnd())
			{
				return false;
			}
			// Num() before the Add is the index the new class will get. An index stays valid when
			// the array grows, where a pointer might not.
			ClassesByName.emplace(FoldCase(ClassName), Script.SpellClasses.Num());
			Script.SpellClasses.Add(Spell);
			return true;
		}

		bool ParseAt()
		{
			FSessionCommand Command;
			Command.Line = LineNumber;
			const std::string_view TimeText = Peek();
			FPlainDecimal Time;
			if (!ParsePlainDecimal(TimeText, Time))
			{
				return ExpectedHere(TEXT("a time in seconds, a plain decimal number not below zero"));
			}
			if (!FindFirstFrameFrom(Time, Script.FramesPerKilosecond, Command.Frame))
			{
				const uint64 LastThousandths = static_cast<uint64>(MaxSessionFrame) * 1000000 / Script.FramesPerKilosecond;
				return Fail(FString::Printf(TEXT("expected a time no later than %s seconds, so that the session ends within %lld frames at rate %s, got %s"),
					*FormatThousandths(LastThousandths), MaxSessionFrame + 1, *FormatThousandths(Script.FramesPerKilosecond), *Quoted(TimeText)));
			}
			if (FirstTimedLine != 0 && IsBefore(Time, LastTime))
			{
				return Fail(FString::Printf(TEXT("expected a time not before %s, the time of line %d, got %s"), *FString::FromUtf8(LastTimeText),
					Script.Commands.Last().Line, *Quoted(TimeText)));
			}
			++Next;
			if (!ParseAction(Command) || !ExpectEnd())
			{
				return false;
			}
			FirstTimedLine = FirstTimedLine != 0 ? FirstTimedLine : LineNumber;
			LastTimeText = TimeText;
			LastTime = Time;
			Script.Commands.Add(Command);
			return true;
		}

		bool ParseAction(FSessionCommand& Command)
		{
			// At the end of the line Peek() is empty and matches no word, so a missing action
			// fails here too.
			const FActionWord* Found = std::find_if(std::begin(ActionWords), std::end(ActionWords), [this](const FActionWord& Action) { return Action.Word == Peek(); });
			if (Found == std::end(ActionWords))
			{
				return ExpectedHere(TEXT("an action (press, release, pickup, drop, spawn, cast, destroy, pause, unpause, unpossess, possess, collect or quit)"));
			}
			++Next;
			Command.Action = Found->Action;
			// Actions that need an argument take it here. The others fall to the default, and
			// ParseAt's ExpectEnd then refuses anything left on the line.
			switch (Command.Action)
			{
			case ESessionAction::Press:
			case ESessionAction::Release:
				Command.Key = EKeys::FindKey(FString::FromUtf8(Peek()));
				return Command.Key.IsValid() ? Take() : ExpectedHere(TEXT("a key name"));
			case ESessionAction::Pickup:
				return ParseNumber(Peek(), Command.Value) ? Take() : ExpectedHere(TEXT("a hand index, a whole number that fits in 32 bits"));
			case ESessionAction::Spawn:
				return ParseSpawn(Command);
			case ESessionAction::Cast:
			case ESessionAction::Destroy:
			{
				// Labels stay in the map after a destroy, so a label cannot be spawned twice in
				// one script.
				const auto Label = IsIdentifier(Peek()) ? LabelsByName.find(FoldCase(Peek())) : LabelsByName.end();
				if (Label == LabelsByName.end())
				{
					return ExpectedHere(TEXT("a label that an earlier spawn defines"));
				}
				// Stores the spelling from the spawn line: after "as Left", a "cast LEFT" yields
				// "Left", so commands for one spell carry identical labels.
				Command.Label = Label->second.Spelling;
				return Take();
			}
			default:
				return true;
			}
		}

		bool ParseSpawn(FSessionCommand& Command)
		{
			const std::string_view ClassName = Peek();
			const auto Declared = IsIdentifier(ClassName) ? ClassesByName.find(FoldCase(ClassName)) : ClassesByName.end();
			if (Declared != ClassesByName.end())
			{
				// Takes the declared spelling, as with labels, whatever letter case the spawn line
				// uses.
				Command.ClassName = Script.SpellClasses[Declared->second].ClassName;
			}
			else if (IsIdentifier(ClassName) && FoldCase(ClassName) == FoldCase(NativeSpellClass))
			{
				Command.ClassName = FString::FromUtf8(NativeSpellClass);
			}
			else
			{
				return ExpectedHere(TEXT("\"Spell\" or a class that an earlier \"spell\" line declares"));
			}
			++Next;
			if (!TakeWord("as"))
			{
				return ExpectedHere(TEXT("\"as <label>\""));
			}
			const std::string_view Label = Peek();
			if (!IsIdentifier(Label))
			{
				return ExpectedHere(TEXT("a label (letters, digits and \"_\", not starting with a digit)"));
			}
			const auto Spawned = LabelsByName.find(FoldCase(Label));
			if (Spawned != LabelsByName.end())
			{
				return Fail(FString::Printf(TEXT("expected a new label, got %s, which line %d spawns already"), *Quoted(Label), Spawned->second.Line));
			}
			++Next;
			Command.Label = FString::FromUtf8(Label);
			LabelsByName.emplace(FoldCase(Label), FLabel{Command.Label, LineNumber});
			return true;
		}

		bool AtEnd() const
		{
			return Next >= Tokens.Num();
		}

		// The next token, or nothing at the end of the line.
		std::string_view Peek() const
		{
			return AtEnd() ? std::string_view() : Tokens[Next];
		}

		// Returns true so that it can end a condition or a return statement.
		bool Take()
		{
			++Next;
			return true;
		}

		bool TakeWord(std::string_view Word)
		{
			// The order matters: the token is taken only when it exists and matches, so a failed
			// try leaves it for the next word.
			return !AtEnd() && Tokens[Next] == Word && Take();
		}

		// Takes the next token when it is "<Field><value>" with a value that is not empty.
		bool TakeField(std::string_view Field, std::string_view& OutValue)
		{
			const std::string_view Token = Peek();
			// A bare "name=" is no longer than the field and is refused, which keeps values from
			// being empty.
			if (Token.size() <= Field.size() || !Token.starts_with(Field))
			{
				return false;
			}
			OutValue = Token.substr(Field.size());
			return Take();
		}

		bool ExpectEnd()
		{
			return AtEnd() || ExpectedHere(TEXT("the end of the line"));
		}

		bool ExpectedHere(const TCHAR* What)
		{
			return AtEnd() ? Fail(FString(TEXT("expected ")) + What + TEXT(", got the end of the line")) : Expected(What, Peek());
		}

		bool Expected(const TCHAR* What, std::string_view Got)
		{
			return Fail(FString(TEXT("expected ")) + What + TEXT(", got ") + Quoted(Got));
		}

		// Returns false so that callers can report and leave in one statement.
		bool Fail(const FString& What)
		{
			OutError = FString::Printf(TEXT("%s:%d: %s"), *DisplayName, LineNumber, *What);
			return false;
		}

		const FString& DisplayName;
		FString& OutError;
		FSessionScript Script;
		int32 LineNumber = 0;
		TArray<std::string_view> Tokens;
		int32 Next = 0;
		int32 RateLine = 0;
		int32 HeadsetLine = 0;
		int32 FirstTimedLine = 0;
		std::string_view LastTimeText;
		FPlainDecimal LastTime;
		// Both maps use folded names as keys. This one holds indexes into Script.SpellClasses.
		std::unordered_map<std::string, int32> ClassesByName;
		std::unordered_map<std::string, FLabel> LabelsByName;
	};
}

bool LoadSessionScript(const FString& Path, const FString& DisplayName, FSessionScript& Out, FString& OutError)
{
	std::string Bytes;
	FString Error;
	const FFileHelper::ELoadResult Result = FFileHelper::LoadFileToArray(Bytes, *Path, Error);
	if (Result != FFileHelper::ELoadResult::Success)
	{
		OutError = DisplayName + (Result == FFileHelper::ELoadResult::CannotOpen ? FString(TEXT(": cannot read the session file (missing, a folder or unreadable)")) : TEXT(": ") + Error);
		return false;
	}
	return ParseSessionScript(DisplayName, Bytes, Out, OutError);
}

bool ParseSessionScript(const FString& DisplayName, const std::string& Bytes, FSessionScript& Out, FString& OutError)
{
	return FSessionParser(DisplayName, OutError).Parse(Bytes, Out);
}
