/*
 * Drives an FTimerManager by hand with Tick() and checks when timers run, in what order, and what
 * becomes of their handles and delegates. Time moves only by the lengths passed to Tick(), so the
 * expected moments are exact numbers. Most tests set timers through the fixture's helpers, which
 * count runs in NumRuns or append labels to Order. UTimerTestTarget stands in for a game object
 * whose function is called by member pointer or by reflected name.
 */
#include "TimerManager.h"
#include "CoreUObject.h"
#include "UObject/Class.h"
#include "UObject/Stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// An engine object that timers can ring through a member function or through its reflected function "Ring".
class UTimerTestTarget : public UObject
{
	DECLARE_INTRINSIC_CLASS(UTimerTestTarget, UObject, CLASS_None, CASTCLASS_None, TEXT("/Script/Engine"))
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UTimerTestTarget)

public:
	// Registers the native code under the name "Ring". NewTarget() depends on this, since Bind()
	// looks up a native function by its name in the class.
	static void StaticRegisterNativesUTimerTestTarget()
	{
		static const FNameNativePtrPair Funcs[] = {{"Ring", &UTimerTestTarget::execRing}};
		FNativeFunctionRegistrar::RegisterFunctions(StaticClass(), Funcs, ARRAY_COUNT(Funcs));
	}
	DECLARE_FUNCTION(execRing)
	{
		// Ring takes no parameters, so the thunk only has to finish the argument list before it
		// makes the call.
		P_FINISH;
		P_THIS_CAST(UTimerTestTarget)->Ring();
	}

	void Ring() { ++NumRings; }

	int32 NumRings = 0;
};

IMPLEMENT_INTRINSIC_CLASS(UTimerTestTarget, UTimerTestTarget::StaticRegisterNativesUTimerTestTarget)

namespace
{
	const FName& GetRingName()
	{
		static const FName Name(TEXT("Ring"));
		return Name;
	}

	// A new target; the first also gives the class the reflected function that the reflection tool would.
	UTimerTestTarget* NewTarget()
	{
		UClass* Class = UTimerTestTarget::StaticClass();
		// The class object is shared by all tests of the process, so the function is added only
		// once.
		if (!Class->FindFunctionByName(GetRingName(), false))
		{
			UFunction* Function = new (EC_InternalUseOnlyConstructor, Class, GetRingName(), RF_Public | RF_Transient | RF_MarkAsNative)
				UFunction(FObjectInitializer(), nullptr, FUNC_Native | FUNC_Public, 65535);
			// Bind() attaches the native code and StaticLink() lays out the still empty
			// parameters. Only then is the function entered in the class's map, where a delegate
			// finds it by name.
			Function->Bind();
			Function->StaticLink();
			Class->AddFunctionToFunctionMap(Function, GetRingName());
		}
		return NewObject<UTimerTestTarget>();
	}

	// Each ordered comparison with NaN is false, so a check written as "Rate <= 0" would let it
	// through. That is why it appears among the rates, first delays and frame lengths below.
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
}

class FTimerManagerTest : public testing::Test
{
protected:
	// A timer that counts its runs in NumRuns.
	FTimerHandle SetCountingTimer(float Rate, bool bLoop = false, float FirstDelay = -1.f)
	{
		FTimerHandle Handle;
		TimerManager.SetTimer(Handle, [this] { ++NumRuns; }, Rate, bLoop, FirstDelay);
		return Handle;
	}
	// A timer that adds its label to Order when it runs.
	FTimerHandle SetLabelledTimer(int32 Label, float Rate, bool bLoop = false)
	{
		FTimerHandle Handle;
		TimerManager.SetTimer(Handle, [this, Label] { Order.push_back(Label); }, Rate, bLoop);
		return Handle;
	}

	FTimerManager TimerManager;
	int32 NumRuns = 0;
	std::vector<int32> Order;
};

class FTimerManagerNotPositiveRateTest : public FTimerManagerTest, public testing::WithParamInterface<float>
{
};

