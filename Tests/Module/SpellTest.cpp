#include "BlueprintProbe.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "LogCapture.h"
#include "Spell.h"
#include "TimerManager.h"
#include "UObject/ScriptBuilder.h"
#include "WorldFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using testing::ElementsAre;

namespace
{
	// Says what the built class does with CastSpell: leave it native, observe instead of it, or
	// observe and then run the native one.
	enum class ECastOverride
	{
		None,
		Replaces,
		CallsParent
	};

	// A content spell: a Blueprint of ASpell with class defaults and an observing DeactivateSpell.
	UClass* MakeSpellClass(const TCHAR* Name, int32 Casts, float Lifetime, ECastOverride CastOverride = ECastOverride::None,
		std::initializer_list<const TCHAR*> MoreOverrides = {})
	{
		FBlueprintClassBuilder Builder(ASpell::StaticClass(), Name);
		Builder.Override(FName(TEXT("DeactivateSpell")), FBlueprintProbe::ObserveBody());
		if (CastOverride == ECastOverride::Replaces)
		{
			Builder.Override(FName(TEXT("CastSpell")), FBlueprintProbe::ObserveBody());
		}
		else if (CastOverride == ECastOverride::CallsParent)
		{
			// The parent is looked up on ASpell itself, so the override goes on to the native
			// function.
			Builder.Override(FName(TEXT("CastSpell")), FBlueprintProbe::ObserveThenCallParent(ASpell::StaticClass()->FindFunctionByName(FName(TEXT("CastSpell")))));
		}
		for (const TCHAR* Override : MoreOverrides)
		{
			Builder.Override(FName(Override), FBlueprintProbe::ObserveBody());
		}
		UClass* Class = Builder.Finish();
		// The values are written after Finish, on the finished class's default object, and before
		// any spawn, because spawned spells take their starting values from it. The class name
		// doubles as the spell name.
		UObject* Defaults = Class->GetDefaultObject();
		FindField<UIntProperty>(Class, FName(TEXT("MaxNumOfCasts")))->SetPropertyValue_InContainer(Defaults, Casts);
		FindField<UFloatProperty>(Class, FName(TEXT("SpellTimer")))->SetPropertyValue_InContainer(Defaults, Lifetime);
		FindField<UStrProperty>(Class, FName(TEXT("SpellName")))->SetPropertyValue_InContainer(Defaults, FString(Name));
		return Class;
	}

	// Finds the count by property name on the object's actual class, so it works for native
	// spells, Blueprint spells and default objects alike.
	int32 CastsLeft(ASpell* Spell)
	{
		return FindField<UIntProperty>(Spell->GetClass(), FName(TEXT("MaxNumOfCasts")))->GetPropertyValue_InContainer(Spell);
	}

	// Counts over all spells in the test. Only an observing override leaves a record, so a
	// deactivation that ends in the native default is not seen here.
	int32 Deactivations()
	{
		int32 Count = 0;
		for (const FObservation& Observation : FBlueprintProbe::Observations)
		{
			Count += Observation.Function == "DeactivateSpell" ? 1 : 0;
		}
		return Count;
	}

	int32 Messages()
	{
		return GEngine->GetOnScreenDebugRequests().Num();
	}

	class Spells : public FWorldTest
	{
	protected:
		// Ticks the world in steps of a half second, which floating point holds exactly.
		void TickSeconds(float Seconds)
		{
			// Rounds up to whole ticks: 2.5 seconds takes five ticks and 0 takes none.
			for (float Passed = 0.f; Passed < Seconds; Passed += 0.5f)
			{
				World->Tick(0.5f);
			}
		}
	};

	// Both vectors need one entry per cast. The test loops over the length of the first and uses
	// the same index for the second.
	struct FCastCase
	{
		int32 InitialCasts;
		std::vector<int32> CountsAfterEachCast;
		std::vector<int32> DeactivationsAfterEachCast;
	};

	class SpellCasting : public Spells, public testing::WithParamInterface<FCastCase>
	{
	};
}

