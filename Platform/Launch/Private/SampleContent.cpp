/*
 * Builds classes at run time whose function bodies call one native function, which writes the
 * calling function, its object and its locals to the session transcript. The pawn and spell
 * classes override functions of native parents found by name in the game's package, so that
 * package has to be registered first. The hand listener is a plain object instead, bound to the
 * pawn's events through one table that also shapes its class.
 */
#include "SampleContent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "SessionTranscript.h"
#include "UObject/ScriptBuilder.h"
#include "UObject/UnrealType.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"

namespace
{
	DEFINE_FUNCTION(ExecReport)
	{
		// Steps the script past the end-of-parameters mark that ReportBody writes after the call.
		// The frame is still the caller's, so Node and Locals describe the function that is
		// reporting.
		P_FINISH;
		FSessionTranscript::Get().WriteFunction(Stack.Object, Stack.Node, Stack.Locals);
	}

	// The content's one library function: a Blueprint body calls it to report on itself.
	UFunction* ReportFunction()
	{
		// Built on the first call and kept, so the script bodies all refer to the same function.
		static UFunction* Function = []
		{
			FBlueprintClassBuilder Library(UObject::StaticClass(), TEXT("SessionReportLibrary"));
			UFunction* Report = Library.AddNativeFunction(FName(TEXT("Report")), &ExecReport);
			Library.Finish();
			return Report;
		}();
		return Function;
	}

	TArray<uint8> ReportBody()
	{
		return FScriptBuilder().CallMath(ReportFunction()).EndFunctionParms().Build();
	}

	struct FHandEvent
	{
		const TCHAR* Event;
		const TCHAR* Parameter;
	};

	// Drives both the listener's functions and their binding, so each name must also be a
	// multicast delegate property of the pawn's class. A null Parameter marks an event without
	// one.
	const FHandEvent HandEvents[] = {
		{TEXT("OnBeginSpellGesture"), TEXT("HandIndex")},
		{TEXT("OnEndSpellGesture"), TEXT("HandIndex")},
		{TEXT("OnWandPickedUp"), TEXT("HandIndexOfWand")},
		{TEXT("OnWandDropped"), nullptr},
	};

	UClass* HandListenerClass()
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_HandListener"));
			for (const FHandEvent& HandEvent : HandEvents)
			{
				if (HandEvent.Parameter)
				{
					Builder.AddFunction(FName(HandEvent.Event), {HandEvent.Parameter}, ReportBody());
				}
				else
				{
					Builder.AddFunction(FName(HandEvent.Event), {}, ReportBody());
				}
			}
			return Builder.Finish();
		}();
		return Class;
	}
}

UClass* FSampleContent::FindGameClass(const TCHAR* ClassName)
{
	UObject* Package = StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Quillmoor")));
	// The search is limited to UClass objects, which is what the cast relies on. A missing package
	// or class gives null.
	return Package ? static_cast<UClass*>(StaticFindObjectFast(UClass::StaticClass(), Package, FName(ClassName))) : nullptr;
}

UClass* FSampleContent::CreatePawnClass()
{
	FBlueprintClassBuilder Builder(FindGameClass(TEXT("WizardPawn")), TEXT("BP_WizardPawn"));
	for (const TCHAR* Event : {TEXT("GrabLeftPressed"), TEXT("GrabLeftReleased"), TEXT("GrabRightPressed"), TEXT("GrabRightReleased")})
	{
		Builder.Override(FName(Event), ReportBody());
	}
	return Builder.Finish();
}

UObject* FSampleContent::CreateHandListener(UObject* Outer, AActor* Pawn)
{
	UObject* Listener = NewObject<UObject>(Outer, HandListenerClass(), FName(TEXT("HandListener")));
	for (const FHandEvent& HandEvent : HandEvents)
	{
		FScriptDelegate Delegate;
		Delegate.BindUFunction(Listener, FName(HandEvent.Event));
		// Listener function and pawn event share a name, so one table entry finds both ends of the
		// binding.
		FindField<UMulticastDelegateProperty>(Pawn->GetClass(), FName(HandEvent.Event))->AddDelegate(Delegate, Pawn);
	}
	return Listener;
}

UClass* FSampleContent::CreateSpellClass(const FString& ClassName, const FString& SpellName, int32 Casts, float Lifetime, ESampleCastOverride CastOverride)
{
	UClass* SpellClass = FindGameClass(TEXT("Spell"));
	FBlueprintClassBuilder Builder(SpellClass, *ClassName);
	Builder.Override(FName(TEXT("ReceiveBeginPlay")), ReportBody());
	Builder.Override(FName(TEXT("DeactivateSpell")), ReportBody());
	if (CastOverride == ESampleCastOverride::Replaces)
	{
		Builder.Override(FName(TEXT("CastSpell")), ReportBody());
	}
	else if (CastOverride == ESampleCastOverride::CallsParent)
	{
		// Taken from the native class, so the final call below runs the parent's body directly. A
		// call by name would find the override again and recurse.
		UFunction* ParentCast = SpellClass->FindFunctionByName(FName(TEXT("CastSpell")));
		Builder.Override(FName(TEXT("CastSpell")),
			FScriptBuilder().CallMath(ReportFunction()).EndFunctionParms().FinalFunction(ParentCast).EndFunctionParms().Build());
	}
	UClass* Class = Builder.Finish();
	// The class has to be finished before its default object can be filled. The three properties
	// are inherited from the native spell, and new instances start from these values.
	UObject* Defaults = Class->GetDefaultObject();
	FindField<UStrProperty>(Class, FName(TEXT("SpellName")))->SetPropertyValue_InContainer(Defaults, SpellName);
	FindField<UIntProperty>(Class, FName(TEXT("MaxNumOfCasts")))->SetPropertyValue_InContainer(Defaults, Casts);
	FindField<UFloatProperty>(Class, FName(TEXT("SpellTimer")))->SetPropertyValue_InContainer(Defaults, Lifetime);
	return Class;
}
