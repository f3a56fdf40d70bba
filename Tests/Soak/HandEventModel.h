#pragma once

#include "CoreMinimal.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

// A pawn's four hand events, in the order the pawn declares them.
enum class EHandEvent : uint8
{
	BeginSpellGesture,
	EndSpellGesture,
	WandPickedUp,
	WandDropped,
};

constexpr int32 NumHandEvents = 4;

// Where an object is in its life: live, pending destruction, or collected.
enum class EObjectState : uint8
{
	Live,
	PendingKill,
	Gone,
};

// The broadcast rules of the hand events (UObject/ScriptDelegates.h), played beside the engine: every
// binding of every pawn's events and, while raises are under way, the call each raise owes next. It
// knows objects by number, since a collected object's slot and address go to other objects later.
// A call the engine makes that the rules do not owe, or one they owe that it does not make, fails the
// running test.
class FHandEventModel
{
public:
	struct FBinding
	{
		int32 Listener = 0;
		FName Function;
	};

	// The functions that the listeners' class has; a binding to any other name is skipped and kept.
	explicit FHandEventModel(std::vector<FName> InListenerFunctions);

	int32 AddListener();
	int32 AddPawn();
	EObjectState GetListenerState(int32 Listener) const { return Listeners[static_cast<SIZE_T>(Listener)]; }
	void SetListenerState(int32 Listener, EObjectState State) { Listeners[static_cast<SIZE_T>(Listener)] = State; }
	EObjectState GetPawnState(int32 Pawn) const { return Pawns[static_cast<SIZE_T>(Pawn)].State; }
	void SetPawnState(int32 Pawn, EObjectState State) { Pawns[static_cast<SIZE_T>(Pawn)].State = State; }
	int32 NumListeners() const { return static_cast<int32>(Listeners.size()); }
	int32 NumPawns() const { return static_cast<int32>(Pawns.size()); }

	// What adding and removing a binding do to the event's list.
	void Bind(int32 Pawn, EHandEvent Event, const FBinding& Binding);
	void Unbind(int32 Pawn, EHandEvent Event, const FBinding& Binding);
	const std::vector<FBinding>& GetBindings(int32 Pawn, EHandEvent Event) const;

	// A raise made by a direct call: it begins just before the event is broadcast and ends once the
	// broadcast has returned, with every call it owed made.
	void BeginRaise(int32 Pawn, EHandEvent Event, int32 Value);
	void EndRaise();
	// A raise that input makes during the coming tick, in the order the input makes them. One whose pawn
	// is pending destruction by the time its turn comes is not made.
	void ExpectRaise(int32 Pawn, EHandEvent Event, int32 Value);
	// After the tick: every expected raise has made every call it owed.
	void EndExpectedRaises();

	// A listener's function was called with these parameters, as the probe writes them.
	void OnCalled(int32 Listener, FName Function, const std::string& Parameters);
	// The pawn whose event is being raised; INDEX_NONE outside raises.
	int32 GetRaisingPawn() const;
	int32 GetRaiseDepth() const { return static_cast<int32>(Active.size()); }
	int64 GetNumCalls() const { return NumCalls; }

private:
	struct FPawn
	{
		EObjectState State = EObjectState::Live;
		std::array<std::vector<FBinding>, NumHandEvents> Bindings;
	};

	struct FRaise
	{
		int32 Pawn = 0;
		EHandEvent Event = EHandEvent::WandDropped;
		int32 Value = 0;
		bool bExpected = false;
		// The list as it was when the raise began, and how far the raise has walked it.
		std::vector<FBinding> Copy;
		SIZE_T Next = 0;
	};

	bool IsSameBinding(const FBinding& A, const FBinding& B) const;
	std::vector<FBinding>& List(int32 Pawn, EHandEvent Event) { return Pawns[static_cast<SIZE_T>(Pawn)].Bindings[static_cast<SIZE_T>(Event)]; }
	void RemoveSwapFirstEqual(std::vector<FBinding>& Bindings, const FBinding& Binding) const;
	void Begin(const FRaise& Raise);
	// Walks the raise on to the next binding it calls, pruning and skipping as the broadcast does.
	const FBinding* WalkToNextCall(FRaise& Raise);
	// Walks the raise to its end; any call still owed was never made.
	void Finish(FRaise& Raise);
	bool BeginNextExpected();

	std::vector<FName> ListenerFunctions;
	std::vector<EObjectState> Listeners;
	std::vector<FPawn> Pawns;
	std::vector<FRaise> Active;
	std::deque<FRaise> Expected;
	int64 NumCalls = 0;
};