TEST_P(SpellCasting, EachNativeCastCountsDownDeactivatesAtZeroOrBelowThenAsksForTheMessage)
{
	const FCastCase& Case = GetParam();
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_CountedSpell"), Case.InitialCasts, 0.f));
	std::vector<int32> MessagesWhenDeactivated;
	// Notes how many messages had been requested at the moment of each deactivation, for the order
	// check after the loop.
	FBlueprintProbe::OnObserve = [&](UObject*) { MessagesWhenDeactivated.push_back(Messages()); };

	for (SIZE_T Cast = 0; Cast < Case.CountsAfterEachCast.size(); ++Cast)
	{
		SCOPED_TRACE("cast " + std::to_string(Cast + 1));
		Spell->CastSpell();
		EXPECT_EQ(CastsLeft(Spell), Case.CountsAfterEachCast[Cast]);
		EXPECT_EQ(Deactivations(), Case.DeactivationsAfterEachCast[Cast]);
		EXPECT_EQ(Messages(), static_cast<int32>(Cast) + 1);
	}
	for (SIZE_T Index = 0; Index < MessagesWhenDeactivated.size(); ++Index)
	{
		// The comparison is with the final total, so it bites on the last cast: had its message
		// come before the deactivation, the recorded number would equal the total.
		EXPECT_LT(MessagesWhenDeactivated[Index], Messages()) << "the message comes after the deactivation has returned";
	}
}

INSTANTIATE_TEST_SUITE_P(Counts, SpellCasting,
	testing::Values(FCastCase{0, {-1}, {1}}, FCastCase{1, {0}, {1}}, FCastCase{3, {2, 1, 0, -1}, {0, 0, 1, 2}}, FCastCase{-2, {-3, -4}, {1, 2}},
		FCastCase{MIN_int32 + 1, {MIN_int32, MIN_int32, MIN_int32}, {1, 2, 3}}, FCastCase{MIN_int32, {MIN_int32, MIN_int32}, {1, 2}}));

TEST_F(Spells, TheNativeCastAsksForARedCPlusPlusMessageThatShippingNeverShows)
{
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_MessageSpell"), 5, 0.f));
	FLogCapture Log;

	Spell->CastSpell();

	ASSERT_EQ(Messages(), 1);
	const FOnScreenDebugRequest& Request = GEngine->GetOnScreenDebugRequests()[0];
	// A key of -1 replaces no earlier message, so repeated casts add up instead of overwriting one
	// another.
	EXPECT_EQ(Request.Key, -1);
	EXPECT_EQ(Request.TimeToDisplay, 1.0f);
	EXPECT_EQ(Request.DisplayColor, FColor(255, 0, 0, 255));
	EXPECT_EQ(Request.DebugMessage, FString(TEXT("C++")));
	EXPECT_TRUE(Request.bNewerOnTop);
	EXPECT_EQ(Request.TextScale, FVector2D(1.0f, 1.0f));
	// The request is recorded in every build; what changes in a shipping build is whether messages
	// are shown.
	EXPECT_EQ(UEngine::ShowsOnScreenDebugMessages(), !UE_BUILD_SHIPPING);
	if (UE_BUILD_SHIPPING)
	{
		EXPECT_TRUE(Log.Lines.empty());
	}
}

TEST_F(Spells, ABlueprintCastThatDoesNotCallItsParentReplacesTheNativeCast)
{
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_ReplacingSpell"), 1, 0.f, ECastOverride::Replaces));

	Spell->CastSpell();

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("CastSpell"));
	// The native cast would have taken the count from 1 to 0, so an unchanged 1 shows that it did
	// not run.
	EXPECT_EQ(CastsLeft(Spell), 1);
	EXPECT_EQ(Messages(), 0);
}