TEST_P(FTimerManagerNotPositiveRateTest, StartsNoTimerAndLeavesTheOthersRunning)
{
	// A bystander timer: its single run at the end shows that the rejected one disturbed nothing.
	SetCountingTimer(1.f);
	FTimerHandle Handle;
	bool bRan = false;
	TimerManager.SetTimer(Handle, [&bRan] { bRan = true; }, GetParam(), false);

	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(TimerManager.GetNumTimers(), 1);
	TimerManager.Tick(100.f);
	EXPECT_FALSE(bRan);
	EXPECT_EQ(NumRuns, 1);
}

TEST_P(FTimerManagerNotPositiveRateTest, ClearsTheTimerThatTheHandleNamed)
{
	FTimerHandle Handle = SetCountingTimer(1.f, true);
	// Setting a timer through a handle in use first clears the old timer, and this holds even
	// though the new rate starts none.
	TimerManager.SetTimer(Handle, [] {}, GetParam(), false);

	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);
	TimerManager.Tick(100.f);
	EXPECT_EQ(NumRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, FTimerManagerNotPositiveRateTest, testing::Values(0.f, -0.f, -2.5f, -Infinity, NaN));

struct FFrameCase
{
	float FrameLength;
	// Counts from 1. With frames of 1 s the clock reads 1, 2 and 3, and 3 is the first value past
	// 2.5, so the frame is 3. The frame lengths are sums of powers of two, so the clock adds them
	// up without rounding and can land exactly on 2.5.
	int32 ExpiringFrame;
};

class FTimerManagerFrameTest : public FTimerManagerTest, public testing::WithParamInterface<FFrameCase>
{
};

TEST_P(FTimerManagerFrameTest, ExpiresOnceAtTheFirstFrameStrictlyPastItsRate)
{
	const FTimerHandle Handle = SetCountingTimer(2.5f);
	// Every frame before the expiring one must leave the timer waiting. For the 3 s frame there is
	// none, and the loop does not run.
	for (int32 Frame = 1; Frame < GetParam().ExpiringFrame; ++Frame)
	{
		TimerManager.Tick(GetParam().FrameLength);
		ASSERT_EQ(NumRuns, 0) << "frame " << Frame;
		ASSERT_TRUE(TimerManager.IsTimerActive(Handle));
	}

	TimerManager.Tick(GetParam().FrameLength);
	EXPECT_EQ(NumRuns, 1);
	EXPECT_FALSE(TimerManager.IsTimerActive(Handle));
	// -1 is the answer for a handle whose timer is gone; a waiting timer reports zero or more.
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), -1.f);
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);

	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		TimerManager.Tick(GetParam().FrameLength);
	}
	EXPECT_EQ(NumRuns, 1);
}

// Frames that end exactly at 2.5 s do not expire the timer; the next frame does.
INSTANTIATE_TEST_SUITE_P(Frames, FTimerManagerFrameTest,
	testing::Values(FFrameCase{0.25f, 11}, FFrameCase{0.5f, 6}, FFrameCase{1.25f, 3}, FFrameCase{2.5f, 2}, FFrameCase{1.f, 3}, FFrameCase{3.f, 1}));

TEST_F(FTimerManagerTest, IsActiveWithItsRemainingTimeUntilItExpires)
{
	const FTimerHandle Handle = SetCountingTimer(2.5f);
	TimerManager.Tick(1.f);
	TimerManager.Tick(1.5f);

	EXPECT_EQ(TimerManager.GetTime(), 2.5);
	EXPECT_TRUE(TimerManager.IsTimerActive(Handle));
	// The clock stands exactly on the expiry: nothing remains, yet the timer is active until a
	// later tick goes past it.
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), 0.f);
	EXPECT_EQ(NumRuns, 0);
}

struct FFirstDelayCase
{
	float FirstDelay;
	float ExpectedFirstExpiry;
};

class FTimerManagerFirstDelayTest : public FTimerManagerTest, public testing::WithParamInterface<FFirstDelayCase>
{
};

TEST_P(FTimerManagerFirstDelayTest, FirstExpiryComesAfterTheFirstDelayThenEachRate)
{
	const FTimerHandle Handle = SetCountingTimer(2.f, true, GetParam().FirstDelay);
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), GetParam().ExpectedFirstExpiry);

	// Landing exactly on the expiry runs nothing, even when the first delay is 0 and this tick has
	// no length. The next thousandth of a second goes past it.
	TimerManager.Tick(GetParam().ExpectedFirstExpiry);
	EXPECT_EQ(NumRuns, 0);
	TimerManager.Tick(0.001f);
	EXPECT_EQ(NumRuns, 1);
	// The next period starts at the expiry, not at the end of the frame that noticed it, so the
	// 0.001 s overshoot is already used up.
	EXPECT_FLOAT_EQ(TimerManager.GetTimerRemaining(Handle), 2.f - 0.001f);
}

