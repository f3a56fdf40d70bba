#include "UObject/NameTypes.h"
#include "Misc/StartupTrace.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace
{
	struct FNameTable
	{
		std::deque<std::u16string> Entries{std::u16string(u"None")};
		std::unordered_map<std::u16string, uint32> IndexByFoldedText{{std::u16string(u"none"), 0u}};
		uint64 NumMadeFromText = 0;

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		uint32 FindOrAdd(std::u16string Text, EFindName FindType)
		{
			++NumMadeFromText;
			std::u16string Folded = Text;
			for (char16_t& C : Folded)
			{
				if (C >= u'A' && C <= u'Z')
				{
					C = static_cast<char16_t>(C - u'A' + u'a');
				}
			}
			const auto Found = IndexByFoldedText.find(Folded);
			if (Found != IndexByFoldedText.end())
			{
				return Found->second;
			}
			if (FindType == FNAME_Find || Text.empty())
			{
				return 0;
			}
			const uint32 NewIndex = static_cast<uint32>(Entries.size());
			Entries.push_back(std::move(Text));
			IndexByFoldedText.emplace(std::move(Folded), NewIndex);
			if (FStartupTrace::IsRecordingNames())
			{
				FStartupTrace::Record(TEXT("Name ") + FString(Entries.back()));
			}
			return NewIndex;
		}
	};
}

FName::FName(const TCHAR* Text, EFindName FindType) : Index(Text ? FNameTable::Get().FindOrAdd(Text, FindType) : 0) {}

FName::FName(const ANSICHAR* Text, EFindName FindType)
	: Index(Text ? FNameTable::Get().FindOrAdd(FString(Text).GetStorage(), FindType) : 0)
{
}

FString FName::ToString() const
{
	return FString(GetPlainText());
}

const TCHAR* FName::GetPlainText() const
{
	return FNameTable::Get().Entries[Index].c_str();
}

uint64 FName::GetNumMadeFromText()
{
	return FNameTable::Get().NumMadeFromText;
}

int32 FName::GetNumNames()
{
	return static_cast<int32>(FNameTable::Get().Entries.size());
}