TEST_F(Spells, ABlueprintCastThatCallsItsParentRunsAllOfTheNativeCastThere)
{
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_ExtendingSpell"), 1, 0.f, ECastOverride::CallsParent));
	int32 MessagesWhenCastBegan = -1;
	FBlueprintProbe::OnObserve = [&](UObject*)
	{
		// The observer fires for CastSpell and again for DeactivateSpell. The -1 marks that
		// nothing has been noted yet, so only the first call is kept.
		if (MessagesWhenCastBegan < 0)
		{
			MessagesWhenCastBegan = Messages();
		}
	};

	Spell->CastSpell();

	EXPECT_THAT(FBlueprintProbe::FunctionsCalled(), ElementsAre("CastSpell", "DeactivateSpell"));
	// The override reports before it calls its parent, so no message has been requested at that
	// point.
	EXPECT_EQ(MessagesWhenCastBegan, 0);
	EXPECT_EQ(CastsLeft(Spell), 0);
	EXPECT_EQ(Messages(), 1);
}

TEST_F(Spells, ANativeSpellHasEmptyDefaultsAndTicks)
{
	ASpell* Defaults = ASpell::StaticClass()->GetDefaultObject<ASpell>();

	EXPECT_EQ(FindField<UStrProperty>(ASpell::StaticClass(), FName(TEXT("SpellName")))->GetPropertyValue_InContainer(Defaults), FString());
	EXPECT_EQ(CastsLeft(Defaults), 0);
	EXPECT_EQ(FindField<UFloatProperty>(ASpell::StaticClass(), FName(TEXT("SpellTimer")))->GetPropertyValue_InContainer(Defaults), 0.f);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(Spells, SpellsTakeTheirClassDefaults)
{
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_Fireball"), 3, 2.5f));

	EXPECT_EQ(CastsLeft(Spell), 3);
	EXPECT_EQ(FindField<UFloatProperty>(Spell->GetClass(), FName(TEXT("SpellTimer")))->GetPropertyValue_InContainer(Spell), 2.5f);
	EXPECT_EQ(FindField<UStrProperty>(Spell->GetClass(), FName(TEXT("SpellName")))->GetPropertyValue_InContainer(Spell), FString(TEXT("BP_Fireball")));
}

class SpellWithoutLifetime : public Spells, public testing::WithParamInterface<float>
{
};

TEST_P(SpellWithoutLifetime, StartsNoTimer)
{
	Spawn<ASpell>(MakeSpellClass(TEXT("BP_LastingSpell"), 1, GetParam()));

	// Play has begun by the time Spawn returns, so a timer would already be counted here.
	EXPECT_EQ(World->GetTimerManager().GetNumTimers(), 0);
	TickSeconds(10.f);
	EXPECT_EQ(Deactivations(), 0);
}

// None of the three is greater than zero. NaN is a case of its own because it also fails a
// less-or-equal comparison, so a check written that way round would let it through.
INSTANTIATE_TEST_SUITE_P(Lifetimes, SpellWithoutLifetime, testing::Values(0.f, -1.f, std::numeric_limits<float>::quiet_NaN()));

TEST_F(Spells, ALifetimeDeactivatesOnceAtTheFirstTickPastIt)
{
	// Moves the clock to 1 before the spawn, so the lifetime has to count from the spawn. It ends
	// at 3.5; five ticks reach exactly 3.5 and nothing fires, and the tick to 4.0 fires it.
	TickSeconds(1.f);
	Spawn<ASpell>(MakeSpellClass(TEXT("BP_BriefSpell"), 3, 2.5f));

	TickSeconds(2.5f);
	EXPECT_EQ(Deactivations(), 0) << "not at exactly 2.5 seconds";
	World->Tick(0.5f);
	EXPECT_EQ(Deactivations(), 1);
	// Ten more seconds would cover four further lifetimes, so a looping timer would show up here.
	TickSeconds(10.f);
	EXPECT_EQ(Deactivations(), 1);
}

TEST_F(Spells, TheLifetimeOfANativeSpellEndsInTheNativeDefaultQuietly)
{
	// This test needs a world that has not begun play: the lifetime is set on the spawned spell
	// itself and must be there before BeginPlay reads it.
	UWorld* Unstarted = UWorld::CreateWorld();
	Unstarted->InitializeActorsForPlay();
	ASpell* Native = Unstarted->SpawnActor<ASpell>(ASpell::StaticClass());
	// Written on the instance, not on the class defaults, so other native spells keep a lifetime
	// of 0.
	FindField<UFloatProperty>(ASpell::StaticClass(), FName(TEXT("SpellTimer")))->SetPropertyValue_InContainer(Native, 1.f);
	Unstarted->BeginPlay();
	ASSERT_EQ(Unstarted->GetTimerManager().GetNumTimers(), 1);
	FLogCapture Log;

	// The first tick reaches 0.75, short of the 1 second lifetime; the second reaches 1.5 and
	// fires the timer, which then leaves the manager.
	Unstarted->Tick(0.75f);
	Unstarted->Tick(0.75f);

	EXPECT_EQ(Unstarted->GetTimerManager().GetNumTimers(), 0);
	EXPECT_TRUE(Log.Lines.empty());
	EXPECT_EQ(Messages(), 0);
	// The test made this world itself, so it also destroys it.
	Unstarted->DestroyWorld();
}

TEST_F(Spells, ASpellDestroyedBeforeItsLifetimeHearsNothing)
{
	ASpell* Destroyed = Spawn<ASpell>(MakeSpellClass(TEXT("BP_DestroyedSpell"), 3, 2.5f));
	ASpell* Collected = Spawn<ASpell>(MakeSpellClass(TEXT("BP_CollectedSpell"), 3, 2.5f));

	Destroyed->Destroy();
	Collected->Destroy();
	// Both spells are gone before any time passes. The 5 seconds that follow are twice the
	// lifetime, so a timer still holding on to either would have come due.
	CollectGarbage();
	TickSeconds(5.f);

	EXPECT_EQ(Deactivations(), 0);
}

TEST_F(Spells, ALastCastBeforeTheLifetimeDeactivatesTwice)
{
	ASpell* Spell = Spawn<ASpell>(MakeSpellClass(TEXT("BP_DoubleSpell"), 1, 2.5f));

	// The cast takes the count from 1 to 0 and deactivates, but leaves the timer running, so the
	// lifetime deactivates the spell a second time once 2.5 seconds are past.
	Spell->CastSpell();
	EXPECT_EQ(Deactivations(), 1);
	TickSeconds(3.f);
	EXPECT_EQ(Deactivations(), 2);
}

TEST_F(Spells, TheTimerRunsOnTheGameInstancesTimerManagerWhenThereIsOne)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
	// Rooted so that garbage collection cannot take it while the test uses it; the matching
	// removal comes after its world is destroyed.
	GameInstance->AddToRoot();
	UWorld* Owned = UWorld::CreateWorld(GameInstance);
	Owned->InitializeActorsForPlay();
	Owned->BeginPlay();

	Owned->SpawnActor<ASpell>(MakeSpellClass(TEXT("BP_InstanceTimedSpell"), 3, 2.5f));
	// The counterpart in the fixture's world: its timer must land in that world's own manager,
	// leaving exactly one in each.
	Spawn<ASpell>(MakeSpellClass(TEXT("BP_WorldTimedSpell"), 3, 2.5f));

	EXPECT_EQ(GameInstance->GetTimerManager().GetNumTimers(), 1);
	EXPECT_EQ(&Owned->GetTimerManager(), &GameInstance->GetTimerManager());
	EXPECT_EQ(World->GetTimerManager().GetNumTimers(), 1);
	Owned->DestroyWorld();
	GameInstance->RemoveFromRoot();
}