// A first delay below zero, or not a number, means the rate; zero and above are used as given.
INSTANTIATE_TEST_SUITE_P(Delays, FTimerManagerFirstDelayTest,
	testing::Values(FFirstDelayCase{-1.f, 2.f}, FFirstDelayCase{-0.001f, 2.f}, FFirstDelayCase{NaN, 2.f}, FFirstDelayCase{0.f, 0.f},
		FFirstDelayCase{0.5f, 0.5f}, FFirstDelayCase{5.f, 5.f}));

TEST_F(FTimerManagerTest, LoopingTimerRunsOncePerFrameThatPassesAnExpiry)
{
	const FTimerHandle Handle = SetCountingTimer(1.f, true, 0.5f);
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		TimerManager.Tick(0.5f);
	}

	// Expiries at 0.5, 1.5, ... 4.5 are each passed by the frame that ends half a second later.
	EXPECT_EQ(NumRuns, 5);
	EXPECT_TRUE(TimerManager.IsTimerActive(Handle));
	// Ten frames bring the clock to 5.0 and the next expiry is at 5.5.
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), 0.5f);
}

TEST_F(FTimerManagerTest, LoopingTimerRunsForEveryPeriodThatALongFramePasses)
{
	const FTimerHandle Handle = SetCountingTimer(1.f, true);
	TimerManager.Tick(3.5f);

	// The frame passes the expiries at 1, 2 and 3 and runs the delegate for each of them; the next
	// is at 4, half a second after 3.5.
	EXPECT_EQ(NumRuns, 3);
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), 0.5f);
}

TEST_F(FTimerManagerTest, LoopingRateBelowTheClocksResolutionRunsOncePerFrame)
{
	// Near 1.0e6 even a double moves in steps of about 1.2e-10, so adding a period of 1.0e-12 does
	// not change the expiry. Running once for every period passed could then never catch up with
	// the clock; one run per tick is the rule instead.
	TimerManager.Tick(1.0e6f);
	SetCountingTimer(1.0e-12f, true);
	TimerManager.Tick(1.f);
	EXPECT_EQ(NumRuns, 1);
	TimerManager.Tick(1.f);
	EXPECT_EQ(NumRuns, 2);
}

enum class EDelegateForm
{
	Member,
	Script
};

struct FObjectCase
{
	EDelegateForm Form;
	bool bLoop;
};

class FTimerManagerObjectTest : public FTimerManagerTest, public testing::WithParamInterface<FObjectCase>
{
protected:
	void SetUp() override
	{
		Target = NewTarget();
		if (GetParam().Form == EDelegateForm::Member)
		{
			// Binds by member pointer; the other branch binds by function name through a dynamic
			// delegate. Both must treat the target's life in the same way.
			TimerManager.SetTimer(Handle, Target, &UTimerTestTarget::Ring, 1.f, GetParam().bLoop);
		}
		else
		{
			FTimerDynamicDelegate Delegate;
			Delegate.BindUFunction(Target, GetRingName());
			TimerManager.SetTimer(Handle, Delegate, 1.f, GetParam().bLoop);
		}
	}

	UTimerTestTarget* Target = nullptr;
	FTimerHandle Handle;
};

TEST_P(FTimerManagerObjectTest, RunsOnItsLiveObject)
{
	TimerManager.Tick(1.5f);

	EXPECT_EQ(Target->NumRings, 1);
	// Only the expiry at 1 s lies within the tick, so both kinds of timer ring once, and just the
	// looping one remains.
	EXPECT_EQ(TimerManager.IsTimerActive(Handle), GetParam().bLoop);
}

