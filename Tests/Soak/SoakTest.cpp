#include "BlueprintProbe.h"
#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HandEventModel.h"
#include "Reflection.h"
#include "Spell.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "WizardPawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <unordered_map>
#include <vector>

namespace
{
	constexpr int32 NumFrames = 10000;
	// At this step the whole run covers about 111 seconds of game time.
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 FewestPawns = 24;
	// Random extra spawns stop at this many live pawns, while any shortfall below FewestPawns is
	// made up at once.
	constexpr int32 MostPawns = 40;
	constexpr int32 FewestListeners = 120;
	// Above this count PlaySpells destroys a spell in each frame, and it spawns at most one, so
	// the number cannot run away.
	constexpr int32 MostLiveSpells = 160;
	// Raises within raises: a listener may raise an event on some pawn while its own is under way.
	constexpr int32 DeepestRaise = 3;
	// A timer's expiry and the clock are doubles that each tick moves on by a float.
	constexpr double ClockSlack = 1e-6;

	// This array and the next are indexed by EHandEvent and must keep the order of that enum.
	const TCHAR* const EventProperties[] = {TEXT("OnBeginSpellGesture"), TEXT("OnEndSpellGesture"), TEXT("OnWandPickedUp"), TEXT("OnWandDropped")};
	const TCHAR* const Handlers[] = {TEXT("HandleBeginGesture"), TEXT("HandleEndGesture"), TEXT("HandleWandPickedUp"), TEXT("HandleWandDropped")};
	// A function the listeners' class lacks.
	const TCHAR* const MissingHandler = TEXT("HandleNothing");

	// Built on the first call and shared from then on. The parameter names must match those the
	// model writes, because calls are compared as text.
	UClass* ListenerClass()
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_SoakListener"));
			Builder.AddFunction(FName(Handlers[0]), {TEXT("HandIndex")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(Handlers[1]), {TEXT("HandIndex")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(Handlers[2]), {TEXT("HandIndexOfWand")}, FBlueprintProbe::ObserveBody());
			Builder.AddFunction(FName(Handlers[3]), {}, FBlueprintProbe::ObserveBody());
			return Builder.Finish();
		}();
		return Class;
	}

	// Which CastSpell a class runs: the inherited one, its own instead, or its own followed by the
	// parent's.
	enum class ESpellCast : uint8
	{
		Native,
		Replaces,
		CallsParent,
	};

	// A content spell class reports its DeactivateSpell and its own CastSpell; the native class reports nothing.
	struct FSpellKind
	{
		// Null stands for ASpell itself.
		const TCHAR* ClassName;
		int32 Casts;
		// The checks expect a timed end only for a value above zero; 0, -1 and NaN all fail that
		// comparison.
		float Lifetime;
		ESpellCast Cast;
	};

	// The counts include zero and below on purpose of the count-down rule: BP_SoakEmber starts at
	// 0, reaches -1 on its first cast and deactivates there.
	const FSpellKind SpellKinds[] = {
		{TEXT("BP_SoakFireball"), 3, 0.5f, ESpellCast::Native},
		{TEXT("BP_SoakShield"), 1, 0.f, ESpellCast::CallsParent},
		{TEXT("BP_SoakMirror"), 2, 0.25f, ESpellCast::Replaces},
		{TEXT("BP_SoakEmber"), 0, 1.5f, ESpellCast::Native},
		{TEXT("BP_SoakCurse"), -1, -1.f, ESpellCast::Native},
		{TEXT("BP_SoakSpark"), 5, 0.1f, ESpellCast::CallsParent},
		{TEXT("BP_SoakFizzle"), 1, std::nanf(""), ESpellCast::Native},
		{nullptr, 0, 0.f, ESpellCast::Native},
	};

	UClass* MakeSpellClass(const FSpellKind& Kind)
	{
		if (!Kind.ClassName)
		{
			return ASpell::StaticClass();
		}
		FBlueprintClassBuilder Builder(ASpell::StaticClass(), Kind.ClassName);
		Builder.Override(FName(TEXT("DeactivateSpell")), FBlueprintProbe::ObserveBody());
		if (Kind.Cast == ESpellCast::Replaces)
		{
			Builder.Override(FName(TEXT("CastSpell")), FBlueprintProbe::ObserveBody());
		}
		else if (Kind.Cast == ESpellCast::CallsParent)
		{
			Builder.Override(FName(TEXT("CastSpell")), FBlueprintProbe::ObserveThenCallParent(ASpell::StaticClass()->FindFunctionByName(FName(TEXT("CastSpell")))));
		}
		UClass* Class = Builder.Finish();
		// Set on the class's default object, so each spell spawned from the class starts with
		// these values.
		UObject* Defaults = Class->GetDefaultObject();
		FindField<UIntProperty>(Class, FName(TEXT("MaxNumOfCasts")))->SetPropertyValue_InContainer(Defaults, Kind.Casts);
		FindField<UFloatProperty>(Class, FName(TEXT("SpellTimer")))->SetPropertyValue_InContainer(Defaults, Kind.Lifetime);
		return Class;
	}

