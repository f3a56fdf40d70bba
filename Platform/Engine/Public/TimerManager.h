#pragma once

#include "CoreMinimal.h"
#include "UObject/ScriptDelegates.h"

#include <bit>
#include <functional>
#include <memory>

// Names one timer. A default handle names none; a handle whose timer has gone never names another,
// in this timer manager or any other.
class FTimerHandle
{
	friend class FTimerManager;

public:
	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint64 MaxIndex = (uint64(1) << IndexBits) - 1;
	static constexpr uint64 MaxSerialNumber = (uint64(1) << (64 - IndexBits)) - 1;

	FTimerHandle(uint32 InIndex, uint64 InSerialNumber) : Handle((InSerialNumber << IndexBits) | InIndex) {}
	static uint32 GetIndex(uint64 InHandle) { return uint32(InHandle & MaxIndex); }

	// The serial number sits above the index, so handles compare in the order their timers were set.
	uint64 Handle = 0;
};

typedef TBaseDelegate<void()> FTimerDelegate;

// A timer's script form: an object held weakly and the name of its function, called without parameters.
class FTimerDynamicDelegate : public FScriptDelegate
{
public:
	void ExecuteIfBound() const
	{
		if (IsBound())
		{
			ProcessDelegate(nullptr);
		}
	}
};

// What a timer runs: a native delegate, a script delegate or a function object; one of them is set.
struct FTimerUnifiedDelegate
{
	FTimerDelegate FuncDelegate;
	FTimerDynamicDelegate FuncDynDelegate;
	std::function<void()> FuncCallback;

	// Runs the form that is set, if it is still bound.
	void Execute() const;
	bool IsBound() const;
	void Unbind();
};

// Runs delegates once their time has passed, by its own clock that only its ticks advance.
//
// - A rate of zero or less, or not a number, starts nothing; setting such a rate on a handle that names
//   a timer clears that timer.
// - A first delay below zero, or not a number, means the rate.
// - A timer expires at the first tick after which the clock is strictly past its expiry; timers expire in
//   order of expiry, and those that expire at the same time in the order they were set.
// - At expiry the delegate runs only if it is still bound; a timer whose delegate is not is gone. A looping
//   timer runs once for each of its periods that the tick has passed.
// - Delegates may set and clear timers, their own included. A timer set during a tick starts from the
//   clock as that tick has advanced it.
class FTimerManager
{
public:
	FTimerManager() = default;
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop = false,
		float InFirstDelay = -1.f)
	{
		if (FTimerUnifiedDelegate* TimerDelegate = InternalSetTimer(InOutHandle, InRate, InbLoop, InFirstDelay))
		{
			TimerDelegate->FuncDelegate.BindUObject(InObj, InTimerMethod);
		}
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		if (FTimerUnifiedDelegate* TimerDelegate = InternalSetTimer(InOutHandle, InRate, InbLoop, InFirstDelay))
		{
			TimerDelegate->FuncDelegate = InDelegate;
		}
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		if (FTimerUnifiedDelegate* TimerDelegate = InternalSetTimer(InOutHandle, InRate, InbLoop, InFirstDelay))
		{
			TimerDelegate->FuncDynDelegate = InDynDelegate;
		}
	}
	void SetTimer(FTimerHandle& InOutHandle, std::function<void()>&& InCallback, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		if (FTimerUnifiedDelegate* TimerDelegate = InternalSetTimer(InOutHandle, InRate, InbLoop, InFirstDelay))
		{
			TimerDelegate->FuncCallback = std::move(InCallback);
		}
	}

	// Stops the handle's timer, if it still runs, and invalidates the handle.
	void ClearTimer(FTimerHandle& InHandle);
	bool IsTimerActive(FTimerHandle InHandle) const { return FindTimer(InHandle) != nullptr; }
	// Seconds until the timer expires, or -1 when the handle names no timer.
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Advances the clock; a delta below zero, infinite or not a number leaves it where it is.
	void Tick(float DeltaTime);

	int32 GetNumTimers() const { return NumTimers; }
	double GetTime() const { return InternalTime; }

private:
	struct FTimerData
	{
		FTimerUnifiedDelegate TimerDelegate;
		double ExpireTime = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		// Invalid while the slot is free.
		FTimerHandle Handle;
	};

	// An entry stays in the heap after its timer has gone; it is dropped when it comes to the top.
	struct FTimerHeapEntry
	{
		double ExpireTime;
		uint64 Handle;
	};
	// Puts the earliest expiry on top of the heap, and of equal expiries the timer set first. Expiry times
	// are never negative, so their bits order as the times do, and one unsigned comparison of expiry and
	// handle together orders the entries with no branch for the sift to mispredict.
	struct FExpiresAfter
	{
		static unsigned __int128 Key(const FTimerHeapEntry& Entry)
		{
			return (unsigned __int128)std::bit_cast<uint64>(Entry.ExpireTime) << 64 | Entry.Handle;
		}
		bool operator()(const FTimerHeapEntry& A, const FTimerHeapEntry& B) const { return Key(A) > Key(B); }
	};

	// Starts a timer without a delegate and returns the delegate for the caller to set, or nothing when
	// the rate starts no timer. The caller sets it before anything else reaches this timer manager.
	FTimerUnifiedDelegate* InternalSetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	void PushHeapEntry(const FTimerData& Timer);
	// Starts fetching every cache line of the record.
	void PrefetchTimer(uint32 Index) const;
	bool IsStale(const FTimerHeapEntry& Entry) const;
	// The handle names nothing from now on; the slot is released at once, or after the delegate if it is running.
	void EndTimer(uint32 Index);
	void ReleaseSlot(uint32 Index);
	static uint64 AssignSerialNumber();

	FTimerData& GetTimer(uint32 Index) const { return TimerPages[int32(Index / TimersPerPage)][Index % TimersPerPage]; }

	// Timers live in pages of a fixed size, so that setting timers never moves those already set.
	static constexpr uint32 TimersPerPage = 256;
	TArray<std::unique_ptr<FTimerData[]>> TimerPages;
	uint32 NumTimerSlots = 0;
	TArray<uint32> FreeTimerIndices;
	int32 NumTimers = 0;
	// The slot whose delegate is running: it stays in place until the delegate returns.
	static constexpr uint32 NoTimerIndex = ~uint32(0);
	uint32 ExecutingTimerIndex = NoTimerIndex;
	TArray<FTimerHeapEntry> ActiveTimerHeap;
	double InternalTime = 0.0;

	static uint64 LastAssignedSerialNumber;
};
