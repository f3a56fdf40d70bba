#pragma once

#include "CoreMinimal.h"


class UObject;

// The lines a headless run prints, one for each observable event:
// "f=<frame> t=<seconds> <Event> <Name>=<Value>...".
class FSessionTranscript
{
public:
	static FSessionTranscript& Get();

	void SetClock(int32 InFrame, double InSeconds);

	void Write(const FString& Event, const FString& Fields = FString());
	// The line of a Blueprint function reporting on itself: its name and parameters, and who it is.
	void WriteFunction(const UObject* Object, const class UFunction* Function, const void* Locals);
	// A spell is spawned under its session label: its lines carry the label and its casts left.
	FString DescribeSpell(const UObject* Spell) const;

private:
	int32 Frame = 0;
	double Seconds = 0.0;
};