TEST_F(Spells, TheBlueprintBeginPlayRunsBeforeTheTimerIsSet)
{
	int32 TimersWhenBlueprintBeganPlay = -1;
	// The -1 would survive if the Blueprint's BeginPlay never ran, so the expected 0 proves both
	// that it ran and that no timer existed yet.
	FBlueprintProbe::OnObserve = [&](UObject*) { TimersWhenBlueprintBeganPlay = World->GetTimerManager().GetNumTimers(); };

	Spawn<ASpell>(MakeSpellClass(TEXT("BP_StartingSpell"), 3, 2.5f, ECastOverride::None, {TEXT("ReceiveBeginPlay")}));

	EXPECT_EQ(TimersWhenBlueprintBeganPlay, 0);
	EXPECT_EQ(World->GetTimerManager().GetNumTimers(), 1);
}

TEST_F(Spells, ReflectsThreeClassDefaultPropertiesAndTwoNativeEvents)
{
	const TCHAR* const Properties[] = {TEXT("SpellName"), TEXT("MaxNumOfCasts"), TEXT("SpellTimer")};
	UClass* (*const Types[])() = {&UStrProperty::StaticClass, &UIntProperty::StaticClass, &UFloatProperty::StaticClass};
	// Walks the link chain in step with the expected names. It must end after the third entry, so
	// a fourth reflected property fails the test.
	UProperty* Property = ASpell::StaticClass()->PropertyLink;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(FString(Properties[Index]).ToUtf8());
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetName(), FString(Properties[Index]));
		EXPECT_EQ(Property->GetClass(), Types[Index]());
		EXPECT_EQ(Property->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		// Flags worked out by the engine are masked off, leaving the fixed ones to compare.
		EXPECT_EQ(Property->PropertyFlags & ~Property->GetComputedFlags(), 0x0020080000010001ull);
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible)) << "no graph can read it";
		Property = Property->PropertyLinkNext;
	}
	EXPECT_EQ(Property, nullptr);

	const TArray<TPair<FName, UFunction*>>& FunctionMap = ASpell::StaticClass()->GetFunctionMap();
	ASSERT_EQ(FunctionMap.Num(), 2);
	const TCHAR* const Functions[] = {TEXT("CastSpell"), TEXT("DeactivateSpell")};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		UFunction* Function = FunctionMap[Index].Value;
		EXPECT_EQ(FunctionMap[Index].Key, FName(Functions[Index]));
		EXPECT_EQ(Function->FunctionFlags, 0x0C020C00u);
		EXPECT_EQ(Function->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		EXPECT_EQ(Function->GetSuperFunction(), nullptr);
		EXPECT_EQ(Function->RepOffset, 65535);
		EXPECT_EQ(Function->ParmsSize, 0);
		EXPECT_EQ(Function->PropertyLink, nullptr);
		// The map and the native lookup table are read with the same index, so both have to list
		// the functions in the same order.
		EXPECT_EQ(Function->GetNativeFunc(), ASpell::StaticClass()->NativeFunctionLookupTable[Index].Pointer);
	}
}

