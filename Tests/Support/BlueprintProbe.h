#pragma once

#include "CoreUObject.h"
#include "Engine/BlueprintGeneratedClass.h"

#include <functional>
#include <string>
#include <vector>

// What a test's Blueprint bodies saw: each call of the probe records the object, the Blueprint function
// that called it and that function's parameters as "Name=Value".
struct FObservation
{
	std::string Object;
	std::string Function;
	std::string Parameters;

	bool operator==(const FObservation& Other) const = default;
};

void PrintTo(const FObservation& Observation, std::ostream* Stream);

struct FBlueprintProbe
{
	static std::vector<FObservation> Observations;
	// Runs inside the probe call, for tests that need a body to act as well as report.
	static std::function<void(UObject*)> OnObserve;

	static void Reset();
	// A one-statement body: call the probe.
	static TArray<uint8> ObserveBody();
	// The probe call, then a call of the given parent function.
	static TArray<uint8> ObserveThenCallParent(UFunction* ParentFunction);
	static UFunction* ObserveFunction();
	static std::vector<std::string> FunctionsCalled();
};

// A Blueprint class of a test: a parent, overrides that report, and listener functions with integer parameters.
UBlueprintGeneratedClass* MakeObservingBlueprint(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> ObservedOverrides);
