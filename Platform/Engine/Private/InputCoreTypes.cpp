#include "InputCoreTypes.h"

#include <algorithm>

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

uint32 EKeys::KnownKeySlots[EKeys::NumKnownKeyIndices] = {};
// Defined after the keys above, so that it runs after they are made.
const bool EKeys::bKnownKeysListed = EKeys::ListKnownKeys();

bool EKeys::ListKnownKeys()
{
	for (const FKey* Key : {&MotionController_Left_Grip1, &MotionController_Left_Grip2, &MotionController_Left_Trigger, &MotionController_Left_FaceButton1,
			 &MotionController_Left_FaceButton2, &MotionController_Left_Thumbstick, &MotionController_Right_Grip1, &MotionController_Right_Grip2,
			 &MotionController_Right_Trigger, &MotionController_Right_FaceButton1, &MotionController_Right_FaceButton2, &MotionController_Right_Thumbstick,
			 &SpaceBar, &Enter, &Escape, &LeftShift, &RightShift, &LeftControl, &RightControl, &LeftAlt, &RightAlt, &LeftCommand, &RightCommand,
			 &LeftMouseButton, &RightMouseButton})
	{
		AddKnownKey(Key->GetFName());
	}
	for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
	{
		const char Text[2] = {Letter, '\0'};
		AddKnownKey(FName(Text));
	}
	for (const char* Digit : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"})
	{
		AddKnownKey(FName(Digit));
	}
	return true;
}

void EKeys::AddKnownKey(const FName Name)
{
	// Checked before the probe, which would never end in a full table.
	check(std::count(std::begin(KnownKeySlots), std::end(KnownKeySlots), 0u) > NumKnownKeyIndices / 2);
	uint32 Slot = FirstKnownKeySlot(Name.GetComparisonIndex());
	while (KnownKeySlots[Slot] != 0)
	{
		Slot = (Slot + 1) % NumKnownKeyIndices;
	}
	KnownKeySlots[Slot] = Name.GetComparisonIndex();
}

bool FKey::IsValid() const
{
	return EKeys::IsKnownKey(KeyName);
}

bool EKeys::IsKnownKey(FName Name)
{
	return GetKnownKeyIndex(Name) != INDEX_NONE;
}

FKey EKeys::FindKey(const FString& Name)
{
	const FName KeyName(*Name, FNAME_Find);
	return IsKnownKey(KeyName) ? FKey(KeyName) : FKey();
}
