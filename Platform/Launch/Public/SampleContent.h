#pragma once

#include "CoreMinimal.h"

class AActor;
class UClass;
class UObject;

enum class ESampleCastOverride : uint8
{
	// The spell's casts are the native default.
	None,
	// The Blueprint's cast reports and does not call its parent.
	Replaces,
	// The Blueprint's cast reports, then calls its parent.
	CallsParent,
};

// The sample project's content as its compiled Blueprints come to the engine. Like Blueprints, it knows
// the game module's classes by their script path ("/Script/Quillmoor.WizardPawn"). Every Blueprint
// function here reports itself in the session transcript.
struct FSampleContent
{
	// The game module's class of that name, or none when the module provides no such class.
	static UClass* FindGameClass(const TCHAR* ClassName);

	// The player's pawn: a Blueprint of AWizardPawn that implements the four grab events.
	static UClass* CreatePawnClass();
	// An object of the level whose functions are bound to the pawn's four hand events.
	static UObject* CreateHandListener(UObject* Outer, AActor* Pawn);
	// A spell class: a Blueprint of ASpell with these class defaults, a begin-play and a deactivation that report.
	static UClass* CreateSpellClass(const FString& ClassName, const FString& SpellName, int32 Casts, float Lifetime, ESampleCastOverride CastOverride);
};