	int32 CastsLeft(ASpell* Spell)
	{
		return FindField<UIntProperty>(Spell->GetClass(), FName(TEXT("MaxNumOfCasts")))->GetPropertyValue_InContainer(Spell);
	}

	// The keys each of the two players presses for its left and right spell gesture.
	struct FGestureKeys
	{
		FKey Left;
		FKey Right;
	};

	// A spell's number is its index in Spells and never changes. Object turns null once a
	// collection has taken the spell, while the record stays.
	struct FSpellRecord
	{
		int32 Kind = 0;
		ASpell* Object = nullptr;
		FWeakObjectPtr Weak;
		// The expected count, lowered beside the object's own and compared with it after each
		// cast.
		int32 CastsLeft = 0;
		double SpawnTime = 0.0;
		bool bDestroyed = false;
		bool bLifetimeEnded = false;
	};

	// One world played for ten thousand frames: two players whose possession moves between dozens of
	// pawns, listeners on the pawns' hand events that change the bindings, destroy themselves, other
	// listeners and pawns and raise more events while a raise is under way, thousands of spells cast and
	// destroyed before and after their lifetimes, and a collection every few frames. Every raise is
	// checked against the broadcast rules, every possession, cast and lifetime against what it must do,
	// and at the end every object the run made is gone.
	class Soak : public testing::Test
	{
	protected:
		// The missing handler is left out, so the model never owes a call to a binding that names
		// it.
		Soak() : Model({FName(Handlers[0]), FName(Handlers[1]), FName(Handlers[2]), FName(Handlers[3])}) {}

		void SetUp() override
		{
			for (const FSpellKind& Kind : SpellKinds)
			{
				SpellClasses.push_back(MakeSpellClass(Kind));
			}
			FString Error;
			ASSERT_TRUE(UInputSettings::GetInputSettings()->LoadConfig(FString(QUILLMOOR_PROJECT_DIR "Config/DefaultInput.ini"), Error)) << Error.ToUtf8();
			// Garbage from earlier tests goes first, or it would raise the baseline and hide
			// objects that this run leaves behind.
			CollectGarbage();
			for (UClass* Class : CountedClasses())
			{
				Baseline.push_back(GUObjectArray.CountLiveObjects(Class));
			}

			GameInstance = NewObject<UGameInstance>(GetTransientPackage());
			// Keeps the game instance through the collections of the run; EndPlay takes it off the
			// root set again.
			GameInstance->AddToRoot();
			World = UWorld::CreateWorld(GameInstance);
			World->InitializeActorsForPlay();
			World->BeginPlay();
			for (int32 Player = 0; Player < 2; ++Player)
			{
				Controllers.push_back(World->SpawnActor<APlayerController>(APlayerController::StaticClass()));
				Possessed.push_back(INDEX_NONE);
			}
			FBlueprintProbe::Reset();
			FBlueprintProbe::OnObserve = [this](UObject* Object) { OnObserved(Object); };
		}

		void TearDown() override
		{
			FBlueprintProbe::Reset();
		}

		// Called before and after the run. The order is the same both times, so the counts can be
		// compared by index, provided SpellClasses is already filled.
		std::vector<UClass*> CountedClasses() const
		{
			std::vector<UClass*> Classes = {UObject::StaticClass(), AActor::StaticClass(), AWizardPawn::StaticClass(), ASpell::StaticClass(),
				APlayerController::StaticClass(), UPlayerInput::StaticClass(), UActorComponent::StaticClass(), UInputComponent::StaticClass(),
				UWorld::StaticClass(), UGameInstance::StaticClass(), ListenerClass()};
			Classes.insert(Classes.end(), SpellClasses.begin(), SpellClasses.end());
			return Classes;
		}

		// Gives 0 to Count - 1. Count must be above zero, since the remainder by zero is
		// undefined.
		int32 Pick(int32 Count) { return static_cast<int32>(Random() % static_cast<uint32>(Count)); }
		bool Chance(int32 Percent) { return Pick(100) < Percent; }

		// Gathers the matching indexes and draws once among them, so a rare match needs no
		// repeated tries. Without a match it draws nothing and returns INDEX_NONE.
		template <typename PredicateType>
		int32 PickWhere(int32 Count, PredicateType&& Predicate)
		{
			std::vector<int32> Candidates;
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (Predicate(Index))
				{
					Candidates.push_back(Index);
				}
			}
			return Candidates.empty() ? INDEX_NONE : Candidates[static_cast<SIZE_T>(Pick(static_cast<int32>(Candidates.size())))];
		}

