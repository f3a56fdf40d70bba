#pragma once

#include "CoreUObject.h"
#include "Engine/World.h"

// A listener written in native code: its handler is a reflected native function, called by name
// through its thunk, the way a game class's function bound to an event is.
class UBenchmarkListener : public UObject
{
	DECLARE_INTRINSIC_CLASS(UBenchmarkListener, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/QuillmoorBenchmarks"))
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBenchmarkListener)

public:
	explicit UBenchmarkListener(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) {}

	static FName HandlerName();

	// The same work as every peer's listener does.
	void HandleHand(int32 HandIndex) { Received += HandIndex + 1; }

	DECLARE_FUNCTION(execHandleHand);

	int64 Received = 0;
};

// The listener of the peers: a plain object with the same handler.
struct FPlainListener
{
	void HandleHand(int32 HandIndex) { Received += HandIndex + 1; }

	int64 Received = 0;
};

// Content's classes, each made once and kept for the run.
namespace BenchmarkContent
{
	// A pawn whose Blueprint implements GrabLeftPressed with one statement.
	UClass* GrabbingPawnClass();
	// A spell whose Blueprint overrides DeactivateSpell with one statement.
	UClass* DeactivatingSpellClass();
	// How many times the one-statement bodies have run.
	int64 StatementsRun();

	// Binds the listener's handler to the owner's event, as a Blueprint's "bind event" node does.
	void BindListener(UObject* Owner, const TCHAR* EventName, UObject* Listener);
}

// A world in play for one benchmark run, destroyed and collected with everything in it afterwards.
class FBenchmarkWorld
{
public:
	FBenchmarkWorld();
	~FBenchmarkWorld();
	FBenchmarkWorld(const FBenchmarkWorld&) = delete;
	FBenchmarkWorld& operator=(const FBenchmarkWorld&) = delete;

	UWorld* operator->() const { return World; }
	UWorld* Get() const { return World; }

	template <class T>
	T* Spawn(UClass* Class = T::StaticClass())
	{
		return World->SpawnActor<T>(Class);
	}

private:
	UWorld* World;
};
