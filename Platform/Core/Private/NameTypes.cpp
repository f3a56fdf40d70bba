/*
 * Stores each distinct name once and lets FName hold just its number. Constructors fold ASCII
 * case, hash the text and probe the table, appending an entry if none matches; reading a name back
 * is a plain index into the entries. All names share one table, created on first use, whose
 * entries are not removed.
 */
#include "UObject/NameTypes.h"
#include "Misc/StartupTrace.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace
{
	char16_t FoldCase(char16_t C)
	{
		// Folds A to Z alone; other letters keep their case, so names that differ there are
		// different names.
		return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C - u'A' + u'a') : C;
	}

	uint32 HashFolded(std::u16string_view Text)
	{
		uint32 Hash = 2166136261u;
		for (const char16_t C : Text)
		{
			Hash = (Hash ^ FoldCase(C)) * 16777619u;
		}
		return Hash;
	}

	bool EqualsFolded(std::u16string_view A, std::u16string_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (SIZE_T I = 0; I < A.size(); ++I)
		{
			if (FoldCase(A[I]) != FoldCase(B[I]))
			{
				return false;
			}
		}
		return true;
	}

	// The names' texts live in large blocks that never move, and the index over them is an open-addressed
	// table of entry numbers: looking a name up allocates nothing, and adding one allocates only when a
	// block or a table fills up.
	struct FNameTable
	{
		struct FEntry
		{
			const char16_t* Text;
			uint32 Length;
			// Kept so that a probe can skip most text comparisons and a rehash need not read the
			// texts.
			uint32 Hash;
		};

		std::vector<FEntry> Entries;
		std::vector<std::unique_ptr<char16_t[]>> Blocks;
		SIZE_T BlockUsed = 0;
		SIZE_T BlockSize = 0;
		// Entry numbers plus one; 0 marks a free slot.
		std::vector<uint32> Slots;
		// Counts lookups of existing names too, not just additions.
		uint64 NumMadeFromText = 0;

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		// Makes "None" entry 0, the index that null, empty and unfound names also get. The slots
		// are still empty here, so Append creates the first table before a lookup can probe it.
		FNameTable() { Append(u"None", HashFolded(u"None")); }

		uint32 FindOrAdd(std::u16string_view Text, EFindName FindType)
		{
			++NumMadeFromText;
			const uint32 Hash = HashFolded(Text);
			// The slot count starts at 1024 and doubles, so it stays a power of two and the mask
			// works as a remainder.
			const SIZE_T Mask = Slots.size() - 1;
			// Ends even for an unknown name, because at least half of the slots are free.
			for (SIZE_T Slot = Hash & Mask; Slots[Slot] != 0; Slot = (Slot + 1) & Mask)
			{
				const FEntry& Entry = Entries[Slots[Slot] - 1];
				if (Entry.Hash == Hash && EqualsFolded(std::u16string_view(Entry.Text, Entry.Length), Text))
				{
					// The first spelling wins: after "Fire", looking up "FIRE" returns the same
					// entry and reads back as "Fire".
					return Slots[Slot] - 1;
				}
			}
			if (FindType == FNAME_Find || Text.empty())
			{
				return 0;
			}
			const uint32 NewIndex = Append(Text, Hash);
			if (FStartupTrace::IsRecordingNames())
			{
				FStartupTrace::Record(TEXT("Name ") + FString(GetPlainText(NewIndex)));
			}
			return NewIndex;
		}

		const char16_t* GetPlainText(uint32 Index) const { return Entries[Index].Text; }

	private:
		uint32 Append(std::u16string_view Text, uint32 Hash)
		{
			if (BlockUsed + Text.size() + 1 > BlockSize)
			{
				// A block holds 65536 characters, or more if a single text with its terminator
				// needs it. What was left of the previous block stays unused.
				BlockSize = std::max<SIZE_T>(SIZE_T(64) * 1024, Text.size() + 1);
				Blocks.push_back(std::make_unique<char16_t[]>(BlockSize));
				BlockUsed = 0;
			}
			char16_t* Stored = Blocks.back().get() + BlockUsed;
			Text.copy(Stored, Text.size());
			Stored[Text.size()] = u'\0';
			BlockUsed += Text.size() + 1;

			const uint32 NewIndex = static_cast<uint32>(Entries.size());
			Entries.push_back(FEntry{Stored, static_cast<uint32>(Text.size()), Hash});
			// Keeps the table at most half full: with 1024 slots, the 513th entry makes 1026 and
			// doubles it to 2048.
			if (2 * Entries.size() > Slots.size())
			{
				// Rehash goes through all entries, including the one just added, so it is not
				// inserted separately.
				Rehash(Slots.empty() ? 1024 : 2 * Slots.size());
			}
			else
			{
				Insert(NewIndex);
			}
			return NewIndex;
		}

		void Insert(uint32 Index)
		{
			const SIZE_T Mask = Slots.size() - 1;
			SIZE_T Slot = Entries[Index].Hash & Mask;
			while (Slots[Slot] != 0)
			{
				Slot = (Slot + 1) & Mask;
			}
			Slots[Slot] = Index + 1;
		}

		void Rehash(SIZE_T NumSlots)
		{
			Slots.assign(NumSlots, 0);
			for (uint32 Index = 0; Index < Entries.size(); ++Index)
			{
				Insert(Index);
			}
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
	// The pointer stays valid as more names are added, since growing the entries moves the records
	// but not the texts.
	return FNameTable::Get().GetPlainText(Index);
}

uint64 FName::GetNumMadeFromText()
{
	return FNameTable::Get().NumMadeFromText;
}

int32 FName::GetNumNames()
{
	return static_cast<int32>(FNameTable::Get().Entries.size());
}
