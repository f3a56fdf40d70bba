#include "InputCoreTypes.h"

#include <unordered_set>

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
const FKey EKeys::LeftMouseButton("LeftMouseButton");
const FKey EKeys::RightMouseButton("RightMouseButton");

namespace
{
	const std::unordered_set<FName>& KnownKeys()
	{
		static const std::unordered_set<FName> Keys = []
		{
			std::unordered_set<FName> Names;
			for (const FKey* Key : {&EKeys::MotionController_Left_Grip1, &EKeys::MotionController_Left_Grip2, &EKeys::MotionController_Left_Trigger,
					 &EKeys::MotionController_Left_FaceButton1, &EKeys::MotionController_Left_FaceButton2, &EKeys::MotionController_Left_Thumbstick,
					 &EKeys::MotionController_Right_Grip1, &EKeys::MotionController_Right_Grip2, &EKeys::MotionController_Right_Trigger,
					 &EKeys::MotionController_Right_FaceButton1, &EKeys::MotionController_Right_FaceButton2,
					 &EKeys::MotionController_Right_Thumbstick, &EKeys::SpaceBar, &EKeys::Enter, &EKeys::Escape, &EKeys::LeftShift,
					 &EKeys::RightShift, &EKeys::LeftMouseButton, &EKeys::RightMouseButton})
			{
				Names.insert(Key->GetFName());
			}
			for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
			{
				const char Text[2] = {Letter, '\0'};
				Names.insert(FName(Text));
			}
			for (const char* Digit : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"})
			{
				Names.insert(FName(Digit));
			}
			return Names;
		}();
		return Keys;
	}
}

bool FKey::IsValid() const
{
	return EKeys::IsKnownKey(KeyName);
}

bool EKeys::IsKnownKey(FName Name)
{
	return !Name.IsNone() && KnownKeys().count(Name) != 0;
}

FKey EKeys::FindKey(const FString& Name)
{
	// The letter and digit keys have no constants: their names exist only once the table is made, which
	// must come before the look-up that only finds names that exist.
	const std::unordered_set<FName>& Keys = KnownKeys();
	const FName KeyName(*Name, FNAME_Find);
	return Keys.count(KeyName) != 0 ? FKey(KeyName) : FKey();
}
