#include "UObjectHash.h"

#include <cstdint>
#include <vector>

namespace
{
	// One entry per named object in an open-addressed table with linear probing, so that adding and
	// removing objects allocates nothing once the table has grown to their number. Removal shifts the
	// rest of the probe run back instead of leaving a hole, which keeps the entries of one outer and
	// name in the order they were added.
	class FObjectTable
	{
	public:
		void Add(const void* Outer, uint32 Name, UObjectBase* Object)
		{
			if (2 * (Num + 1) > Entries.size())
			{
				Grow();
			}
			SIZE_T Slot = Home(Outer, Name);
			while (Entries[Slot].Object)
			{
				Slot = Next(Slot);
			}
			Entries[Slot] = FEntry{Outer, Object, Name};
			++Num;
		}

		void Remove(const void* Outer, uint32 Name, UObjectBase* Object)
		{
			if (Entries.empty())
			{
				return;
			}
			for (SIZE_T Slot = Home(Outer, Name); Entries[Slot].Object; Slot = Next(Slot))
			{
				if (Entries[Slot].Object == Object)
				{
					Erase(Slot);
					--Num;
					return;
				}
			}
		}

		// The cursor counts the slots of the probe run already looked at.
		UObjectBase* FindNext(const void* Outer, uint32 Name, uint32& Cursor) const
		{
			if (Entries.empty())
			{
				return nullptr;
			}
			for (SIZE_T Slot = (Home(Outer, Name) + Cursor) & Mask(); Entries[Slot].Object; Slot = Next(Slot))
			{
				++Cursor;
				if (Entries[Slot].Outer == Outer && Entries[Slot].Name == Name)
				{
					return Entries[Slot].Object;
				}
			}
			return nullptr;
		}

	private:
		struct FEntry
		{
			const void* Outer;
			// Null in a free slot.
			UObjectBase* Object;
			uint32 Name;
		};

		SIZE_T Mask() const { return Entries.size() - 1; }
		SIZE_T Next(SIZE_T Slot) const { return (Slot + 1) & Mask(); }
		SIZE_T Home(const void* Outer, uint32 Name) const
		{
			const uint64_t Hash = (uint64_t(reinterpret_cast<uintptr_t>(Outer)) >> 4) * 0x9E3779B97F4A7C15ull ^ uint64_t(Name) * 0xC2B2AE3D27D4EB4Full;
			return SIZE_T(Hash ^ (Hash >> 31)) & Mask();
		}

		void Erase(SIZE_T Hole)
		{
			for (SIZE_T Slot = Next(Hole); Entries[Slot].Object; Slot = Next(Slot))
			{
				// An entry may fill the hole when its home lies at or before the hole on its run.
				const SIZE_T FromHome = (Slot - Home(Entries[Slot].Outer, Entries[Slot].Name)) & Mask();
				if (FromHome >= ((Slot - Hole) & Mask()))
				{
					Entries[Hole] = Entries[Slot];
					Hole = Slot;
				}
			}
			Entries[Hole].Object = nullptr;
		}

		void Grow()
		{
			std::vector<FEntry> Previous(Entries.size() < 1024 ? 1024 : 2 * Entries.size(), FEntry{nullptr, nullptr, 0});
			Previous.swap(Entries);
			Num = 0;
			// Starting after a free slot walks every probe run from its beginning, in its order.
			SIZE_T Start = 0;
			while (Start < Previous.size() && Previous[Start].Object)
			{
				++Start;
			}
			for (SIZE_T Step = 1; Step <= Previous.size(); ++Step)
			{
				const FEntry& Entry = Previous[(Start + Step) % Previous.size()];
				if (Entry.Object)
				{
					Add(Entry.Outer, Entry.Name, Entry.Object);
				}
			}
		}

		std::vector<FEntry> Entries;
		SIZE_T Num = 0;
	};

	FObjectTable& Table()
	{
		static FObjectTable Objects;
		return Objects;
	}
}

void UObjectHash::Add(UObjectBase* Object)
{
	if (!Object->GetFName().IsNone())
	{
		Table().Add(Object->GetOuter(), Object->GetFName().GetComparisonIndex(), Object);
	}
}

void UObjectHash::Remove(UObjectBase* Object)
{
	Table().Remove(Object->GetOuter(), Object->GetFName().GetComparisonIndex(), Object);
}

UObjectBase* UObjectHash::FindNext(const UObject* Outer, FName Name, uint32& Cursor)
{
	return Table().FindNext(Outer, Name.GetComparisonIndex(), Cursor);
}
