/*
 * Defines the named keys and decides which names count as keys. A table of name indices is built
 * once from the constants, the letters A to Z and the ten digit words, and the validity test and
 * the look-up from text both rest on it.
 */
#include "InputCoreTypes.h"

#include <algorithm>
#include <vector>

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
	// The known keys' name indices, sorted: each key event asks, and a binary search of a few dozen
	// numbers costs less than hashing.
	const std::vector<uint32>& KnownKeys()
	{
		// The first call fills the table, and the language guarantees a single fill even when
		// threads race to it. That call must come after the constants above are initialized,
		// because their name indices are copied.
		static const std::vector<uint32> Keys = []
		{
			std::vector<uint32> Names;
			for (const FKey* Key : {&EKeys::MotionController_Left_Grip1, &EKeys::MotionController_Left_Grip2, &EKeys::MotionController_Left_Trigger,
					 &EKeys::MotionController_Left_FaceButton1, &EKeys::MotionController_Left_FaceButton2, &EKeys::MotionController_Left_Thumbstick,
					 &EKeys::MotionController_Right_Grip1, &EKeys::MotionController_Right_Grip2, &EKeys::MotionController_Right_Trigger,
					 &EKeys::MotionController_Right_FaceButton1, &EKeys::MotionController_Right_FaceButton2,
					 &EKeys::MotionController_Right_Thumbstick, &EKeys::SpaceBar, &EKeys::Enter, &EKeys::Escape, &EKeys::LeftShift,
					 &EKeys::RightShift, &EKeys::LeftMouseButton, &EKeys::RightMouseButton})
			{
				// Comparison indices ignore letter case, so "spacebar" finds the same key as
				// "SpaceBar".
				Names.push_back(Key->GetFName().GetComparisonIndex());
			}
			for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
			{
				const char Text[2] = {Letter, '\0'};
				Names.push_back(FName(Text).GetComparisonIndex());
			}
			for (const char* Digit : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"})
			{
				Names.push_back(FName(Digit).GetComparisonIndex());
			}
			// The binary search in IsKnownKey needs ascending order, and the indices do not follow
			// the order in which the names are listed here.
			std::sort(Names.begin(), Names.end());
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
	// None is turned away first, so a key that was never set is not valid.
	return !Name.IsNone() && std::binary_search(KnownKeys().begin(), KnownKeys().end(), Name.GetComparisonIndex());
}

FKey EKeys::FindKey(const FString& Name)
{
	// The letter and digit keys have no constants: their names exist only once the table is made, which
	// must come before the look-up that only finds names that exist.
	KnownKeys();
	// FNAME_Find adds nothing for unknown text and gives None, so a misspelled key leaves no name
	// behind. A name that exists for another reason, such as an action's, is turned down by the
	// table instead.
	const FName KeyName(*Name, FNAME_Find);
	return IsKnownKey(KeyName) ? FKey(KeyName) : FKey();
}
