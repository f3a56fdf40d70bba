#include "HeadlessSession.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "IHeadMountedDisplay.h"
#include "SampleContent.h"
#include "SessionTranscript.h"
#include "SimulatedHeadMountedDisplay.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogSession, Log, All)

namespace
{
	FString OnOff(bool bOn)
	{
		return FString(bOn ? TEXT("on") : TEXT("off"));
	}

	ESampleCastOverride ToCastOverride(ESpellCastMode Mode)
	{
		switch (Mode)
		{
		case ESpellCastMode::Override: return ESampleCastOverride::Replaces;
		case ESpellCastMode::OverrideCallsParent: return ESampleCastOverride::CallsParent;
		default: return ESampleCastOverride::None;
		}
	}

	// Matches the parameter of the pawn's EnableSpellCastingInput, because ProcessEvent receives
	// its arguments as untyped memory.
	struct FEnableSpellCastingInputParms
	{
		int32 InHandIndex;
	};
}

bool FHeadlessSession::Start(const FSessionScript& InScript, FString& OutError)
{
	Script = InScript;
	UClass* PawnClass = FSampleContent::FindGameClass(TEXT("WizardPawn"));
	UClass* SpellClass = FSampleContent::FindGameClass(TEXT("Spell"));
	if (!PawnClass || !SpellClass)
	{
		OutError = FString(TEXT("The game module did not register the classes WizardPawn and Spell in /Script/Quillmoor"));
		return false;
	}
	if (Script.bHeadset)
	{
		FSimulatedHeadMountedDisplay::Install();
	}
	SpellClasses[u"Spell"] = SpellClass;
	for (const FSessionSpellClass& Spell : Script.SpellClasses)
	{
		SpellClasses[Spell.ClassName.GetStorage()] =
			FSampleContent::CreateSpellClass(Spell.ClassName, Spell.SpellName, Spell.Casts, Spell.Lifetime, ToCastOverride(Spell.CastMode));
	}

	FSessionTranscript::Get().SetClock(0, 0.0);
	GameInstance = NewObject<UGameInstance>(GetTransientPackage(), FName(TEXT("GameInstance")));
	GameInstance->AddToRoot();
	World = UWorld::CreateWorld(GameInstance, FName(TEXT("SessionWorld")));
	World->InitializeActorsForPlay();
	AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(AGameModeBase::StaticClass());
	GameMode->DefaultPawnClass = FSampleContent::CreatePawnClass();
	GameMode->StartPlay();
	Controller = GameMode->Login();
	GameMode->RestartPlayer(Controller);
	Pawn = Controller->GetPawn();

	const IHeadMountedDisplay* Headset = GEngine->HMDDevice.get();
	FSessionTranscript::Get().Write(TEXT("BeginPlay"), FString::Printf(TEXT("Pawn=%s Headset=%s Stereo=%s"), *Pawn->GetName(),
		*OnOff(Headset && Headset->IsHMDEnabled()), *OnOff(Headset && Headset->IsStereoEnabled())));
	FSessionTranscript::Get().Write(TEXT("Possess"), TEXT("Pawn=") + Pawn->GetName());
	HandListener = FSampleContent::CreateHandListener(World, Pawn);
	HandListener->AddToRoot();
	GEngine->OnScreenDebugMessageAdded().BindRaw(this, &FHeadlessSession::ReportOnScreenMessage);
	return true;
}

bool FHeadlessSession::Tick()
{
	FSessionTranscript::Get().SetClock(Frame, static_cast<double>(Frame) * 1000.0 / Script.FramesPerKilosecond);
	while (NextCommand < Script.Commands.Num() && Script.Commands[NextCommand].Frame <= Frame)
	{
		const bool bGoOn = Run(Script.Commands[NextCommand++]);
		if (!bGoOn)
		{
			return false;
		}
	}
	World->Tick(GetDeltaSeconds());
	++Frame;
	return NextCommand < Script.Commands.Num();
}

// Returns null, with a warning, both for a label never spawned and for one whose entry no longer
// yields an object; callers then skip the command.
UObject* FHeadlessSession::FindSpell(const FString& Label) const
{
	const auto Found = Spells.find(Label.GetStorage());
	UObject* Spell = Found == Spells.end() ? nullptr : Found->second.Get();
	if (!Spell)
	{
		UE_LOG(LogSession, Warning, TEXT("Accessed None trying to reach the spell \"%s\""), *Label);
	}
	return Spell;
}

