#include "ProjectDescriptor.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
	using FJson = nlohmann::json;

	const TCHAR* const LoadingPhaseNames[] = {
		TEXT("EarliestPossible"),
		TEXT("PostConfigInit"),
		TEXT("PreDefault"),
		TEXT("Default"),
		TEXT("PostDefault"),
		TEXT("PostEngineInit"),
	};
	static_assert(ARRAY_COUNT(LoadingPhaseNames) == ELoadingPhase::Max, "every loading phase needs its name");

	int32 LineAt(const std::string& Text, SIZE_T Offset)
	{
		const auto End = Text.begin() + static_cast<std::ptrdiff_t>(std::min(Offset, Text.size()));
		return 1 + static_cast<int32>(std::count(Text.begin(), End, '\n'));
	}

	// What the parser has taken of the text: bytes, and line ends among them.
	struct FReadPosition
	{
		SIZE_T Consumed = 0;
		int32 LineEnds = 0;
	};

	// Feeds the parser byte by byte and counts what it has taken, so its callback knows where it is.
	class FCountingIterator
	{
	public:
		using iterator_category = std::input_iterator_tag;
		using value_type = char;
		using difference_type = std::ptrdiff_t;
		using pointer = const char*;
		using reference = const char&;

		FCountingIterator(const char* InCurrent, FReadPosition& InPosition) : Current(InCurrent), Position(&InPosition) {}

		reference operator*() const { return *Current; }
		FCountingIterator& operator++()
		{
			Position->LineEnds += *Current == '\n' ? 1 : 0;
			++Position->Consumed;
			++Current;
			return *this;
		}
		bool operator==(const FCountingIterator& Other) const { return Current == Other.Current; }
		bool operator!=(const FCountingIterator& Other) const { return Current != Other.Current; }

	private:
		const char* Current;
		FReadPosition* Position;
	};

	// Thrown from the parser's events to stop it at a value that the reader refuses.
	struct FJsonRefusal
	{
		int32 Line;
		FString What;
	};

	// The lines of a module's values that the reader reports on.
	struct FModuleLines
	{
		int32 Entry = 1;
		int32 Name = 1;
		int32 Type = 1;
		int32 LoadingPhase = 1;
	};

	struct FProjectLines
	{
		int32 Root = 1;
		int32 Modules = 1;
		std::vector<FModuleLines> ModuleEntries;
	};

	// What a value is to the reader, which decides what of it is kept.
	enum class EJsonRole : uint8
	{
		Root,
		ModuleList,
		Module,
		// Anything else that is kept is only ever quoted in a message.
		Quoted,
	};

	// Builds the document through nlohmann's own builder, noting the line that each value the reader
	// reports on starts on, since nlohmann keeps no positions. Only what the reader looks at is kept, so
	// that a document costs memory in proportion to its modules rather than to its text: of the project
	// object only "Modules"; of the module list the modules up to the first that is no object or has no
	// "Name", where the reader stops; of a module its "Name", "Type" and "LoadingPhase"; of anything else
	// the first elements, as many as a message can quote. nlohmann's builder with a callback is not used:
	// after every object it searches the enclosing list for values to discard, which costs a long module
	// list the square of its length.
	class FProjectJsonBuilder
	{
	public:
		explicit FProjectJsonBuilder(const std::string& InText) : Text(InText), Builder(Document) {}

		FJson Parse()
		{
			FJson::sax_parse(FCountingIterator(Text.data(), Position), FCountingIterator(Text.data() + Text.size(), Position), this);
			return std::move(Document);
		}

		const FProjectLines& GetLines() const { return Lines; }

		// The line of the token the parser has just read, its look-ahead byte aside: after a number it
		// has read one byte more.
		int32 LineOfLastToken() const
		{
			const bool bLastTakenEndsALine = Position.Consumed > 0 && Text[Position.Consumed - 1] == '\n';
			return 1 + Position.LineEnds - (bLastTakenEndsALine ? 1 : 0);
		}

		// The parser's events.
		bool null() { return !Admit(false) || Builder.null(); }
		bool boolean(bool bValue) { return !Admit(false) || Builder.boolean(bValue); }
		bool number_integer(FJson::number_integer_t Value) { return !Admit(false) || Builder.number_integer(Value); }
		bool number_unsigned(FJson::number_unsigned_t Value) { return !Admit(false) || Builder.number_unsigned(Value); }
		bool number_float(FJson::number_float_t Value, const FJson::string_t& Written) { return !Admit(false) || Builder.number_float(Value, Written); }
		bool binary(FJson::binary_t& Value) { return !Admit(false) || Builder.binary(Value); }
		bool string(FJson::string_t& Value)
		{
			CheckControlCharacters(Value);
			return !Admit(false) || Builder.string(Value);
		}
		bool key(FJson::string_t& Value)
		{
			CheckControlCharacters(Value);
			return SkipDepth > 0 || !ChooseMember(Value) || Builder.key(Value);
		}
		bool start_object(std::size_t NumElements) { return !StartContainer(false) || Builder.start_object(NumElements); }
		bool start_array(std::size_t NumElements) { return !StartContainer(true) || Builder.start_array(NumElements); }
		bool end_object() { return !EndContainer() || Builder.end_object(); }
		bool end_array() { return !EndContainer() || Builder.end_array(); }
		template <typename ExceptionType>
		bool parse_error(std::size_t Position, const std::string& LastToken, const ExceptionType& Error)
		{
			return Builder.parse_error(Position, LastToken, Error);
		}

	private:
		struct FContainer
		{
			EJsonRole Role = EJsonRole::Quoted;
			bool bArray = false;
			SIZE_T NumKept = 0;
			bool bHasName = false;
			// In an object, what ChooseMember made of the last key.
			bool bKeepMember = false;
			EJsonRole MemberRole = EJsonRole::Quoted;
			int32* MemberLine = nullptr;
		};

		// The escapes of a JSON string can make what the text itself may not hold.
		void CheckControlCharacters(const std::string& Value) const
		{
			FString Error;
			if (!FFileHelper::CheckControlCharacters(Value, Error))
			{
				throw FJsonRefusal{LineOfLastToken(), Error};
			}
		}

		bool KeepQuoted(FContainer& Parent)
		{
			return Parent.NumKept++ < MaxQuotedElements;
		}

		// Whether the member of this key is kept, and what it is to the reader.
		bool ChooseMember(const std::string& Key)
		{
			FContainer& Parent = Containers.back();
			Parent.MemberRole = EJsonRole::Quoted;
			Parent.MemberLine = nullptr;
			if (Parent.Role == EJsonRole::Root)
			{
				Parent.bKeepMember = Key == "Modules";
				if (Parent.bKeepMember)
				{
					// A later "Modules" replaces an earlier one, as in the document.
					Parent.MemberRole = EJsonRole::ModuleList;
					Parent.MemberLine = &Lines.Modules;
					Lines.ModuleEntries.clear();
					bModuleListEnded = false;
				}
			}
			else if (Parent.Role == EJsonRole::Module)
			{
				FModuleLines& Module = Lines.ModuleEntries.back();
				Parent.MemberLine = Key == "Name" ? &Module.Name : Key == "Type" ? &Module.Type : Key == "LoadingPhase" ? &Module.LoadingPhase : nullptr;
				Parent.bKeepMember = Parent.MemberLine != nullptr;
				Parent.bHasName = Parent.bHasName || Parent.MemberLine == &Module.Name;
			}
			else
			{
				Parent.bKeepMember = KeepQuoted(Parent);
			}
			return Parent.bKeepMember;
		}

		// Called once the parser has read the first token of a value: whether it is kept. Notes its line.
		bool Admit(bool bObject)
		{
			if (SkipDepth > 0)
			{
				return false;
			}
			if (Containers.empty())
			{
				Lines.Root = LineOfLastToken();
				AdmittedRole = EJsonRole::Root;
				return true;
			}
			FContainer& Parent = Containers.back();
			if (!Parent.bArray)
			{
				if (Parent.bKeepMember && Parent.MemberLine)
				{
					*Parent.MemberLine = LineOfLastToken();
				}
				AdmittedRole = Parent.MemberRole;
				return Parent.bKeepMember;
			}
			AdmittedRole = EJsonRole::Quoted;
			if (Parent.Role != EJsonRole::ModuleList)
			{
				return KeepQuoted(Parent);
			}
			if (bModuleListEnded)
			{
				return false;
			}
			bModuleListEnded = !bObject;
			Lines.ModuleEntries.push_back(FModuleLines{LineOfLastToken()});
			AdmittedRole = EJsonRole::Module;
			return true;
		}

		bool StartContainer(bool bArray)
		{
			if (Containers.size() + SkipDepth >= MaxDepth)
			{
				throw FJsonRefusal{LineOfLastToken(), FString::Printf(TEXT("expected lists and objects nested at most %d deep"), static_cast<int32>(MaxDepth))};
			}
			if (!Admit(!bArray))
			{
				++SkipDepth;
				return false;
			}
			FContainer Container;
			Container.Role = AdmittedRole;
			Container.bArray = bArray;
			Containers.push_back(Container);
			return true;
		}

		bool EndContainer()
		{
			if (SkipDepth > 0)
			{
				--SkipDepth;
				return false;
			}
			const FContainer& Container = Containers.back();
			bModuleListEnded = bModuleListEnded || (Container.Role == EJsonRole::Module && !Container.bArray && !Container.bHasName);
			Containers.pop_back();
			return true;
		}

		// Far deeper than a project file goes, and shallow enough that no nesting costs much to read.
		static constexpr SIZE_T MaxDepth = 64;
		// A message quotes at most 60 characters of a value, and each element takes at least one.
		static constexpr SIZE_T MaxQuotedElements = 64;

		const std::string& Text;
		FReadPosition Position;
		FJson Document;
		nlohmann::detail::json_sax_dom_parser<FJson> Builder;
		FProjectLines Lines;
		std::vector<FContainer> Containers;
		// Containers being read whose values are not kept.
		SIZE_T SkipDepth = 0;
		EJsonRole AdmittedRole = EJsonRole::Quoted;
		bool bModuleListEnded = false;
	};

	// nlohmann's text after its own "[json.exception.<kind>] " tag and "parse error at line L, column C: " prefix.
	FString DescribeParseError(const FJson::exception& Error)
	{
		std::string What = Error.what();
		const std::string::size_type TagEnd = What.find("] ");
		What.erase(0, TagEnd == std::string::npos ? 0 : TagEnd + 2);
		const std::string::size_type Colon = What.find(": ");
		return FString(What.substr(Colon == std::string::npos ? 0 : Colon + 2).c_str());
	}

	// The value's JSON text as dump() writes it, but only until it is longer than Limit. Each container
	// writes a byte before it goes down a level, so this never goes deeper than Limit levels, however
	// deeply the value nests; dump() itself would go down them all, and run out of stack.
	void DumpStart(const FJson& Value, SIZE_T Limit, std::string& Out)
	{
		if (!Value.is_structured())
		{
			Out += Value.dump();
			return;
		}
		Out += Value.is_array() ? '[' : '{';
		bool bFirst = true;
		for (auto Element = Value.begin(); Element != Value.end() && Out.size() <= Limit; ++Element)
		{
			Out += bFirst ? "" : ",";
			bFirst = false;
			if (Value.is_object())
			{
				Out += FJson(Element.key()).dump() + ":";
			}
			DumpStart(*Element, Limit, Out);
		}
		Out += Value.is_array() ? ']' : '}';
	}

	FString DescribeUnreadable(const FString& FileName)
	{
		if (FPaths::DirectoryExists(FileName))
		{
			return TEXT("is a folder; expected a project file");
		}
		if (!FPaths::FileExists(FileName))
		{
			return TEXT("no such file; expected a project file");
		}
		return TEXT("the project file cannot be read");
	}

	FString ExpectedLoadingPhases()
	{
		FString Result;
		for (const TCHAR* Name : LoadingPhaseNames)
		{
			Result += Result.IsEmpty() ? FString(Name) : FString(TEXT(", ")) + Name;
		}
		return Result;
	}
}

