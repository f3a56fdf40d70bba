#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <array>
#include <string>
#include <unordered_map>

struct FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	EModifierKey::Type GetModifiers() const { return EModifierKey::FromBools(bCtrl, bAlt, bShift, bCmd); }

	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
};

// What a mapping of a key triggers: its action, once the modifiers of its chord are held.
struct FInputActionChord
{
	FName ActionName;
	EModifierKey::Type Modifiers;
};

// The project's input settings: which controls trigger which named actions.
class UInputSettings : public UObject
{
	DECLARE_INTRINSIC_CLASS(UInputSettings, UObject, CLASS_Config, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputSettings)

public:
	explicit UInputSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static const TCHAR* StaticConfigName() { return TEXT("Input"); }
	static UInputSettings* GetInputSettings();

	// Replaces the mappings with those of the file's [/Script/Engine.InputSettings] section. On a malformed
	// line, an unknown key or an unknown field it changes nothing and reports "<file>:<line>: <what was expected>".
	bool LoadConfig(const FString& Filename, FString& OutError);
	// The same for a file's bytes already read; Filename only names it in the error.
	bool ReadConfig(const std::string& Bytes, const FString& Filename, FString& OutError);

	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	// The keys mapped to the action; none for an action that nothing maps.
	const TArray<FKey>& GetKeysForAction(FName ActionName) const;
	// The chords of the mappings of the key of that known-key index (see EKeys::GetKnownKeyIndex), in
	// mapping order; none for a key that nothing maps.
	const TArray<FInputActionChord>& GetChordsForKnownKey(int32 KnownKeyIndex) const { return ChordsByKey[SIZE_T(KnownKeyIndex)]; }

	TArray<FInputActionKeyMapping> ActionMappings;

private:
	void RebuildMappingLookups();

	std::unordered_map<FName, TArray<FKey>> KeysByAction;
	// By the key's known-key index; empty for a key that nothing maps.
	std::array<TArray<FInputActionChord>, EKeys::NumKnownKeyIndices> ChordsByKey;
};
