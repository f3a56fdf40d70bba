#include "HandEventModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
	const char* const EventNames[] = {"OnBeginSpellGesture", "OnEndSpellGesture", "OnWandPickedUp", "OnWandDropped"};
	static_assert(sizeof(EventNames) / sizeof(EventNames[0]) == NumHandEvents, "every hand event needs its name");

	// The parameters as the probe writes them: the listener's parameter carries the event's.
	std::string ParametersOf(EHandEvent Event, int32 Value)
	{
		switch (Event)
		{
		case EHandEvent::BeginSpellGesture:
		case EHandEvent::EndSpellGesture:
			return "HandIndex=" + std::to_string(Value);
		case EHandEvent::WandPickedUp:
			return "HandIndexOfWand=" + std::to_string(Value);
		default:
			return "";
		}
	}

	std::string Describe(int32 Listener, FName Function, const std::string& Parameters)
	{
		return "Listener" + std::to_string(Listener) + "." + Function.ToString().ToUtf8() + "(" + Parameters + ")";
	}
}

FHandEventModel::FHandEventModel(std::vector<FName> InListenerFunctions) : ListenerFunctions(std::move(InListenerFunctions)) {}

int32 FHandEventModel::AddListener()
{
	// Numbers are given out in order and never reused; the entry of a gone listener stays.
	Listeners.push_back(EObjectState::Live);
	return NumListeners() - 1;
}

int32 FHandEventModel::AddPawn()
{
	Pawns.emplace_back();
	return NumPawns() - 1;
}

// Bindings are equal when they name the same listener, or two of which neither is live (gone or
// pending destruction), and the same function.
bool FHandEventModel::IsSameBinding(const FBinding& A, const FBinding& B) const
{
	const bool bNeitherLive = GetListenerState(A.Listener) != EObjectState::Live && GetListenerState(B.Listener) != EObjectState::Live;
	return (A.Listener == B.Listener || bNeitherLive) && A.Function == B.Function;
}

// The last binding moves into the freed place, so the order changes: removing A from A, B, C
// leaves C, B. Nothing happens when no binding is equal.
void FHandEventModel::RemoveSwapFirstEqual(std::vector<FBinding>& Bindings, const FBinding& Binding) const
{
	const auto Found = std::find_if(Bindings.begin(), Bindings.end(), [&](const FBinding& Other) { return IsSameBinding(Other, Binding); });
	if (Found != Bindings.end())
	{
		*Found = Bindings.back();
		Bindings.pop_back();
	}
}

void FHandEventModel::Bind(int32 Pawn, EHandEvent Event, const FBinding& Binding)
{
	std::vector<FBinding>& Bindings = List(Pawn, Event);
	// An equal binding already in the list keeps its place and no second one is added.
	if (std::none_of(Bindings.begin(), Bindings.end(), [&](const FBinding& Other) { return IsSameBinding(Other, Binding); }))
	{
		Bindings.push_back(Binding);
	}
}

void FHandEventModel::Unbind(int32 Pawn, EHandEvent Event, const FBinding& Binding)
{
	RemoveSwapFirstEqual(List(Pawn, Event), Binding);
}

const std::vector<FHandEventModel::FBinding>& FHandEventModel::GetBindings(int32 Pawn, EHandEvent Event) const
{
	return Pawns[static_cast<SIZE_T>(Pawn)].Bindings[static_cast<SIZE_T>(Event)];
}

void FHandEventModel::Begin(const FRaise& Raise)
{
	Active.push_back(Raise);
	// Copied here and not when the raise was expected, so an input raise sees the bindings as they
	// are when its turn comes.
	Active.back().Copy = GetBindings(Raise.Pawn, Raise.Event);
}

void FHandEventModel::BeginRaise(int32 Pawn, EHandEvent Event, int32 Value)
{
	Begin(FRaise{Pawn, Event, Value, false, {}, 0});
}

