#include "GameFramework/InputSettings.h"
#include "Misc/FileHelper.h"
#include "UObject/Class.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

IMPLEMENT_INTRINSIC_CLASS(UInputSettings, NoNativeFunctionsToRegister)

namespace
{
	const std::string_view InputSettingsSection = "/Script/Engine.InputSettings";
	const std::string_view ActionMappingsName = "ActionMappings";

	// What a setting line does to the values already read under its name, chosen by its first character,
	// as the engine layers one config file over another.
	enum class EConfigLineOp : uint8
	{
		Set,       // no prefix: replaces the first value, or adds one when there is none
		AddUnique, // '+'
		Add,       // '.'
		Remove,    // '-': removes one equal value, if any
		Clear,     // '!': removes every value; the line's value is not read
	};

	// The fields of an action mapping as the file names them: the action, the key, then the modifiers.
	const std::string_view MappingFieldNames[] = {"ActionName", "Key", "bShift", "bCtrl", "bAlt", "bCmd"};
	constexpr SIZE_T ActionNameField = 0;
	constexpr SIZE_T KeyField = 1;
	constexpr SIZE_T FirstModifierField = 2;
	// Must keep the order of MappingFieldNames from FirstModifierField on, as ReadField picks an
	// entry by position. The assertion below compares only the counts, so it would not notice two
	// swapped entries.
	bool FInputActionKeyMapping::* const ModifierFields[] = {
		&FInputActionKeyMapping::bShift,
		&FInputActionKeyMapping::bCtrl,
		&FInputActionKeyMapping::bAlt,
		&FInputActionKeyMapping::bCmd,
	};
	static_assert(ARRAY_COUNT(MappingFieldNames) == FirstModifierField + ARRAY_COUNT(ModifierFields), "every field of an action mapping needs its name");

	// Text of blanks alone gives an empty view. The carriage return counts as a blank, so Windows
	// line ends vanish here. The result points into the caller's text and must not outlive it.
	std::string_view Trim(std::string_view Text)
	{
		const SIZE_T First = Text.find_first_not_of(" \t\r");
		if (First == std::string_view::npos)
		{
			return {};
		}
		return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
	}

