#pragma once

#include "CoreMinimal.h"

#include <unordered_map>


class UObject;

// The lines a headless run prints, one for each observable event:
// "f=<frame> t=<seconds> <Event> <Name>=<Value>...".
class FSessionTranscript
{
public:
	static FSessionTranscript& Get();

	void SetClock(int64 InFrame, double InSeconds);
	// A spell is spawned under its session label as its name; the transcript shows the label as written.
	void SetLabel(FName ObjectName, const FString& Label);

	void Write(const FString& Event, const FString& Fields = FString());
	// The line of a Blueprint function reporting on itself: its name and parameters, and who it is.
	void WriteFunction(const UObject* Object, const class UFunction* Function, const void* Locals);
	// The spell's label and its casts left.
	FString DescribeSpell(const UObject* Spell) const;

private:
	int64 Frame = 0;
	double Seconds = 0.0;
	std::unordered_map<FName, FString> Labels;
};