bool FHeadlessSession::Run(const FSessionCommand& Command)
{
	FSessionTranscript& Transcript = FSessionTranscript::Get();
	switch (Command.Action)
	{
	case ESessionAction::Press:
		Transcript.Write(TEXT("Press"), TEXT("Key=") + Command.Key.ToString());
		// This only queues the event; its bindings run at the next input processing, after the
		// Press line.
		Controller->InputKey(Command.Key, IE_Pressed);
		break;
	case ESessionAction::Release:
		Transcript.Write(TEXT("Release"), TEXT("Key=") + Command.Key.ToString());
		Controller->InputKey(Command.Key, IE_Released);
		break;
	case ESessionAction::Pickup:
	{
		FEnableSpellCastingInputParms Parms{Command.Value};
		Pawn->ProcessEvent(Pawn->FindFunctionChecked(FName(TEXT("EnableSpellCastingInput"))), &Parms);
		break;
	}
	case ESessionAction::Drop:
		Pawn->ProcessEvent(Pawn->FindFunctionChecked(FName(TEXT("DisableSpellCastingInput"))), nullptr);
		break;
	case ESessionAction::Spawn:
	{
		Transcript.Write(TEXT("Spawn"), FString::Printf(TEXT("Spell=%s Class=%s"), *Command.Label, *Command.ClassName));
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(*Command.Label);
		// The label is known before the spawn, so lines written while the spell is being spawned
		// can use it.
		Transcript.SetLabel(Parameters.Name, Command.Label);
		// The class name must be Spell or one the script defines, as at() throws on others.
		// Reusing a label points it at the newer spell.
		Spells[Command.Label.GetStorage()] = World->SpawnActor(SpellClasses.at(Command.ClassName.GetStorage()), nullptr, Parameters);
		break;
	}
	case ESessionAction::Cast:
		if (UObject* Spell = FindSpell(Command.Label))
		{
			Transcript.Write(TEXT("Cast"), Transcript.DescribeSpell(Spell));
			Spell->ProcessEvent(Spell->FindFunctionChecked(FName(TEXT("CastSpell"))), nullptr);
		}
		break;
	case ESessionAction::Destroy:
		if (UObject* Spell = FindSpell(Command.Label))
		{
			// Described while the spell still exists.
			Transcript.Write(TEXT("Destroy"), Transcript.DescribeSpell(Spell));
			// The cast holds because the entries in Spells come from SpawnActor.
			static_cast<AActor*>(Spell)->Destroy();
		}
		break;
	case ESessionAction::Pause:
		Controller->SetPause(true);
		Transcript.Write(TEXT("Pause"));
		break;
	case ESessionAction::Unpause:
		Controller->SetPause(false);
		Transcript.Write(TEXT("Unpause"));
		break;
	case ESessionAction::Unpossess:
		Controller->UnPossess();
		Transcript.Write(TEXT("Unpossess"), TEXT("Pawn=") + Pawn->GetName());
		break;
	case ESessionAction::Possess:
		// Uses the session's own pointer, since after an Unpossess the controller can no longer be
		// asked for the pawn.
		Controller->Possess(Pawn);
		Transcript.Write(TEXT("Possess"), TEXT("Pawn=") + Pawn->GetName());
		break;
	case ESessionAction::Collect:
		CollectGarbage();
		Transcript.Write(TEXT("Collect"));
		break;
	case ESessionAction::Quit:
		Transcript.Write(TEXT("Quit"));
		return false;
	}
	return true;
}

void FHeadlessSession::ReportOnScreenMessage(const FOnScreenDebugRequest& Request)
{
	FSessionTranscript::Get().Write(TEXT("OnScreenDebugMessage"), FString::Printf(TEXT("Text=\"%s\" Shown=%s"), *Request.DebugMessage,
		UEngine::ShowsOnScreenDebugMessages() ? TEXT("yes") : TEXT("no")));
}

void FHeadlessSession::End()
{
	GEngine->OnScreenDebugMessageAdded().Unbind();
	if (HandListener)
	{
		HandListener->RemoveFromRoot();
	}
	if (World)
	{
		World->DestroyWorld();
	}
	if (GameInstance)
	{
		GameInstance->RemoveFromRoot();
	}
	CollectGarbage();
}