TEST_P(FTimerManagerObjectTest, RunsNothingAndGoesOnceItsObjectIsPendingKill)
{
	// The object is marked but not collected, so its counter can still be read afterwards. The
	// looping timers must go as well, not merely skip a run.
	Target->MarkPendingKill();
	TimerManager.Tick(1.5f);

	EXPECT_EQ(Target->NumRings, 0);
	EXPECT_FALSE(TimerManager.IsTimerActive(Handle));
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delegates, FTimerManagerObjectTest,
	testing::Values(FObjectCase{EDelegateForm::Member, false}, FObjectCase{EDelegateForm::Member, true}, FObjectCase{EDelegateForm::Script, false},
		FObjectCase{EDelegateForm::Script, true}));

TEST_F(FTimerManagerTest, ClearedTimerNeverRuns)
{
	FTimerHandle Handle = SetCountingTimer(1.f, true);
	TimerManager.ClearTimer(Handle);

	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);
	// ClearTimer has already reset the handle, so clearing it again has to do nothing.
	TimerManager.ClearTimer(Handle);
	TimerManager.Tick(10.f);
	EXPECT_EQ(NumRuns, 0);
}

TEST_F(FTimerManagerTest, HandleOfAGoneTimerNamesNoLaterTimer)
{
	FTimerHandle Cleared = SetCountingTimer(1.f);
	// ClearTimer resets only the handle passed to it, so a copy is needed to keep the old value.
	// An expiring timer leaves its handle as it was, so StaleExpired needs no copy.
	FTimerHandle StaleCleared = Cleared;
	TimerManager.ClearTimer(Cleared);
	FTimerHandle StaleExpired = SetCountingTimer(1.f);
	TimerManager.Tick(2.f);

	const FTimerHandle Later = SetCountingTimer(1.f);
	EXPECT_NE(Later, StaleCleared);
	EXPECT_NE(Later, StaleExpired);
	EXPECT_FALSE(TimerManager.IsTimerActive(StaleCleared));
	EXPECT_FALSE(TimerManager.IsTimerActive(StaleExpired));
	// Clearing through an old handle must not reach the newer timer, even if that one takes over
	// the place of a timer that is gone.
	TimerManager.ClearTimer(StaleCleared);
	TimerManager.ClearTimer(StaleExpired);
	EXPECT_TRUE(TimerManager.IsTimerActive(Later));
}

TEST_F(FTimerManagerTest, HandleOfAnotherTimerManagerNamesNoTimerHere)
{
	FTimerManager OtherTimerManager;
	FTimerHandle OtherHandle;
	OtherTimerManager.SetTimer(OtherHandle, [] {}, 1.f, false);
	const FTimerHandle Handle = SetCountingTimer(1.f);

	// Each handle names the first timer of its own manager, so numbering that started afresh in
	// each manager would make the two equal.
	EXPECT_NE(OtherHandle, Handle);
	EXPECT_FALSE(TimerManager.IsTimerActive(OtherHandle));
	TimerManager.ClearTimer(OtherHandle);
	EXPECT_TRUE(TimerManager.IsTimerActive(Handle));
}

TEST_F(FTimerManagerTest, TimersExpireInOrderOfExpiryThenInOrderOfSetting)
{
	std::vector<std::pair<float, int32>> Expected;
	for (int32 Label = 0; Label < 60; ++Label)
	{
		// Spreads the labels over the rates 1 to 4 out of order: labels 0, 1, 2 and 3 get 1, 4, 3
		// and 2, and then the pattern repeats. Each rate is shared by 15 timers, which tests the
		// order among equals.
		const float Rate = float((Label * 7) % 4 + 1);
		SetLabelledTimer(Label, Rate);
		Expected.emplace_back(Rate, Label);
	}
	// The sort has to be stable and compare rates only, so that equal rates keep the order in
	// which they were set.
	std::stable_sort(Expected.begin(), Expected.end(), [](const auto& A, const auto& B) { return A.first < B.first; });

	TimerManager.Tick(10.f);

	std::vector<int32> ExpectedOrder;
	for (const auto& [Rate, Label] : Expected)
	{
		ExpectedOrder.push_back(Label);
	}
	EXPECT_EQ(Order, ExpectedOrder);
}