ELoadingPhase::Type ELoadingPhase::FromString(const FString& Text)
{
	for (int32 Phase = 0; Phase < Max; ++Phase)
	{
		if (Text.Equals(FString(LoadingPhaseNames[Phase]), true))
		{
			return static_cast<Type>(Phase);
		}
	}
	return Max;
}

bool FProjectDescriptor::Load(const FString& FileName, FString& OutFailReason)
{
	std::string Bytes;
	FString Error;
	const FFileHelper::ELoadResult Result = FFileHelper::LoadFileToArray(Bytes, *FileName, Error);
	if (Result != FFileHelper::ELoadResult::Success)
	{
		OutFailReason = FileName + TEXT(": ") + (Result == FFileHelper::ELoadResult::CannotOpen ? DescribeUnreadable(FileName) : Error);
		return false;
	}
	return Read(Bytes, FileName, OutFailReason);
}

bool FProjectDescriptor::Read(const std::string& Bytes, const FString& FileName, FString& OutFailReason)
{
	const auto Fail = [&](int32 Line, const FString& What)
	{
		OutFailReason = FString::Printf(TEXT("%s:%d: %s"), *FileName, Line, *What);
		return false;
	};
	const auto Found = [](const FJson& Value)
	{
		// Enough of the offending value to recognise it; a whole misplaced object would drown the message.
		std::string Dump;
		DumpStart(Value, 60, Dump);
		return FString::FromUtf8(Dump.size() > 60 ? Dump.substr(0, 57) + "..." : Dump);
	};

	std::string Text;
	int32 ErrorLine = 0;
	FString Error;
	if (!FFileHelper::BufferToUtf8(Bytes, Text, ErrorLine, Error))
	{
		return Fail(ErrorLine, Error);
	}
	if (Text.empty())
	{
		return Fail(1, TEXT("the file is empty; expected a JSON object with the project's settings"));
	}
	FProjectJsonBuilder Builder(Text);
	FJson Document;
	try
	{
		Document = Builder.Parse();
	}
	catch (const FJson::parse_error& Error)
	{
		return Fail(LineAt(Text, Error.byte > 0 ? Error.byte - 1 : 0), TEXT("not valid JSON: ") + DescribeParseError(Error));
	}
	catch (const FJson::out_of_range& Error)
	{
		// A number too large for a double, which the parser rejects as it reads it.
		return Fail(Builder.LineOfLastToken(), TEXT("not valid JSON: ") + DescribeParseError(Error));
	}
	catch (const FJsonRefusal& Refusal)
	{
		return Fail(Refusal.Line, Refusal.What);
	}
	const FProjectLines& Lines = Builder.GetLines();
	if (!Document.is_object())
	{
		return Fail(Lines.Root, TEXT("expected a JSON object with the project's settings, found ") + Found(Document));
	}

	TArray<FModuleDescriptor> ReadModules;
	const auto ModuleList = Document.find("Modules");
	if (ModuleList != Document.end())
	{
		if (!ModuleList->is_array())
		{
			return Fail(Lines.Modules, TEXT("expected \"Modules\" to be a list of modules, found ") + Found(*ModuleList));
		}
		for (SIZE_T Index = 0; Index < ModuleList->size(); ++Index)
		{
			const FJson& Entry = (*ModuleList)[Index];
			const FModuleLines& ModuleLines = Lines.ModuleEntries[Index];
			if (!Entry.is_object())
			{
				return Fail(ModuleLines.Entry, TEXT("expected a module, an object with a \"Name\", found ") + Found(Entry));
			}
			const auto Name = Entry.find("Name");
			if (Name == Entry.end() || !Name->is_string() || Name->get_ref<const std::string&>().empty())
			{
				const int32 Line = Name == Entry.end() ? ModuleLines.Entry : ModuleLines.Name;
				return Fail(Line, TEXT("expected the module's \"Name\" as a text that is not empty"));
			}
			FModuleDescriptor& Module = ReadModules[ReadModules.Emplace()];
			Module.Name = FName(*FString::FromUtf8(Name->get_ref<const std::string&>()));

			const auto Type = Entry.find("Type");
			if (Type != Entry.end())
			{
				if (!Type->is_string())
				{
					return Fail(ModuleLines.Type, TEXT("expected the module's \"Type\" as a text, found ") + Found(*Type));
				}
				Module.Type = FString::FromUtf8(Type->get_ref<const std::string&>());
			}

			const auto LoadingPhase = Entry.find("LoadingPhase");
			if (LoadingPhase != Entry.end())
			{
				Module.LoadingPhase = LoadingPhase->is_string() ? ELoadingPhase::FromString(FString::FromUtf8(LoadingPhase->get_ref<const std::string&>())) : ELoadingPhase::Max;
				if (Module.LoadingPhase == ELoadingPhase::Max)
				{
					return Fail(ModuleLines.LoadingPhase,
						TEXT("expected \"LoadingPhase\" to be one of ") + ExpectedLoadingPhases() + TEXT(", found ") + Found(*LoadingPhase));
				}
			}
		}
	}
	Modules = std::move(ReadModules);
	return true;
}

bool FProjectDescriptor::LoadModules(FString& OutFailReason) const
{
	for (int32 Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
	{
		for (const FModuleDescriptor& Module : Modules)
		{
			if (Module.LoadingPhase != Phase)
			{
				continue;
			}
			EModuleLoadResult Result = EModuleLoadResult::Success;
			FModuleManager::Get().LoadModuleWithFailureReason(Module.Name, Result);
			if (Result == EModuleLoadResult::FileNotFound)
			{
				OutFailReason = FString::Printf(TEXT("The game module '%s' could not be found. Please ensure that this module exists and that it is compiled."), Module.Name.GetPlainText());
				return false;
			}
			if (Result == EModuleLoadResult::FailedToInitialize)
			{
				OutFailReason = FString::Printf(TEXT("The game module '%s' could not be successfully initialized after it was loaded."), Module.Name.GetPlainText());
				return false;
			}
		}
	}
	return true;
}