		// A pawn pending destruction exists until the next collection and can still be bound to or
		// unbound from. A gone pawn is never picked, as its pointer is stale.
		int32 PickPawn(bool bLiveOnly)
		{
			return PickWhere(Model.NumPawns(), [&](int32 Pawn) { return Model.GetPawnState(Pawn) == EObjectState::Live || (!bLiveOnly && Model.GetPawnState(Pawn) == EObjectState::PendingKill); });
		}

		int32 PickListener()
		{
			return PickWhere(Model.NumListeners(), [&](int32 Listener) { return Model.GetListenerState(Listener) != EObjectState::Gone; });
		}

		// Takes the state getter as a parameter, so one loop counts pawns and listeners alike.
		int32 NumLive(int32 Count, EObjectState (FHandEventModel::*State)(int32) const) const
		{
			int32 Live = 0;
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Live += (Model.*State)(Index) == EObjectState::Live ? 1 : 0;
			}
			return Live;
		}

		void SpawnPawn()
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(*FString::Printf(TEXT("Pawn%d"), Model.NumPawns()));
			AWizardPawn* Pawn = static_cast<AWizardPawn*>(World->SpawnActor(AWizardPawn::StaticClass(), nullptr, Parameters));
			// The model's number must equal the index of the new entries in Pawns and PawnWeaks,
			// so the three grow together here and nowhere else.
			const int32 Id = Model.AddPawn();
			Pawns.push_back(Pawn);
			PawnWeaks.emplace_back(Pawn);
			// Content binds its listeners to a pawn as the pawn comes into play.
			for (int32 Binding = 8 + Pick(8); Binding > 0; --Binding)
			{
				// Tried 8 to 15 times. Bind ignores INDEX_NONE, so the pawns of the first frame,
				// which come before any listener, start without bindings.
				Bind(Id, static_cast<EHandEvent>(Pick(NumHandEvents)), PickListener());
			}
		}

		// Ignores INDEX_NONE and pawns already destroyed, so a caller can pass on whatever it
		// picked.
		void DestroyPawn(int32 Pawn)
		{
			if (Pawn == INDEX_NONE || Model.GetPawnState(Pawn) != EObjectState::Live)
			{
				return;
			}
			Pawns[static_cast<SIZE_T>(Pawn)]->Destroy();
			Model.SetPawnState(Pawn, EObjectState::PendingKill);
			// A destroyed pawn must leave its player with none, which is what CheckPossession then
			// expects.
			for (int32& PossessedPawn : Possessed)
			{
				PossessedPawn = PossessedPawn == Pawn ? INDEX_NONE : PossessedPawn;
			}
		}

		// Listeners are kept alive by the root set, as a level keeps what it holds, until they are destroyed.
		int32 NewListener()
		{
			const int32 Listener = Model.AddListener();
			UObject* Object = NewObject<UObject>(World, ListenerClass(), FName(*FString::Printf(TEXT("Listener%d"), Listener)));
			Object->AddToRoot();
			Listeners.push_back(Object);
			ListenerWeaks.emplace_back(Object);
			// Keyed by address, which a later object may take over, so Collect erases the entry as
			// soon as the listener is gone.
			ListenerIds[Object] = Listener;
			return Listener;
		}

		void DestroyListener(int32 Listener)
		{
			if (Listener == INDEX_NONE || Model.GetListenerState(Listener) != EObjectState::Live)
			{
				return;
			}
			UObject* Object = Listeners[static_cast<SIZE_T>(Listener)];
			// Marked and off the root set, the object lasts until the next collection. Until then
			// the model skips its bindings but does not prune them.
			Object->MarkPendingKill();
			Object->RemoveFromRoot();
			Model.SetListenerState(Listener, EObjectState::PendingKill);
		}

		// Binds the event's handler, now and then a name the listener lacks.
		void Bind(int32 Pawn, EHandEvent Event, int32 Listener)
		{
			if (Pawn == INDEX_NONE || Listener == INDEX_NONE)
			{
				return;
			}
			// Chosen once, so that the real binding and the model's carry the same name.
			const TCHAR* Function = Chance(5) ? MissingHandler : Handlers[static_cast<int32>(Event)];
			BindListener(Pawns[static_cast<SIZE_T>(Pawn)], EventProperties[static_cast<int32>(Event)], Listeners[static_cast<SIZE_T>(Listener)], Function);
			Model.Bind(Pawn, Event, FHandEventModel::FBinding{Listener, FName(Function)});
		}

		// Unbinds one of the event's bindings, or now and then one that is not there.
		void UnbindSomething()
		{
			const int32 Pawn = PickPawn(false);
			if (Pawn == INDEX_NONE)
			{
				return;
			}
			const EHandEvent Event = static_cast<EHandEvent>(Pick(NumHandEvents));
			// A copy and not a reference, because Unbind changes the very list that Bindings
			// refers to.
			FHandEventModel::FBinding Binding{PickListener(), FName(Handlers[static_cast<int32>(Event)])};
			const std::vector<FHandEventModel::FBinding>& Bindings = Model.GetBindings(Pawn, Event);
			// Three times in four an existing binding is taken. Otherwise the picked listener may
			// have none here, and unbinding it must then change nothing on either side.
			if (!Bindings.empty() && Chance(75))
			{
				Binding = Bindings[static_cast<SIZE_T>(Pick(static_cast<int32>(Bindings.size())))];
			}
			// A gone listener has no object left to hand to UnbindListener; its binding stays
			// until a raise prunes it.
			if (Binding.Listener == INDEX_NONE || Model.GetListenerState(Binding.Listener) == EObjectState::Gone)
			{
				return;
			}
			UnbindListener(Pawns[static_cast<SIZE_T>(Pawn)], EventProperties[static_cast<int32>(Event)], Listeners[static_cast<SIZE_T>(Binding.Listener)],
				*Binding.Function.ToString());
			Model.Unbind(Pawn, Event, Binding);
		}

		// ProcessEvent reads the arguments as raw memory, so this must match the parameters of
		// EnableSpellCastingInput.
		struct FEnableSpellCastingInputParms
		{
			int32 InHandIndex;
		};

		// Picks the wand up or drops it, by a call of the native function or by name as content does.
		void RaiseWandEvent(int32 Pawn)
		{
			if (Pawn == INDEX_NONE)
			{
				return;
			}
			AWizardPawn* Object = Pawns[static_cast<SIZE_T>(Pawn)];
			const bool bPickUp = Chance(60);
			const bool bByName = Chance(50);
			// Gives -1 to 3, so the event also carries values beyond the 0 and 1 of the gesture
			// hands.
			FEnableSpellCastingInputParms Parms{Pick(5) - 1};
			// Has to come before the call, since the handlers run inside it and OnCalled looks for
			// this raise on the model's stack.
			Model.BeginRaise(Pawn, bPickUp ? EHandEvent::WandPickedUp : EHandEvent::WandDropped, Parms.InHandIndex);
			if (bPickUp && bByName)
			{
				Object->ProcessEvent(Object->FindFunctionChecked(FName(TEXT("EnableSpellCastingInput"))), &Parms);
			}
			else if (bPickUp)
			{
				Object->EnableSpellCastingInput(Parms.InHandIndex);
			}
			else if (bByName)
			{
				Object->ProcessEvent(Object->FindFunctionChecked(FName(TEXT("DisableSpellCastingInput"))), nullptr);
			}
			else
			{
				Object->DisableSpellCastingInput();
			}
			Model.EndRaise();
		}

		// What a listener does when it is called, now and then: anything content may do in a handler.
		void ActAsListener(int32 Self)
		{
			// One roll picks at most one act. In 100 rolls, 6 unbind, 6 bind, 3 destroy this
			// listener, 3 a picked one, 1 the raising pawn, 1 a picked pawn and 4 raise another
			// event if the depth allows. The other 76 do nothing.
			const int32 Roll = Pick(100);
			if (Roll < 6)
			{
				UnbindSomething();
			}
			else if (Roll < 12)
			{
				Bind(PickPawn(false), static_cast<EHandEvent>(Pick(NumHandEvents)), Chance(30) ? NewListener() : PickListener());
			}
			else if (Roll < 15)
			{
				DestroyListener(Self);
			}
			else if (Roll < 18)
			{
				DestroyListener(PickListener());
			}
			else if (Roll < 19)
			{
				// The model does not look at the pawn again once a raise has begun, so the
				// remaining listeners are still owed their calls.
				DestroyPawn(Model.GetRaisingPawn());
			}
			else if (Roll < 20)
			{
				DestroyPawn(PickPawn(true));
			}
			else if (Roll < 24 && Model.GetRaiseDepth() < DeepestRaise)
			{
				RaiseWandEvent(PickPawn(true));
			}
		}

		void OnObserved(UObject* Object)
		{
			const FObservation& Observation = FBlueprintProbe::Observations.back();
			if (Object->GetClass() == ListenerClass())
			{
				const int32 Listener = ListenerIds.at(Object);
				Model.OnCalled(Listener, FName(Observation.Function.c_str()), Observation.Parameters);
				// Comes after the call is checked off, because acting may raise events whose
				// reports arrive before this one returns. Observation is not used past this point,
				// as those reports add to the same container.
				ActAsListener(Listener);
				return;
			}
			const auto Spell = SpellIds.find(Object);
			ASSERT_NE(Spell, SpellIds.end()) << Observation.Object << "." << Observation.Function << " reported";
			// During a cast, reports are gathered for CastSpell to compare. Outside one, a spell
			// can only report the end of its lifetime, which is kept for CheckLifetimes.
			if (CastingSpell != INDEX_NONE)
			{
				EXPECT_EQ(Spell->second, CastingSpell) << Observation.Object << " reported during another spell's cast";
				CastReports.push_back(Observation.Function);
				return;
			}
			EXPECT_EQ(Observation.Function, "DeactivateSpell") << Observation.Object;
			LifetimesEnded.push_back(Spell->second);
		}

		void ChangePossession()
		{
			for (SIZE_T Player = 0; Player < Controllers.size(); ++Player)
			{
				if (!Chance(3))
				{
					continue;
				}
				// The player lets go of its pawn in 15 of 100 changes, and also when no live pawn
				// is left.
				const int32 Pawn = Chance(15) ? INDEX_NONE : PickPawn(true);
				if (Pawn == INDEX_NONE)
				{
					Controllers[Player]->UnPossess();
					Possessed[Player] = INDEX_NONE;
					continue;
				}
				Controllers[Player]->Possess(Pawns[static_cast<SIZE_T>(Pawn)]);
				// Clears the pawn from whichever player had it, so two players never share one.
				// Done after the assignment below, this would wipe the new entry as well.
				for (int32& PossessedPawn : Possessed)
				{
					PossessedPawn = PossessedPawn == Pawn ? INDEX_NONE : PossessedPawn;
				}
				Possessed[Player] = Pawn;
			}
		}

		// Pawns are made up before listeners. At most one is destroyed in between, so each new
		// listener finds live pawns to bind to.
		void KeepPopulations()
		{
			const int32 LivePawns = NumLive(Model.NumPawns(), &FHandEventModel::GetPawnState);
			for (int32 Missing = FewestPawns - LivePawns; Missing > 0; --Missing)
			{
				SpawnPawn();
			}
			if (LivePawns < MostPawns && Chance(5))
			{
				SpawnPawn();
			}
			if (Chance(2))
			{
				DestroyPawn(PickPawn(true));
			}
			for (int32 Missing = FewestListeners - NumLive(Model.NumListeners(), &FHandEventModel::GetListenerState); Missing > 0; --Missing)
			{
				const int32 Listener = NewListener();
				for (int32 Binding = 0; Binding < 3; ++Binding)
				{
					Bind(PickPawn(true), static_cast<EHandEvent>(Pick(NumHandEvents)), Listener);
				}
			}
		}

		void RaiseWandEvents()
		{
			for (int32 Raise = Pick(4); Raise > 0; --Raise)
			{
				RaiseWandEvent(PickPawn(true));
			}
		}

		// Presses and releases the gesture keys; the possessed pawn raises its gesture events in the tick,
		// in the order the key events came.
		void PressGestureKeys()
		{
			const FGestureKeys Keys[] = {{EKeys::MotionController_Left_Trigger, EKeys::MotionController_Right_Trigger}, {FKey("A"), FKey("D")}};
			for (SIZE_T Player = 0; Player < Controllers.size(); ++Player)
			{
				if (!Chance(40))
				{
					continue;
				}
				struct FKeyEvent
				{
					bool bRight;
					bool bPressed;
				};
				std::vector<FKeyEvent> Events;
				for (int32 Count = 1 + Pick(3); Count > 0; --Count)
				{
					Events.push_back(FKeyEvent{Chance(50), Chance(50)});
					Controllers[Player]->InputKey(Events.back().bRight ? Keys[Player].Right : Keys[Player].Left, Events.back().bPressed ? IE_Pressed : IE_Released);
				}
				if (Possessed[Player] == INDEX_NONE)
				{
					continue;
				}
				for (const FKeyEvent& Event : Events)
				{
					Model.ExpectRaise(Possessed[Player], Event.bPressed ? EHandEvent::BeginSpellGesture : EHandEvent::EndSpellGesture, Event.bRight ? 1 : 0);
				}
			}
		}

		// Spawn times and lifetime ends are both read from the timer manager, so they are measured
		// on one clock.
		double Clock() const
		{
			return World->GetTimerManager().GetTime();
		}

		void SpawnSpell()
		{
			FSpellRecord Spell;
			Spell.Kind = Pick(static_cast<int32>(std::size(SpellKinds)));
			Spell.CastsLeft = SpellKinds[Spell.Kind].Casts;
			Spell.SpawnTime = Clock();
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(*FString::Printf(TEXT("Spell%d"), static_cast<int32>(Spells.size())));
			Spell.Object = static_cast<ASpell*>(World->SpawnActor(SpellClasses[static_cast<SIZE_T>(Spell.Kind)], nullptr, Parameters));
			Spell.Weak = Spell.Object;
			// The number is the size of Spells before the record is added, so the push_back has to
			// stay last.
			SpellIds[Spell.Object] = static_cast<int32>(Spells.size());
			LiveSpells.push_back(static_cast<int32>(Spells.size()));
			Spells.push_back(Spell);
		}

		// A cast reports what the spell class's CastSpell does: its own report, the native count-down,
		// and a deactivation once no casts are left.
		void CastSpell(int32 Id)
		{
			FSpellRecord& Spell = Spells[static_cast<SIZE_T>(Id)];
			const FSpellKind& Kind = SpellKinds[Spell.Kind];
			CastReports.clear();
			// Tells OnObserved to take reports as part of this cast and not as the end of a
			// lifetime.
			CastingSpell = Id;
			Spell.Object->ProcessEvent(Spell.Object->FindFunctionChecked(FName(TEXT("CastSpell"))), nullptr);
			CastingSpell = INDEX_NONE;

			std::vector<std::string> Expected;
			if (Kind.Cast != ESpellCast::Native)
			{
				Expected.push_back("CastSpell");
			}
			// The order of the conditions matters: the count goes down only where the native
			// CastSpell runs. BP_SoakFireball starts with 3 casts, so its third cast leaves 0 and
			// deactivates it, and so does each later cast, at -1 and below. For the native class
			// the count falls too, but no report is expected.
			if (Kind.Cast != ESpellCast::Replaces && --Spell.CastsLeft <= 0 && Kind.ClassName)
			{
				Expected.push_back("DeactivateSpell");
			}
			EXPECT_EQ(CastReports, Expected) << Spell.Object->GetName().ToUtf8();
			EXPECT_EQ(CastsLeft(Spell.Object), Spell.CastsLeft) << Spell.Object->GetName().ToUtf8();
		}

		void DestroySpell(SIZE_T LiveIndex)
		{
			FSpellRecord& Spell = Spells[static_cast<SIZE_T>(LiveSpells[LiveIndex])];
			Spell.Object->Destroy();
			Spell.bDestroyed = true;
			// The last entry fills the gap, as the order of LiveSpells has no meaning. LiveIndex
			// is a place in that list, not a spell's number.
			LiveSpells[LiveIndex] = LiveSpells.back();
			LiveSpells.pop_back();
			// Notes that the run has destroyed timed spells on both sides of their lifetime's end;
			// the test requires both to have happened.
			if (SpellKinds[Spell.Kind].Lifetime > 0.f)
			{
				(Spell.bLifetimeEnded ? bDestroyedAfterLifetime : bDestroyedBeforeLifetime) = true;
			}
		}

		void PlaySpells()
		{
			if (Chance(60))
			{
				SpawnSpell();
			}
			for (int32 Cast = Pick(4); Cast > 0 && !LiveSpells.empty(); --Cast)
			{
				CastSpell(LiveSpells[static_cast<SIZE_T>(Pick(static_cast<int32>(LiveSpells.size())))]);
			}
			if (!LiveSpells.empty() && (static_cast<int32>(LiveSpells.size()) > MostLiveSpells || Chance(40)))
			{
				DestroySpell(static_cast<SIZE_T>(Pick(static_cast<int32>(LiveSpells.size()))));
			}
		}

		// A lifetime ends at the first tick at which the clock is past it, for a spell not destroyed by then.
		void CheckLifetimes()
		{
			const double Now = Clock();
			for (const int32 Id : LifetimesEnded)
			{
				FSpellRecord& Spell = Spells[static_cast<SIZE_T>(Id)];
				const double Lifetime = SpellKinds[Spell.Kind].Lifetime;
				EXPECT_FALSE(Spell.bDestroyed) << "a destroyed spell heard its lifetime end: " << Spell.Object->GetName().ToUtf8();
				EXPECT_FALSE(Spell.bLifetimeEnded) << "a lifetime ended twice: " << Spell.Object->GetName().ToUtf8();
				// The end may come neither early nor more than a tick late. For a lifetime of 0.5
				// the spell's age must be above 0.5 now and must not have been above it one frame
				// ago, give or take ClockSlack. With a NaN lifetime both comparisons fail, so any
				// report from such a spell is an error.
				EXPECT_GT(Now - Spell.SpawnTime, Lifetime - ClockSlack) << Spell.Object->GetName().ToUtf8();
				EXPECT_LE(Now - FrameSeconds - Spell.SpawnTime, Lifetime + ClockSlack) << Spell.Object->GetName().ToUtf8();
				Spell.bLifetimeEnded = true;
			}
			LifetimesEnded.clear();
			for (const int32 Id : LiveSpells)
			{
				const FSpellRecord& Spell = Spells[static_cast<SIZE_T>(Id)];
				const float Lifetime = SpellKinds[Spell.Kind].Lifetime;
				// The opposite case: a live spell more than a frame past its lifetime must already
				// have reported. Spells without a timed end drop out at the first comparison.
				EXPECT_FALSE(Lifetime > 0.f && !Spell.bLifetimeEnded && Now - Spell.SpawnTime > Lifetime + FrameSeconds + ClockSlack)
					<< "a lifetime passed unheard: " << Spell.Object->GetName().ToUtf8();
			}
		}

		// Each player controls the pawn it last possessed, unless that pawn was destroyed; a pawn has its
		// input component exactly while a player controls it.
		void CheckPossession()
		{
			for (SIZE_T Player = 0; Player < Controllers.size(); ++Player)
			{
				const int32 Pawn = Possessed[Player];
				EXPECT_EQ(Controllers[Player]->GetPawn(), Pawn == INDEX_NONE ? nullptr : Pawns[static_cast<SIZE_T>(Pawn)]) << "player " << Player;
			}
			for (int32 Pawn = 0; Pawn < Model.NumPawns(); ++Pawn)
			{
				if (Model.GetPawnState(Pawn) == EObjectState::Live)
				{
					const bool bControlled = std::find(Possessed.begin(), Possessed.end(), Pawn) != Possessed.end();
					EXPECT_EQ(Pawns[static_cast<SIZE_T>(Pawn)]->InputComponent != nullptr, bControlled) << "Pawn" << Pawn;
				}
			}
		}

		// Every event's list holds the model's bindings in the model's order.
		void CheckBindings()
		{
			for (int32 Pawn = 0; Pawn < Model.NumPawns(); ++Pawn)
			{
				if (Model.GetPawnState(Pawn) == EObjectState::Gone)
				{
					continue;
				}
				for (int32 Event = 0; Event < NumHandEvents; ++Event)
				{
					const TArray<FScriptDelegate>& Real = GetEventProperty(Pawns[static_cast<SIZE_T>(Pawn)], EventProperties[Event])
															->GetMulticastDelegate(Pawns[static_cast<SIZE_T>(Pawn)])
															->GetInvocationList();
					const std::vector<FHandEventModel::FBinding>& Expected = Model.GetBindings(Pawn, static_cast<EHandEvent>(Event));
					// A wrong count ends the check here, since the loop below could otherwise
					// index past the end of Real.
					ASSERT_EQ(Real.Num(), static_cast<int32>(Expected.size())) << "Pawn" << Pawn << "." << FString(EventProperties[Event]).ToUtf8();
					for (SIZE_T Index = 0; Index < Expected.size(); ++Index)
					{
						const bool bGone = Model.GetListenerState(Expected[Index].Listener) == EObjectState::Gone;
						const FScriptDelegate& Binding = Real[static_cast<int32>(Index)];
						EXPECT_EQ(Binding.GetFunctionName(), Expected[Index].Function) << "Pawn" << Pawn << " binding " << Index;
						// A gone listener's binding may still be in the list, but it must resolve
						// to null and not to whatever object uses the slot now. A listener pending
						// destruction must still be found.
						EXPECT_EQ(Binding.GetUObjectEvenIfUnreachable(), bGone ? nullptr : Listeners[static_cast<SIZE_T>(Expected[Index].Listener)])
							<< "Pawn" << Pawn << " binding " << Index;
					}
				}
			}
		}

		// What was destroyed is gone after a collection, and nothing else is.
		void Collect()
		{
			CollectGarbage();
			for (int32 Listener = 0; Listener < Model.NumListeners(); ++Listener)
			{
				const FWeakObjectPtr& Weak = ListenerWeaks[static_cast<SIZE_T>(Listener)];
				switch (Model.GetListenerState(Listener))
				{
				case EObjectState::Live:
					EXPECT_EQ(Weak.Get(), Listeners[static_cast<SIZE_T>(Listener)]) << "Listener" << Listener;
					break;
				case EObjectState::PendingKill:
					// Passing true also asks for objects pending destruction, so null here means
					// that the listener has really been collected.
					EXPECT_EQ(Weak.Get(true), nullptr) << "Listener" << Listener << " outlived its destruction";
					ListenerIds.erase(Listeners[static_cast<SIZE_T>(Listener)]);
					Model.SetListenerState(Listener, EObjectState::Gone);
					break;
				case EObjectState::Gone:
					break;
				}
			}
			for (int32 Pawn = 0; Pawn < Model.NumPawns(); ++Pawn)
			{
				if (Model.GetPawnState(Pawn) == EObjectState::PendingKill)
				{
					EXPECT_EQ(PawnWeaks[static_cast<SIZE_T>(Pawn)].Get(true), nullptr) << "Pawn" << Pawn << " outlived its destruction";
					Model.SetPawnState(Pawn, EObjectState::Gone);
				}
				else if (Model.GetPawnState(Pawn) == EObjectState::Live)
				{
					EXPECT_EQ(PawnWeaks[static_cast<SIZE_T>(Pawn)].Get(), Pawns[static_cast<SIZE_T>(Pawn)]) << "Pawn" << Pawn;
				}
			}
			for (FSpellRecord& Spell : Spells)
			{
				// Object is cleared below, so each destroyed spell is checked once, at the first
				// collection after its destruction.
				if (Spell.bDestroyed && Spell.Object)
				{
					EXPECT_EQ(Spell.Weak.Get(true), nullptr) << "a spell outlived its destruction";
					SpellIds.erase(Spell.Object);
					Spell.Object = nullptr;
				}
			}
		}

		void RunFrame(int32 Frame)
		{
			ChangePossession();
			KeepPopulations();
			RaiseWandEvents();
			PlaySpells();
			// Comes last before the tick, so that the pawn each player holds now is the one that
			// hears the keys. A change of possession in between would make the expected raises
			// wrong.
			PressGestureKeys();
			World->Tick(FrameSeconds);
			Model.EndExpectedRaises();
			// Has to run before Collect, which clears the Object pointers that this check reads
			// names from.
			CheckLifetimes();
			GEngine->ClearOnScreenDebugRequests();
			// Emptied in each frame, or the reports of the whole run would pile up.
			FBlueprintProbe::Observations.clear();
			if (Frame == NextCollection)
			{
				Collect();
				// The next collection follows two to six frames later, so destroyed objects stay
				// pending for varying times.
				NextCollection = Frame + 2 + Pick(5);
			}
			CheckPossession();
			CheckBindings();
		}

		void EndPlay()
		{
			// Live listeners must leave the root set as well, or they would survive the last
			// collection and the counts could not return to the baseline.
			for (int32 Listener = 0; Listener < Model.NumListeners(); ++Listener)
			{
				if (Model.GetListenerState(Listener) == EObjectState::Live)
				{
					Listeners[static_cast<SIZE_T>(Listener)]->RemoveFromRoot();
				}
			}
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}

		// The seed is fixed, so a run that fails can be repeated with the same random numbers.
		std::mt19937 Random{20171017u};
		FHandEventModel Model;
		std::vector<UClass*> SpellClasses;
		std::vector<int32> Baseline;
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		std::vector<APlayerController*> Controllers;
		// The number of the pawn each player should control, or INDEX_NONE.
		std::vector<int32> Possessed;
		// By the model's numbers; an entry is valid while its object is not gone.
		std::vector<AWizardPawn*> Pawns;
		std::vector<FWeakObjectPtr> PawnWeaks;
		std::vector<UObject*> Listeners;
		std::vector<FWeakObjectPtr> ListenerWeaks;
		std::unordered_map<UObject*, int32> ListenerIds;
		std::vector<FSpellRecord> Spells;
		std::unordered_map<UObject*, int32> SpellIds;
		// Numbers of the spells not yet destroyed, in no fixed order; a spell stays here after its
		// lifetime has ended.
		std::vector<int32> LiveSpells;
		int32 CastingSpell = INDEX_NONE;
		std::vector<std::string> CastReports;
		std::vector<int32> LifetimesEnded;
		bool bDestroyedBeforeLifetime = false;
		bool bDestroyedAfterLifetime = false;
		int32 NextCollection = 3;
	};
}

TEST_F(Soak, TenThousandFramesKeepEveryRaiseTimerAndObjectInOrder)
{
	// Stops at the first failure, because once the world and the model disagree, later frames
	// would only repeat the damage.
	for (int32 Frame = 0; Frame < NumFrames && !HasFailure(); ++Frame)
	{
		RunFrame(Frame);
	}
	ASSERT_FALSE(HasFailure()) << "the run stopped at the first frame that went wrong";
	EndPlay();

	const std::vector<UClass*> Classes = CountedClasses();
	for (SIZE_T Index = 0; Index < Classes.size(); ++Index)
	{
		EXPECT_EQ(GUObjectArray.CountLiveObjects(Classes[Index]), Baseline[Index]) << Classes[Index]->GetName().ToUtf8();
	}
	// These floors make sure the run was busy: with few calls or spells, the checks above could
	// pass without having tested much.
	EXPECT_GT(Model.GetNumCalls(), 10000);
	EXPECT_GT(Spells.size(), 1000u);
	EXPECT_TRUE(bDestroyedBeforeLifetime);
	EXPECT_TRUE(bDestroyedAfterLifetime);
}