// The raise remembers its last look-up; a function that comes to the spell's class afterwards is the one
// the next raise finds.
TEST_F(Spells, AnOverrideAddedAfterARaiseIsWhatTheNextRaiseRuns)
{
	FBlueprintClassBuilder Builder(ASpell::StaticClass(), TEXT("BP_LateOverrideSpell"));
	ASpell* Spell = Spawn<ASpell>(Builder.Finish());
	Spell->DeactivateSpell();
	EXPECT_EQ(Deactivations(), 0);

	Builder.Override(FName(TEXT("DeactivateSpell")), FBlueprintProbe::ObserveBody());
	Spell->DeactivateSpell();

	EXPECT_EQ(Deactivations(), 1);
}

// A spell class that goes away may leave its memory to the next class made; what the raise remembered
// for the old class is not used for the new one.
TEST_F(Spells, ASpellClassMadeAfterAnotherWentAwayRunsItsOwnDeactivation)
{
	UClass* Gone = MakeSpellClass(TEXT("BP_GoneSpell"), 3, 0.f);
	ASpell* First = Spawn<ASpell>(Gone);
	First->DeactivateSpell();
	ASSERT_EQ(Deactivations(), 1);
	First->Destroy();
	Gone->RemoveFromRoot();
	CollectGarbage();

	FBlueprintClassBuilder Builder(ASpell::StaticClass(), TEXT("BP_SuccessorSpell"));
	ASpell* Second = Spawn<ASpell>(Builder.Finish());
	Second->DeactivateSpell();

	EXPECT_EQ(Deactivations(), 1);
}
