#pragma once

#include "CoreMinimal.h"

enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

enum class EControllerHand : uint8
{
	Left,
	Right,
	AnyHand,
	Pad,
	ExternalCamera,
	Gun,
	Special_1,
	Special_2,
	Special_3,
	Special_4,
	Special_5,
	Special_6,
	Special_7,
	Special_8,
	Special_9,
	Special_10,
	Special_11,
};

// The modifiers a key chord can ask for, as flags: each is held while either key of its pair is down.
namespace EModifierKey
{
	typedef uint8 Type;

	const Type None = 0;
	const Type Control = 1 << 0;
	const Type Alt = 1 << 1;
	const Type Shift = 1 << 2;
	const Type Command = 1 << 3;

	inline Type FromBools(const bool bControl, const bool bAlt, const bool bShift, const bool bCommand)
	{
		return (bControl ? Control : None) | (bAlt ? Alt : None) | (bShift ? Shift : None) | (bCommand ? Command : None);
	}
}

// A control on a device, by name.
struct FKey
{
	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const ANSICHAR* InName) : KeyName(InName) {}

	// Whether the engine knows a control of this name.
	bool IsValid() const;
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

private:
	FName KeyName;
};

template <>
struct std::hash<FKey>
{
	SIZE_T operator()(const FKey& Key) const noexcept { return Key.GetFName().GetComparisonIndex(); }
};

// The controls the engine knows: motion-controller buttons and the keyboard's keys.
struct EKeys
{
	static const FKey MotionController_Left_Grip1;
	static const FKey MotionController_Left_Grip2;
	static const FKey MotionController_Left_Trigger;
	static const FKey MotionController_Left_FaceButton1;
	static const FKey MotionController_Left_FaceButton2;
	static const FKey MotionController_Left_Thumbstick;
	static const FKey MotionController_Right_Grip1;
	static const FKey MotionController_Right_Grip2;
	static const FKey MotionController_Right_Trigger;
	static const FKey MotionController_Right_FaceButton1;
	static const FKey MotionController_Right_FaceButton2;
	static const FKey MotionController_Right_Thumbstick;
	static const FKey SpaceBar;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;

	// The key of that name, or an invalid key when the engine knows none.
	static FKey FindKey(const FString& Name);
	static bool IsKnownKey(FName Name);
	// Each known key's own index below NumKnownKeyIndices, so that tables by key need no hashing;
	// INDEX_NONE for a name the engine knows no key of. Inline, as every key event asks: a multiply, a
	// shift and nearly always one comparison.
	static int32 GetKnownKeyIndex(const FName Name)
	{
		const uint32 NameIndex = Name.GetComparisonIndex();
		// No key is named None, whose index 0 marks a free slot.
		if (NameIndex == 0)
		{
			return INDEX_NONE;
		}
		for (uint32 Slot = FirstKnownKeySlot(NameIndex);; Slot = (Slot + 1) % NumKnownKeyIndices)
		{
			if (KnownKeySlots[Slot] == NameIndex)
			{
				return int32(Slot);
			}
			if (KnownKeySlots[Slot] == 0)
			{
				return INDEX_NONE;
			}
		}
	}
	static constexpr int32 NumKnownKeyIndices = 128;

private:
	static constexpr uint32 KnownKeySlotBits = 7;
	static_assert(1 << KnownKeySlotBits == NumKnownKeyIndices, "a known key's index is its slot");

	static uint32 FirstKnownKeySlot(const uint32 NameIndex) { return (NameIndex * 0x9E3779B9u) >> (32 - KnownKeySlotBits); }
	static bool ListKnownKeys();
	static void AddKnownKey(FName Name);

	// The known keys' name indices, open-addressed and at most half full, so that a miss soon meets a free
	// slot; listed as the program starts, right after the keys themselves are made.
	static uint32 KnownKeySlots[NumKnownKeyIndices];
	static const bool bKnownKeysListed;
};
