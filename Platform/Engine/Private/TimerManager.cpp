#include "TimerManager.h"

#include <algorithm>
#include <cmath>

uint64 FTimerManager::LastAssignedSerialNumber = 0;

void FTimerUnifiedDelegate::Execute() const
{
	// One form is set: once it has run, the others are not looked at.
	if (FuncDelegate.ExecuteIfBound())
	{
		return;
	}
	if (FuncCallback)
	{
		FuncCallback();
		return;
	}
	FuncDynDelegate.ExecuteIfBound();
}

bool FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDynDelegate.IsBound() || FuncCallback;
}

void FTimerUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDynDelegate.Unbind();
	FuncCallback = nullptr;
}

FTimerUnifiedDelegate* FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay)
{
	if (FindTimer(InOutHandle))
	{
		ClearTimer(InOutHandle);
	}
	if (!(InRate > 0.f))
	{
		return nullptr;
	}

	uint32 Index;
	if (FreeTimerIndices.Num() > 0)
	{
		Index = FreeTimerIndices.Pop();
		// Timers are often set in runs: the record that the next one takes is fetched meanwhile.
		if (FreeTimerIndices.Num() > 0)
		{
			PrefetchTimer(FreeTimerIndices.Last());
		}
	}
	else
	{
		check(NumTimerSlots <= FTimerHandle::MaxIndex);
		if (NumTimerSlots % TimersPerPage == 0)
		{
			TimerPages.Add(std::make_unique<FTimerData[]>(TimersPerPage));
		}
		Index = NumTimerSlots++;
	}
	FTimerData& Timer = GetTimer(Index);
	Timer.ExpireTime = InternalTime + (InFirstDelay >= 0.f ? InFirstDelay : InRate);
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	Timer.Handle = FTimerHandle(Index, AssignSerialNumber());
	++NumTimers;
	PushHeapEntry(Timer);
	InOutHandle = Timer.Handle;
	return &Timer.TimerDelegate;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (FindTimer(InHandle))
	{
		EndTimer(FTimerHandle::GetIndex(InHandle.Handle));
		// Once the entries of cleared timers outnumber the timers, they are dropped all at once.
		if (ActiveTimerHeap.Num() > 2 * GetNumTimers())
		{
			const auto FirstStale = std::remove_if(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), [this](const FTimerHeapEntry& Entry) { return IsStale(Entry); });
			ActiveTimerHeap.SetNum(int32(FirstStale - ActiveTimerHeap.begin()));
			std::make_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), FExpiresAfter());
		}
	}
	InHandle.Invalidate();
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer ? float(Timer->ExpireTime - InternalTime) : -1.f;
}

void FTimerManager::Tick(float DeltaTime)
{
	// A delegate may not tick its own timer manager: the slot of the running delegate is held for it alone.
	check(ExecutingTimerIndex == NoTimerIndex);
	// A clock that is not a number stops every timer for good; an infinite one makes looping timers run forever.
	if (!(DeltaTime >= 0.f) || std::isinf(DeltaTime))
	{
		return;
	}
	InternalTime += DeltaTime;

	while (ActiveTimerHeap.Num() > 0 && ActiveTimerHeap[0].ExpireTime < InternalTime)
	{
		const FTimerHeapEntry Top = ActiveTimerHeap[0];
		std::pop_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), FExpiresAfter());
		ActiveTimerHeap.Pop();
		// The next timer's record, wherever it lies among the pages, is fetched while this one runs.
		if (ActiveTimerHeap.Num() > 0)
		{
			PrefetchTimer(FTimerHandle::GetIndex(ActiveTimerHeap[0].Handle));
		}
		if (IsStale(Top))
		{
			continue;
		}

		const uint32 Index = FTimerHandle::GetIndex(Top.Handle);
		FTimerData& Timer = GetTimer(Index);
		if (Timer.bLoop)
		{
			if (!Timer.TimerDelegate.IsBound())
			{
				EndTimer(Index);
				continue;
			}
			const double NextExpireTime = Timer.ExpireTime + Timer.Rate;
			// A rate below the clock's resolution at this time cannot move the expiry on; the next tick runs it.
			Timer.ExpireTime = NextExpireTime > Timer.ExpireTime ? NextExpireTime : InternalTime;
			PushHeapEntry(Timer);
			ExecutingTimerIndex = Index;
		}
		else
		{
			ExecutingTimerIndex = Index;
			EndTimer(Index);
		}
		Timer.TimerDelegate.Execute();
		ExecutingTimerIndex = NoTimerIndex;
		if (!Timer.Handle.IsValid())
		{
			ReleaseSlot(Index);
		}
	}
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const uint32 Index = FTimerHandle::GetIndex(InHandle.Handle);
	// A handle of another timer manager may point past this one's timers.
	if (Index >= NumTimerSlots)
	{
		return nullptr;
	}
	const FTimerData& Timer = GetTimer(Index);
	return Timer.Handle == InHandle ? &Timer : nullptr;
}

FORCEINLINE void FTimerManager::PushHeapEntry(const FTimerData& Timer)
{
	ActiveTimerHeap.Add({Timer.ExpireTime, Timer.Handle.Handle});
	std::push_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), FExpiresAfter());
}

void FTimerManager::PrefetchTimer(uint32 Index) const
{
	const char* Timer = reinterpret_cast<const char*>(&GetTimer(Index));
	for (SIZE_T Offset = 0; Offset < sizeof(FTimerData); Offset += 64)
	{
		__builtin_prefetch(Timer + Offset);
	}
	__builtin_prefetch(Timer + sizeof(FTimerData) - 1);
}

bool FTimerManager::IsStale(const FTimerHeapEntry& Entry) const
{
	return GetTimer(FTimerHandle::GetIndex(Entry.Handle)).Handle.Handle != Entry.Handle;
}

FORCEINLINE void FTimerManager::EndTimer(uint32 Index)
{
	GetTimer(Index).Handle.Invalidate();
	--NumTimers;
	if (Index != ExecutingTimerIndex)
	{
		ReleaseSlot(Index);
	}
}

FORCEINLINE void FTimerManager::ReleaseSlot(uint32 Index)
{
	// Releases what the delegate holds now, not when the slot is next taken.
	GetTimer(Index).TimerDelegate.Unbind();
	FreeTimerIndices.Add(Index);
}

uint64 FTimerManager::AssignSerialNumber()
{
	// Serial numbers are shared by all timer managers, and start again at 1 once the handle's bits run out.
	if (++LastAssignedSerialNumber > FTimerHandle::MaxSerialNumber)
	{
		LastAssignedSerialNumber = 1;
	}
	return LastAssignedSerialNumber;
}
