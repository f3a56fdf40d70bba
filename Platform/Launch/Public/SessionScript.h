#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

#include <string>

// A session file plays the player's hands and the game's content in a headless run. One command a line,
// "#" starts a comment, blank lines are allowed:
//   rate <frames-per-second>        before the first "at" line, once; 90 when absent; from 1 to 10000 in
//                                   steps of 0.001
//   headset on|off                  before the first "at" line, once; off when absent
//   spell <Class> name=<text> casts=<integer> lifetime=<seconds> [cast=native|override|override-calls-parent]
//                                   declares a spell class, on any line before the first spawn of it
//   at <seconds> <action>           runs in the first frame that begins at or after the time; times never
//                                   go back; equal times run in file order; the session lasts at most
//                                   2^31 frames
// Actions: press <Key>, release <Key>, pickup <integer>, drop, spawn <Class> as <label>, cast <label>,
// destroy <label>, pause, unpause, unpossess, possess, collect, quit. "Spell" is the native spell class.
// A label names the spell its spawn made for the rest of the file, destroyed or not, so no two spawns
// share one. Class names and labels compare without regard to letter case, as the engine's names do.

// What a declared spell class's CastSpell does: the native cast alone, its own report instead of it,
// or its own report followed by the native cast.
enum class ESpellCastMode : uint8
{
	Native,
	Override,
	OverrideCallsParent,
};

enum class ESessionAction : uint8
{
	Press,
	Release,
	Pickup,
	Drop,
	Spawn,
	Cast,
	Destroy,
	Pause,
	Unpause,
	Unpossess,
	Possess,
	Collect,
	Quit,
};

// A spell class the session declares, with the class defaults its spells start with.
struct FSessionSpellClass
{
	FString ClassName;
	FString SpellName;
	int32 Casts = 0;
	float Lifetime = 0.f;
	ESpellCastMode CastMode = ESpellCastMode::Native;
	int32 Line = 0;

	bool operator==(const FSessionSpellClass& Other) const = default;
};

// The last frame a session may reach, which leaves the frame counter room to count on.
inline constexpr int64 MaxSessionFrame = 2147483647;

// One timed line, placed on the frame it runs in. Key is set for press and release, Value for pickup,
// ClassName (as declared) and Label for spawn, Label (as spawned) for cast and destroy.
struct FSessionCommand
{
	int64 Frame = 0;
	ESessionAction Action = ESessionAction::Quit;
	FKey Key;
	int32 Value = 0;
	FString ClassName;
	FString Label;
	int32 Line = 0;

	bool operator==(const FSessionCommand& Other) const = default;
};

struct FSessionScript
{
	// In thousandths of a frame a second, so that rates such as 59.94 are exact.
	int32 FramesPerKilosecond = 90000;
	bool bHeadset = false;
	TArray<FSessionSpellClass> SpellClasses;
	// In file order, which is time order.
	TArray<FSessionCommand> Commands;

	bool operator==(const FSessionScript& Other) const = default;
};

// Both leave Out as it was on failure, with "<DisplayName>:<line>: <what was expected>" in OutError, or
// "<DisplayName>: ..." when the file cannot be read. Bytes are a file's, decoded as the engine decodes text files.
bool LoadSessionScript(const FString& Path, const FString& DisplayName, FSessionScript& Out, FString& OutError);
bool ParseSessionScript(const FString& DisplayName, const std::string& Bytes, FSessionScript& Out, FString& OutError);