	// Config names compare as the engine's names do: without regard to letter case.
	bool NamesMatch(std::string_view A, std::string_view B)
	{
		// Folds the ASCII letters only, so the outcome does not depend on the locale.
		const auto Fold = [](char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; };
		return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [&](char X, char Y) { return Fold(X) == Fold(Y); });
	}

	// Calls Visit(Index, Character) for each character outside double quotes, until Visit returns false. In
	// quotes a backslash takes the next character as it is. False when the text ends inside quotes.
	template <typename FunctorType>
	bool ScanOutsideQuotes(std::string_view Text, FunctorType&& Visit)
	{
		bool bInQuotes = false;
		for (SIZE_T Index = 0; Index < Text.size(); ++Index)
		{
			const char C = Text[Index];
			if (bInQuotes)
			{
				// Skipping one more character keeps an escaped quote from ending the quoted part.
				// A backslash at the very end leaves the quotes open.
				Index += C == '\\' ? 1 : 0;
				bInQuotes = C != '"';
			}
			else if (C == '"')
			{
				bInQuotes = true;
			}
			else if (!Visit(Index, C))
			{
				break;
			}
		}
		// Visit is called only outside quotes, so a scan that it stops early also returns true.
		return !bInQuotes;
	}

	FString Quoted(std::string_view Text)
	{
		return TEXT("\"") + FString::FromUtf8(Text) + TEXT("\"");
	}

	struct FMappingHash
	{
		SIZE_T operator()(const FInputActionKeyMapping& Mapping) const noexcept
		{
			const SIZE_T Modifiers = (Mapping.bShift ? 1 : 0) | (Mapping.bCtrl ? 2 : 0) | (Mapping.bAlt ? 4 : 0) | (Mapping.bCmd ? 8 : 0);
			return (std::hash<FName>()(Mapping.ActionName) * 31 + std::hash<FKey>()(Mapping.Key)) * 16 + Modifiers;
		}
	};

	// The mappings that a file's lines build, in order. Each line finds the mappings equal to its own
	// through a hash instead of a search, and a removal only marks its slot, so a file of any length is
	// read in time in proportion to it.
	class FMappingList
	{
	public:
		void Apply(EConfigLineOp Op, const FInputActionKeyMapping& Mapping)
		{
			switch (Op)
			{
			case EConfigLineOp::Set:
				if (FirstLive == Slots.size())
				{
					Add(Mapping);
				}
				else
				{
					// The first mapping comes first among its equals too; its replacement, among its own.
					const SIZE_T First = FirstLive;
					TakeFirstEqual(Slots[First].Mapping);
					Slots[First] = FSlot{Mapping, true, NoSlot};
					FEqualSlots& Equals = EqualSlots[Mapping];
					Slots[First].NextEqual = Equals.First;
					Equals.Last = Equals.First == NoSlot ? First : Equals.Last;
					Equals.First = First;
					FirstLive = First;
				}
				break;
			case EConfigLineOp::AddUnique:
				if (EqualSlots.find(Mapping) == EqualSlots.end())
				{
					Add(Mapping);
				}
				break;
			case EConfigLineOp::Add:
				Add(Mapping);
				break;
			case EConfigLineOp::Remove:
				TakeFirstEqual(Mapping);
				break;
			case EConfigLineOp::Clear:
				Slots.clear();
				EqualSlots.clear();
				FirstLive = 0;
				break;
			}
		}

		TArray<FInputActionKeyMapping> ToArray() const
		{
			TArray<FInputActionKeyMapping> Result;
			for (const FSlot& Slot : Slots)
			{
				if (Slot.bLive)
				{
					Result.Add(Slot.Mapping);
				}
			}
			return Result;
		}

	private:
		static constexpr SIZE_T NoSlot = ~SIZE_T(0);

		struct FSlot
		{
			FInputActionKeyMapping Mapping;
			bool bLive = true;
			// The next live slot of an equal mapping.
			SIZE_T NextEqual = NoSlot;
		};

		// The live slots of one mapping, first to last, linked through their NextEqual.
		struct FEqualSlots
		{
			SIZE_T First = NoSlot;
			SIZE_T Last = NoSlot;
		};

		void Add(const FInputActionKeyMapping& Mapping)
		{
			const SIZE_T Slot = Slots.size();
			Slots.push_back(FSlot{Mapping, true, NoSlot});
			FEqualSlots& Equals = EqualSlots[Mapping];
			if (Equals.Last != NoSlot)
			{
				Slots[Equals.Last].NextEqual = Slot;
			}
			Equals.First = Equals.First == NoSlot ? Slot : Equals.First;
			Equals.Last = Slot;
		}

		// Marks the first live slot of an equal mapping, if there is one, as removed.
		void TakeFirstEqual(const FInputActionKeyMapping& Mapping)
		{
			const auto Found = EqualSlots.find(Mapping);
			if (Found == EqualSlots.end())
			{
				return;
			}
			FSlot& Slot = Slots[Found->second.First];
			Slot.bLive = false;
			if (Slot.NextEqual == NoSlot)
			{
				EqualSlots.erase(Found);
			}
			else
			{
				Found->second.First = Slot.NextEqual;
			}
			while (FirstLive < Slots.size() && !Slots[FirstLive].bLive)
			{
				++FirstLive;
			}
		}

		std::vector<FSlot> Slots;
		std::unordered_map<FInputActionKeyMapping, FEqualSlots, FMappingHash> EqualSlots;
		SIZE_T FirstLive = 0;
	};

	// Reads one file's action mappings, applying its lines in order to what the earlier lines left.
	class FInputIniReader
	{
	public:
		FInputIniReader(const FString& InFilename, FString& InOutError) : Filename(InFilename), OutError(InOutError) {}

		bool Read(std::string_view Bytes, TArray<FInputActionKeyMapping>& OutMappings)
		{
			FMappingList Mappings;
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
				const std::string_view Line = Trim(Text.substr(0, End));
				Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
				if (!ReadLine(Line, Mappings))
				{
					return false;
				}
			}
			OutMappings = Mappings.ToArray();
			return true;
		}

	private:
		bool ReadLine(std::string_view Line, FMappingList& Mappings)
		{
			if (Line.empty() || Line[0] == ';')
			{
				return true;
			}
			if (Line[0] == '[')
			{
				if (Line.back() != ']')
				{
					return Fail(TEXT("expected \"]\" at the end of the section header"));
				}
				const std::string_view Section = Line.substr(1, Line.size() - 2);
				if (Section.empty())
				{
					return Fail(TEXT("expected a section name between \"[\" and \"]\""));
				}
				bInAnySection = true;
				bInInputSection = NamesMatch(Section, InputSettingsSection);
				return true;
			}

			const SIZE_T Equals = Line.find('=');
			if (Equals == std::string_view::npos)
			{
				return Fail(TEXT("expected \"Name=Value\", a \"[Section]\" header or a \";\" comment, got ") + Quoted(Line));
			}
			if (!bInAnySection)
			{
				return Fail(TEXT("expected a section header such as \"[/Script/Engine.InputSettings]\" before the first setting"));
			}
			std::string_view Name = Trim(Line.substr(0, Equals));
			const std::string_view Value = Trim(Line.substr(Equals + 1));
			const EConfigLineOp Op = TakeOp(Name);
			if (Name.empty())
			{
				return Fail(TEXT("expected a setting name before \"=\""));
			}
			if (!CheckBalanced(Value))
			{
				return false;
			}
			if (!bInInputSection || !NamesMatch(Name, ActionMappingsName))
			{
				return true;
			}
			FInputActionKeyMapping Mapping;
			if (Op != EConfigLineOp::Clear && !ReadActionMapping(Value, Mapping))
			{
				return false;
			}
			Mappings.Apply(Op, Mapping);
			return true;
		}

		// Takes the prefix off Name, so that "+ActionMappings" is compared as "ActionMappings". A
		// name that is empty, or only a prefix, comes back empty for the caller to reject.
		static EConfigLineOp TakeOp(std::string_view& Name)
		{
			EConfigLineOp Op;
			switch (Name.empty() ? '\0' : Name[0])
			{
			case '+': Op = EConfigLineOp::AddUnique; break;
			case '.': Op = EConfigLineOp::Add; break;
			case '-': Op = EConfigLineOp::Remove; break;
			case '!': Op = EConfigLineOp::Clear; break;
			default: return EConfigLineOp::Set;
			}
			Name = Trim(Name.substr(1));
			return Op;
		}

		bool CheckBalanced(std::string_view Value)
		{
			int32 Depth = 0;
			const bool bQuotesClosed = ScanOutsideQuotes(Value, [&Depth](SIZE_T Index, char C)
			{
				// Depth drops below zero at the first ")" without a partner and the scan stops, so
				// ")(" fails although its counts are even.
				Depth += C == '(' ? 1 : C == ')' ? -1 : 0;
				return Depth >= 0;
			});
			if (Depth < 0)
			{
				return Fail(TEXT("expected \"(\" before \")\""));
			}
			if (!bQuotesClosed)
			{
				return Fail(TEXT("expected a closing quote"));
			}
			if (Depth > 0)
			{
				return Fail(TEXT("expected \")\" to close \"(\""));
			}
			return true;
		}

		// Value is balanced. Reads "(Field=Value,...)" with its fields in any order, each at most once.
		bool ReadActionMapping(std::string_view Value, FInputActionKeyMapping& OutMapping)
		{
			if (Value.empty() || Value[0] != '(')
			{
				return Fail(TEXT("expected an action mapping in parentheses, such as (ActionName=\"GrabLeft\",Key=Q), got ") + Quoted(Value));
			}
			TArray<std::string_view> Fields;
			// Starts behind the opening parenthesis, which the check above has found at position
			// 0.
			SIZE_T FieldStart = 1;
			int32 Depth = 0;
			ScanOutsideQuotes(Value, [&](SIZE_T Index, char C)
			{
				Depth += C == '(' ? 1 : C == ')' ? -1 : 0;
				// A field ends at a comma directly inside the outer parentheses or at their
				// closing one. In (ActionName="Jump",Key=SpaceBar) the comma ends the first field
				// and the ")" ends the second, while a comma in quotes or in nested parentheses
				// splits nothing.
				if (Depth == 0 || (C == ',' && Depth == 1))
				{
					Fields.Add(Trim(Value.substr(FieldStart, Index - FieldStart)));
					FieldStart = Index + 1;
				}
				return Depth > 0;
			});
			// The scan stopped at the closing parenthesis, so FieldStart now points just behind
			// it.
			const std::string_view Rest = Trim(Value.substr(FieldStart));
			if (!Rest.empty())
			{
				return Fail(TEXT("expected nothing after the action mapping's \")\", got ") + Quoted(Rest));
			}

			bool bSeen[ARRAY_COUNT(MappingFieldNames)] = {};
			// "()" gives a single empty field. It is skipped so that the error is the missing
			// ActionName. An empty field next to others, as after a trailing comma, still fails in
			// ReadField.
			const bool bNoFields = Fields.Num() == 1 && Fields[0].empty();
			for (int32 Index = 0; Index < Fields.Num() && !bNoFields; ++Index)
			{
				if (!ReadField(Fields[Index], bSeen, OutMapping))
				{
					return false;
				}
			}
			if (!bSeen[ActionNameField])
			{
				return Fail(TEXT("expected an ActionName in the action mapping"));
			}
			if (!bSeen[KeyField])
			{
				return Fail(TEXT("expected a Key in the action mapping (None for no key)"));
			}
			return true;
		}

		bool ReadField(std::string_view Field, bool* bSeen, FInputActionKeyMapping& Mapping)
		{
			const SIZE_T Equals = Field.find('=');
			if (Equals == std::string_view::npos)
			{
				return Fail(TEXT("expected \"Field=Value\" in the action mapping, got ") + Quoted(Field));
			}
			const std::string_view Name = Trim(Field.substr(0, Equals));
			std::string Value;
			if (!Unquote(Trim(Field.substr(Equals + 1)), Name, Value))
			{
				return false;
			}

			SIZE_T FieldIndex = 0;
			while (FieldIndex < ARRAY_COUNT(MappingFieldNames) && !NamesMatch(Name, MappingFieldNames[FieldIndex]))
			{
				++FieldIndex;
			}
			if (FieldIndex == ARRAY_COUNT(MappingFieldNames))
			{
				return Fail(TEXT("expected ActionName, Key, bShift, bCtrl, bAlt or bCmd in the action mapping, got ") + Quoted(Name));
			}
			if (bSeen[FieldIndex])
			{
				return Fail(TEXT("expected ") + FString::FromUtf8(MappingFieldNames[FieldIndex]) + TEXT(" only once in the action mapping"));
			}
			bSeen[FieldIndex] = true;

			if (FieldIndex == ActionNameField)
			{
				if (Value.empty())
				{
					return Fail(TEXT("expected an ActionName in the action mapping"));
				}
				Mapping.ActionName = FName(*FString::FromUtf8(Value));
				return true;
			}
			if (FieldIndex == KeyField)
			{
				// "None" is how the engine writes a mapping whose key is not chosen yet.
				if (NamesMatch(Value, "None"))
				{
					Mapping.Key = FKey();
					return true;
				}
				// An unknown name gives a default key, which is not valid, and Fail then supplies
				// both the message and the false result.
				Mapping.Key = EKeys::FindKey(FString::FromUtf8(Value));
				return Mapping.Key.IsValid() || Fail(TEXT("expected a key name, got ") + Quoted(Value));
			}
			// The two other fields have returned by now, so the index is at least 2. For bAlt it
			// is 4, and 4 - 2 picks the third member pointer.
			return ReadBool(Value, FieldIndex, Mapping.*ModifierFields[FieldIndex - FirstModifierField]);
		}

		// A field's value as written, or the text between its quotes.
		bool Unquote(std::string_view Raw, std::string_view FieldName, std::string& OutValue)
		{
			if (Raw.empty() || Raw[0] != '"')
			{
				OutValue = Raw;
				return true;
			}
			// The characters are appended, so OutValue must come in empty. A backslash is dropped
			// and the character after it is kept, so "a\"b" gives a"b.
			SIZE_T Index = 1;
			for (; Index < Raw.size() && Raw[Index] != '"'; ++Index)
			{
				if (Raw[Index] == '\\' && Index + 1 < Raw.size())
				{
					++Index;
				}
				OutValue += Raw[Index];
			}
			// Index stands on the closing quote. The minimum keeps the start within the text,
			// because substr throws when it lies past the end.
			const std::string_view Rest = Trim(Raw.substr(std::min(Index + 1, Raw.size())));
			if (!Rest.empty())
			{
				return Fail(TEXT("expected \",\" or \")\" after the quoted value of ") + Quoted(FieldName) + TEXT(", got ") + Quoted(Rest));
			}
			return true;
		}

		bool ReadBool(std::string_view Value, SIZE_T FieldIndex, bool& bOutValue)
		{
			// Other spellings such as 1, 0 or an empty value are errors, and they leave the output
			// untouched.
			if (!NamesMatch(Value, "True") && !NamesMatch(Value, "False"))
			{
				return Fail(TEXT("expected True or False for ") + FString::FromUtf8(MappingFieldNames[FieldIndex]) + TEXT(", got ") + Quoted(Value));
			}
			bOutValue = NamesMatch(Value, "True");
			return true;
		}

		// The result is false in each case, so a caller can report and return in one statement.
		bool Fail(const FString& What)
		{
			OutError = FString::Printf(TEXT("%s:%d: %s"), *Filename, LineNumber, *What);
			return false;
		}

		// Both strings are held by reference and must outlive the reader.
		const FString& Filename;
		FString& OutError;
		// Raised before a line is read, so the first line is number 1. Blank and comment lines
		// count as well.
		int32 LineNumber = 0;
		bool bInAnySection = false;
		bool bInInputSection = false;
	};
}