TEST_F(FTimerManagerTest, LoopingTimersKeepTheOrderInWhichTheyWereSet)
{
	SetLabelledTimer(0, 1.f, true);
	SetLabelledTimer(1, 1.f, true);
	SetLabelledTimer(2, 2.f);
	TimerManager.Tick(3.5f);

	// The three groups are the expiries at 1, 2 and 3 s. At 2 s the loops still come before timer
	// 2, although their expiry was renewed after it was set: the order of setting decides, not the
	// order of renewal.
	EXPECT_EQ(Order, (std::vector<int32>{0, 1, 0, 1, 2, 0, 1}));
}

TEST_F(FTimerManagerTest, TimersLeftAfterManyAreClearedStillExpireInOrder)
{
	std::vector<FTimerHandle> Handles;
	for (int32 Label = 0; Label < 100; ++Label)
	{
		// Rates fall as labels rise, from 100 s for label 0 to 1 s for label 99, so the timers
		// expire in the reverse of the order in which they were set. Clearing nine of every ten
		// then removes timers from all over the waiting ones.
		Handles.push_back(SetLabelledTimer(Label, float(100 - Label)));
	}
	for (int32 Label = 0; Label < 100; ++Label)
	{
		if (Label % 10 != 0)
		{
			TimerManager.ClearTimer(Handles[Label]);
		}
	}

	EXPECT_EQ(TimerManager.GetNumTimers(), 10);
	TimerManager.Tick(1000.f);
	EXPECT_EQ(Order, (std::vector<int32>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
}

TEST_F(FTimerManagerTest, DelegateMayClearItsOwnLoopingTimer)
{
	FTimerHandle Handle;
	// The handle is captured by reference because SetTimer fills it only after the lambda has been
	// made. The tick of 5.5 s would pass five expiries; clearing at the first must cancel the
	// other four.
	TimerManager.SetTimer(Handle, [this, &Handle] { ++NumRuns; TimerManager.ClearTimer(Handle); }, 1.f, true);
	TimerManager.Tick(5.5f);

	EXPECT_EQ(NumRuns, 1);
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);
}

class FTimerManagerLoopTest : public FTimerManagerTest, public testing::WithParamInterface<bool>
{
};

TEST_P(FTimerManagerLoopTest, DelegateMayReplaceItsOwnTimer)
{
	FTimerHandle Handle;
	// The new timer takes over the handle while the old delegate is still running. Afterwards the
	// manager must neither renew the old looping timer nor drop the new one when it finishes the
	// old one-shot timer.
	TimerManager.SetTimer(Handle, [this, &Handle] { TimerManager.SetTimer(Handle, [this] { ++NumRuns; }, 5.f, false); }, 1.f, GetParam());
	TimerManager.Tick(1.5f);

	EXPECT_EQ(TimerManager.GetNumTimers(), 1);
	// The delay counts from the clock at the end of the tick, 1.5 s, and not from the old timer's
	// expiry at 1 s. The new timer is therefore due at 6.5 s.
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), 5.f);
	TimerManager.Tick(5.f);
	EXPECT_EQ(NumRuns, 0);
	TimerManager.Tick(0.1f);
	EXPECT_EQ(NumRuns, 1);
}

INSTANTIATE_TEST_SUITE_P(OneShotAndLooping, FTimerManagerLoopTest, testing::Bool());

TEST_F(FTimerManagerTest, TimerSetDuringATickWaitsForALaterTick)
{
	FTimerHandle Inner;
	FTimerHandle Outer;
	// The inner timer has a first delay of 0, the earliest it could be due. Even so it waits for
	// the next tick, which keeps timers that set new ones from prolonging the current tick.
	TimerManager.SetTimer(Outer, [this, &Inner] { TimerManager.SetTimer(Inner, [this] { ++NumRuns; }, 0.5f, false, 0.f); }, 1.f, false);
	TimerManager.Tick(10.f);

	EXPECT_EQ(NumRuns, 0);
	EXPECT_EQ(TimerManager.GetTimerRemaining(Inner), 0.f);
	TimerManager.Tick(0.001f);
	EXPECT_EQ(NumRuns, 1);
}

