#include "BenchmarkContent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Spell.h"
#include "UObject/ScriptBuilder.h"
#include "WizardPawn.h"

namespace
{
	int64 GStatementsRun = 0;

	DEFINE_FUNCTION(ExecCountStatement)
	{
		P_FINISH;
		++GStatementsRun;
	}

	// The one statement of the benchmark's Blueprint bodies: a call of a native library function.
	TArray<uint8> OneStatementBody()
	{
		// The static initialiser runs once, so both Blueprint classes call the same UFunction and
		// the library class is not built a second time under the same name.
		static UFunction* Count = []
		{
			FBlueprintClassBuilder Library(UObject::StaticClass(), TEXT("BenchmarkLibrary"));
			UFunction* Function = Library.AddNativeFunction(FName(TEXT("CountStatement")), &ExecCountStatement);
			Library.Finish();
			return Function;
		}();
		return FScriptBuilder().CallMath(Count).EndFunctionParms().Build();
	}

	UClass* MakeOverridingBlueprint(UClass* Parent, const TCHAR* Name, const TCHAR* Event)
	{
		FBlueprintClassBuilder Builder(Parent, Name);
		Builder.Override(FName(Event), OneStatementBody());
		return Builder.Finish();
	}

	struct BenchmarkListener_eventHandleHand_Parms
	{
		int32 HandIndex;
	};

	void ParmsHandleHand(UObject* Context, void* Parms)
	{
		static_cast<UBenchmarkListener*>(Context)->HandleHand(static_cast<BenchmarkListener_eventHandleHand_Parms*>(Parms)->HandIndex);
	}

	// The handler's reflection, as the reflection tool would generate it for a UFUNCTION.
	void RegisterListenerFunctions()
	{
		UClass* Class = UBenchmarkListener::StaticClass();
		Class->AddNativeFunction("HandleHand", &UBenchmarkListener::execHandleHand, &ParmsHandleHand);
		UFunction* Handler = new (EC_InternalUseOnlyConstructor, Class, TEXT("HandleHand"), RF_Public | RF_Transient | RF_MarkAsNative)
			UFunction(FObjectInitializer(), nullptr, FUNC_Native | FUNC_Public, 65535, sizeof(BenchmarkListener_eventHandleHand_Parms));
		new (EC_InternalUseOnlyConstructor, Handler, TEXT("HandIndex"), RF_Public | RF_Transient | RF_MarkAsNative)
			UIntProperty(CPP_PROPERTY_BASE(HandIndex, BenchmarkListener_eventHandleHand_Parms), CPF_Parm);
		Handler->Bind();
		Handler->StaticLink();
		Class->LinkChild(Handler);
		Class->AddFunctionToFunctionMap(Handler, UBenchmarkListener::HandlerName());
	}
}

IMPLEMENT_INTRINSIC_CLASS(UBenchmarkListener, RegisterListenerFunctions)

FName UBenchmarkListener::HandlerName()
{
	static const FName Name(TEXT("HandleHand"));
	return Name;
}

DEFINE_FUNCTION(UBenchmarkListener::execHandleHand)
{
	P_GET_PROPERTY(UIntProperty, HandIndex);
	P_FINISH;
	P_THIS->HandleHand(HandIndex);
}

UClass* BenchmarkContent::GrabbingPawnClass()
{
	static UClass* Class = MakeOverridingBlueprint(AWizardPawn::StaticClass(), TEXT("BP_BenchmarkPawn"), TEXT("GrabLeftPressed"));
	return Class;
}

UClass* BenchmarkContent::DeactivatingSpellClass()
{
	static UClass* Class = MakeOverridingBlueprint(ASpell::StaticClass(), TEXT("BP_BenchmarkSpell"), TEXT("DeactivateSpell"));
	return Class;
}

int64 BenchmarkContent::StatementsRun()
{
	return GStatementsRun;
}

void BenchmarkContent::BindListener(UObject* Owner, const TCHAR* EventName, UObject* Listener)
{
	FScriptDelegate Delegate;
	Delegate.BindUFunction(Listener, UBenchmarkListener::HandlerName());
	// EventName must name a multicast delegate property of the owner's class, because the property
	// found is used directly.
	FindField<UMulticastDelegateProperty>(Owner->GetClass(), FName(EventName))->AddDelegate(Delegate, Owner);
}

FBenchmarkWorld::FBenchmarkWorld() : World(UWorld::CreateWorld())
{
	World->InitializeActorsForPlay();
	World->BeginPlay();
}

FBenchmarkWorld::~FBenchmarkWorld()
{
	World->DestroyWorld();
	// Collecting here keeps one run's garbage from being left for the next run to collect.
	CollectGarbage();
}
