#include "InputCoreTypes.h"

const FKey EKeys::MotionController_Left_Grip1("MotionController_Left_Grip1");
const FKey EKeys::MotionController_Left_Grip2("MotionController_Left_Grip2");
const FKey EKeys::MotionController_Left_Trigger("MotionController_Left_Trigger");
const FKey EKeys::MotionController_Left_FaceButton1("MotionController_Left_FaceButton1");
const FKey EKeys::MotionController_Left_FaceButton2("MotionController_Left_FaceButton2");
const FKey EKeys::MotionController_Left_Thumbstick("MotionController_Left_Thumbstick");
const FKey EKeys::MotionController_Right_Grip1("MotionController_Right_Grip1");
const FKey EKeys::MotionController_Right_Grip2("MotionController_Right_Grip2");
const FKey EKeys::MotionController_Right_Trigger("MotionController_Right_Trigger");
const FKey EKeys::MotionController_Right_FaceButton1("MotionController_Right_FaceButton1");
const FKey EKeys::MotionController_Right_FaceButton2("MotionController_Right_FaceButton2");
const FKey EKeys::MotionController_Right_Thumbstick("MotionController_Right_Thumbstick");
const FKey EKeys::SpaceBar("SpaceBar");
const FKey EKeys::Enter("Enter");
const FKey EKeys::Escape("Escape");
const FKey EKeys::LeftShift("LeftShift");
const FKey EKeys::RightShift("RightShift");
const FKey EKeys::LeftControl("LeftControl");
const FKey EKeys::RightControl("RightControl");
const FKey EKeys::LeftAlt("LeftAlt");
const FKey EKeys::RightAlt("RightAlt");
const FKey EKeys::LeftCommand("LeftCommand");
const FKey EKeys::RightCommand("RightCommand");
const FKey EKeys::LeftMouseButton("LeftMouseButton");
const FKey EKeys::RightMouseButton("RightMouseButton");

namespace
{
	// The known keys' name indices in an open-addressed table: each key event asks, so a look-up is a
	// multiply, a shift and nearly always one comparison. No key is named None, whose index 0 marks a free slot.
	class FKnownKeys
	{
	public:
		FKnownKeys()
		{
			for (const FKey* Key : {&EKeys::MotionController_Left_Grip1, &EKeys::MotionController_Left_Grip2, &EKeys::MotionController_Left_Trigger,
					 &EKeys::MotionController_Left_FaceButton1, &EKeys::MotionController_Left_FaceButton2, &EKeys::MotionController_Left_Thumbstick,
					 &EKeys::MotionController_Right_Grip1, &EKeys::MotionController_Right_Grip2, &EKeys::MotionController_Right_Trigger,
					 &EKeys::MotionController_Right_FaceButton1, &EKeys::MotionController_Right_FaceButton2,
					 &EKeys::MotionController_Right_Thumbstick, &EKeys::SpaceBar, &EKeys::Enter, &EKeys::Escape, &EKeys::LeftShift,
					 &EKeys::RightShift, &EKeys::LeftControl, &EKeys::RightControl, &EKeys::LeftAlt, &EKeys::RightAlt,
					 &EKeys::LeftCommand, &EKeys::RightCommand, &EKeys::LeftMouseButton, &EKeys::RightMouseButton})
			{
				Add(Key->GetFName());
			}
			for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
			{
				const char Text[2] = {Letter, '\0'};
				Add(FName(Text));
			}
			for (const char* Digit : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"})
			{
				Add(FName(Digit));
			}
		}

		int32 FindSlot(const FName Name) const
		{
			const uint32 NameIndex = Name.GetComparisonIndex();
			for (uint32 Slot = FirstSlot(NameIndex);; Slot = (Slot + 1) % NumSlots)
			{
				if (Slots[Slot] == NameIndex)
				{
					return int32(Slot);
				}
				if (Slots[Slot] == 0)
				{
					return INDEX_NONE;
				}
			}
		}

	private:
		static constexpr uint32 SlotBits = 7;
		static constexpr uint32 NumSlots = 1u << SlotBits;
		static_assert(NumSlots == EKeys::NumKnownKeyIndices, "a known key's index is its slot");

		static uint32 FirstSlot(const uint32 NameIndex) { return (NameIndex * 0x9E3779B9u) >> (32 - SlotBits); }

		void Add(const FName Name)
		{
			// Kept at most half full, so that a miss soon meets a free slot.
			++NumKeys;
			check(NumKeys <= NumSlots / 2);
			uint32 Slot = FirstSlot(Name.GetComparisonIndex());
			while (Slots[Slot] != 0)
			{
				Slot = (Slot + 1) % NumSlots;
			}
			Slots[Slot] = Name.GetComparisonIndex();
		}

		uint32 Slots[NumSlots] = {};
		uint32 NumKeys = 0;
	};

	const FKnownKeys& KnownKeys()
	{
		static const FKnownKeys Keys;
		return Keys;
	}
}

bool FKey::IsValid() const
{
	return EKeys::IsKnownKey(KeyName);
}

bool EKeys::IsKnownKey(FName Name)
{
	return GetKnownKeyIndex(Name) != INDEX_NONE;
}

int32 EKeys::GetKnownKeyIndex(FName Name)
{
	return Name.IsNone() ? INDEX_NONE : KnownKeys().FindSlot(Name);
}

FKey EKeys::FindKey(const FString& Name)
{
	// The letter and digit keys have no constants: their names exist only once the table is made, which
	// must come before the look-up that only finds names that exist.
	KnownKeys();
	const FName KeyName(*Name, FNAME_Find);
	return IsKnownKey(KeyName) ? FKey(KeyName) : FKey();
}