TEST_F(FTimerManagerTest, DelegateClearingATimerDueInTheSameTickStopsIt)
{
	FTimerHandle Later = SetCountingTimer(2.f);
	FTimerHandle Earlier;
	// Both timers are due within the one tick of 5 s. The one at 1 s runs first and clears the
	// other, so being due already must not commit a timer to running.
	TimerManager.SetTimer(Earlier, [this, &Later] { TimerManager.ClearTimer(Later); }, 1.f, false);
	TimerManager.Tick(5.f);

	EXPECT_EQ(NumRuns, 0);
	EXPECT_EQ(TimerManager.GetNumTimers(), 0);
}

TEST_F(FTimerManagerTest, DelegateKeepsWhatItHoldsWhileItSetsManyTimersAndClearsItsOwn)
{
	// Long enough to lie on the heap instead of inside the string object, so a delegate destroyed
	// or moved during its own call would lose the text.
	const std::string Payload(256, 'x');
	std::string Seen;
	FTimerHandle Handle;
	TimerManager.SetTimer(Handle,
		[this, Payload, &Seen, &Handle]
		{
			// A thousand new timers make the manager's storage grow while this delegate is
			// running.
			for (int32 Index = 0; Index < 1000; ++Index)
			{
				SetCountingTimer(100.f);
			}
			TimerManager.ClearTimer(Handle);
			// Reads the captured text after the timer is cleared: the delegate has to stay alive
			// until its call returns.
			Seen = Payload;
		},
		1.f, true);
	TimerManager.Tick(1.5f);

	EXPECT_EQ(Seen, Payload);
	// The new timers wait 100 s, so all of them remain and only the cleared one is gone.
	EXPECT_EQ(TimerManager.GetNumTimers(), 1000);
}

enum class ETimerEnd
{
	Expired,
	Cleared,
	ClearedByItself,
	Replaced
};

class FTimerManagerEndTest : public FTimerManagerTest, public testing::WithParamInterface<ETimerEnd>
{
};

TEST_P(FTimerManagerEndTest, GoneTimerReleasesWhatItsDelegateHeld)
{
	const std::shared_ptr<int32> Held = std::make_shared<int32>(0);
	// A one-shot timer would be gone after its run anyway; only a looping one shows that clearing
	// itself is what released the delegate.
	const bool bLoop = GetParam() == ETimerEnd::ClearedByItself;
	FTimerHandle Handle;
	TimerManager.SetTimer(Handle, [this, Held, &Handle] { if (GetParam() == ETimerEnd::ClearedByItself) { TimerManager.ClearTimer(Handle); } }, 1.f, bLoop);
	// One reference is the local variable, the other the copy inside the stored delegate; copies
	// made on the way must already be gone.
	EXPECT_EQ(Held.use_count(), 2);

	switch (GetParam())
	{
	case ETimerEnd::Expired:
	case ETimerEnd::ClearedByItself:
		TimerManager.Tick(1.5f);
		break;
	case ETimerEnd::Cleared:
		TimerManager.ClearTimer(Handle);
		break;
	case ETimerEnd::Replaced:
		TimerManager.SetTimer(Handle, [] {}, 1.f, false);
		break;
	}
	// The release has to happen by the time the call returns, not at some later tick.
	EXPECT_EQ(Held.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, FTimerManagerEndTest, testing::Values(ETimerEnd::Expired, ETimerEnd::Cleared, ETimerEnd::ClearedByItself, ETimerEnd::Replaced));

class FTimerManagerBadDeltaTest : public FTimerManagerTest, public testing::WithParamInterface<float>
{
};

TEST_P(FTimerManagerBadDeltaTest, LeavesTheClockWhereItIs)
{
	SetCountingTimer(1.f, true);
	TimerManager.Tick(0.5f);
	// A negative or non-finite frame length is ignored. Added to the clock, NaN would make all
	// later comparisons false and infinity would put it past every expiry.
	TimerManager.Tick(GetParam());

	EXPECT_EQ(TimerManager.GetTime(), 0.5);
	// The clock goes from 0.5 to 1.1 and passes the expiry at 1 once, so the timer kept its
	// schedule through the bad frame.
	TimerManager.Tick(0.6f);
	EXPECT_EQ(NumRuns, 1);
}

INSTANTIATE_TEST_SUITE_P(Deltas, FTimerManagerBadDeltaTest, testing::Values(-1.f, -Infinity, Infinity, NaN));
