/*
 * Records calls to Blueprint functions by giving them bytecode that calls a native observer. The
 * observer runs in the frame of the function that called it, so it can note that function's
 * object, name and parameter values. Records collect in a static list shared by all users, with an
 * optional callback after each one, until Reset clears both.
 */
#include "BlueprintProbe.h"
#include "UObject/ScriptBuilder.h"

#include <ostream>

std::vector<FObservation> FBlueprintProbe::Observations;
std::function<void(UObject*)> FBlueprintProbe::OnObserve;

namespace
{
	DEFINE_FUNCTION(ExecObserve)
	{
		// Steps past the end-of-parameters marker that the script builders below emit after the
		// call; without this the caller's script would resume on that marker.
		P_FINISH;
		std::string Parameters;
		for (UProperty* Property = Stack.Node->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// Local variables are on the same property list, so only those flagged as parameters
			// are kept. Two of them give text such as "A=1 B=2", and none gives an empty string.
			if (Property->HasAnyPropertyFlags(CPF_Parm))
			{
				Parameters += (Parameters.empty() ? "" : " ") + Property->GetName().ToUtf8() + "=" +
					Property->ExportText(Property->ContainerPtrToValuePtr<uint8>(Stack.Locals)).ToUtf8();
			}
		}
		FBlueprintProbe::Observations.push_back(FObservation{Stack.Object->GetName().ToUtf8(), Stack.Node->GetName().ToUtf8(), Parameters});
		// The record is stored first, so the callback already finds this call at the end of
		// Observations.
		if (FBlueprintProbe::OnObserve)
		{
			FBlueprintProbe::OnObserve(Stack.Object);
		}
	}
}

void PrintTo(const FObservation& Observation, std::ostream* Stream)
{
	*Stream << Observation.Object << "." << Observation.Function << "(" << Observation.Parameters << ")";
}

void FBlueprintProbe::Reset()
{
	Observations.clear();
	OnObserve = nullptr;
}

UFunction* FBlueprintProbe::ObserveFunction()
{
	// Built on the first call and reused afterwards, so all observing scripts share one function
	// and one library class.
	static UFunction* Function = []
	{
		FBlueprintClassBuilder Library(UObject::StaticClass(), TEXT("TestProbeLibrary"));
		UFunction* Observe = Library.AddNativeFunction(FName(TEXT("Observe")), &ExecObserve);
		Library.Finish();
		return Observe;
	}();
	return Function;
}

TArray<uint8> FBlueprintProbe::ObserveBody()
{
	return FScriptBuilder().CallMath(ObserveFunction()).EndFunctionParms().Build();
}

// The observation comes before the parent call, so if the parent is observed as well, its record
// follows this one. The parent is called with no arguments.
TArray<uint8> FBlueprintProbe::ObserveThenCallParent(UFunction* ParentFunction)
{
	return FScriptBuilder().CallMath(ObserveFunction()).EndFunctionParms().FinalFunction(ParentFunction).EndFunctionParms().Build();
}

// Names are in call order, and repeated calls stay as repeated entries.
std::vector<std::string> FBlueprintProbe::FunctionsCalled()
{
	std::vector<std::string> Names;
	for (const FObservation& Observation : Observations)
	{
		Names.push_back(Observation.Function);
	}
	return Names;
}

UBlueprintGeneratedClass* MakeObservingBlueprint(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> ObservedOverrides)
{
	FBlueprintClassBuilder Builder(Parent, Name);
	for (const TCHAR* Override : ObservedOverrides)
	{
		Builder.Override(FName(Override), FBlueprintProbe::ObserveBody());
	}
	return Builder.Finish();
}