UInputSettings* UInputSettings::GetInputSettings()
{
	// The settings live in the class default object, so all callers share one set.
	return UInputSettings::StaticClass()->GetDefaultObject<UInputSettings>();
}

bool UInputSettings::LoadConfig(const FString& Filename, FString& OutError)
{
	std::string Bytes;
	FString Error;
	const FFileHelper::ELoadResult Result = FFileHelper::LoadFileToArray(Bytes, *Filename, Error);
	if (Result != FFileHelper::ELoadResult::Success)
	{
		OutError = Filename + (Result == FFileHelper::ELoadResult::CannotOpen ? FString(TEXT(": cannot read the input settings file (missing, a folder or unreadable)")) : TEXT(": ") + Error);
		return false;
	}
	return ReadConfig(Bytes, Filename, OutError);
}

bool UInputSettings::ReadConfig(const std::string& Bytes, const FString& Filename, FString& OutError)
{
	TArray<FInputActionKeyMapping> ReadMappings;
	if (!FInputIniReader(Filename, OutError).Read(Bytes, ReadMappings))
	{
		return false;
	}
	ActionMappings = ReadMappings;
	RebuildMappingLookups();
	return true;
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	ActionMappings.AddUnique(KeyMapping);
	RebuildMappingLookups();
}

const TArray<FKey>& UInputSettings::GetKeysForAction(FName ActionName) const
{
	// Lets an unknown action return a reference too. A reference to a found list lasts only until
	// the next rebuild, which clears the map.
	static const TArray<FKey> NoKeys;
	const auto Found = KeysByAction.find(ActionName);
	return Found == KeysByAction.end() ? NoKeys : Found->second;
}

void UInputSettings::RebuildMappingLookups()
{
	KeysByAction.clear();
	for (TArray<FInputActionChord>& Chords : ChordsByKey)
	{
		Chords.Reset();
	}
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		// A mapping to no key names the action but never triggers it.
		if (Mapping.Key.IsValid())
		{
			KeysByAction[Mapping.ActionName].AddUnique(Mapping.Key);
			// The list holds each mapping once already; searching it again would grow with the square of one key's mappings.
			ChordsByKey[SIZE_T(EKeys::GetKnownKeyIndex(Mapping.Key.GetFName()))].Add(FInputActionChord{Mapping.ActionName, Mapping.GetModifiers()});
		}
	}
}