void FHandEventModel::EndRaise()
{
	// Only the top of the stack can end, so a nested raise must end before the one it interrupted.
	if (Active.empty() || Active.back().bExpected)
	{
		ADD_FAILURE() << "a raise ended that had not begun";
		return;
	}
	Finish(Active.back());
	Active.pop_back();
}

void FHandEventModel::ExpectRaise(int32 Pawn, EHandEvent Event, int32 Value)
{
	Expected.push_back(FRaise{Pawn, Event, Value, true, {}, 0});
}

bool FHandEventModel::BeginNextExpected()
{
	while (!Expected.empty())
	{
		const FRaise Raise = Expected.front();
		Expected.pop_front();
		if (GetPawnState(Raise.Pawn) == EObjectState::Live)
		{
			Begin(Raise);
			return true;
		}
	}
	return false;
}

void FHandEventModel::EndExpectedRaises()
{
	// Each pass finishes one expected raise and the next pass begins another, so raises that
	// brought no call at all are checked too.
	while (!Active.empty() || BeginNextExpected())
	{
		if (!Active.back().bExpected)
		{
			ADD_FAILURE() << "a raise was still under way when the tick ended";
			Active.clear();
			return;
		}
		Finish(Active.back());
		Active.pop_back();
	}
}

// Next moves on before a binding is returned, so each is owed at most once. The result points into
// Raise.Copy and must be used before the raise is popped.
const FHandEventModel::FBinding* FHandEventModel::WalkToNextCall(FRaise& Raise)
{
	while (Raise.Next < Raise.Copy.size())
	{
		const FBinding& Binding = Raise.Copy[Raise.Next++];
		const EObjectState State = GetListenerState(Binding.Listener);
		if (State == EObjectState::Gone)
		{
			// Only a gone listener's binding leaves the event's list; one that is pending
			// destruction or lacks the function is passed over and stays.
			RemoveSwapFirstEqual(List(Raise.Pawn, Raise.Event), Binding);
			continue;
		}
		const bool bHasFunction = std::find(ListenerFunctions.begin(), ListenerFunctions.end(), Binding.Function) != ListenerFunctions.end();
		if (State == EObjectState::Live && bHasFunction)
		{
			return &Binding;
		}
	}
	return nullptr;
}

void FHandEventModel::Finish(FRaise& Raise)
{
	// The walk is needed even when no call is owed, since it also prunes gone listeners from the
	// rest of the list.
	while (const FBinding* Owed = WalkToNextCall(Raise))
	{
		ADD_FAILURE() << "Pawn" << Raise.Pawn << "." << EventNames[static_cast<int32>(Raise.Event)] << " never called "
					  << Describe(Owed->Listener, Owed->Function, ParametersOf(Raise.Event, Raise.Value));
	}
}

void FHandEventModel::OnCalled(int32 Listener, FName Function, const std::string& Parameters)
{
	++NumCalls;
	// Expected raises with nothing left to call are popped until one owes this call. A direct
	// raise stays on the stack for EndRaise to close. A wrong call still uses up the binding that
	// was due.
	while (!Active.empty() || BeginNextExpected())
	{
		FRaise& Raise = Active.back();
		if (const FBinding* Owed = WalkToNextCall(Raise))
		{
			const std::string Want = Describe(Owed->Listener, Owed->Function, ParametersOf(Raise.Event, Raise.Value));
			const std::string Got = Describe(Listener, Function, Parameters);
			EXPECT_EQ(Got, Want) << "Pawn" << Raise.Pawn << "." << EventNames[static_cast<int32>(Raise.Event)] << " called the wrong listener";
			return;
		}
		if (!Raise.bExpected)
		{
			break;
		}
		// That input raise has made all its calls: this one belongs to the next.
		Active.pop_back();
	}
	ADD_FAILURE() << "no raise owed the call " << Describe(Listener, Function, Parameters);
}

int32 FHandEventModel::GetRaisingPawn() const
{
	return Active.empty() ? INDEX_NONE : Active.back().Pawn;
}
