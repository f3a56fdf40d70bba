/*
 * Keeps a process-wide list of startup steps in the order they were recorded, repeats included,
 * and a separate names flag that starts on.
 */
#include "Misc/StartupTrace.h"

namespace
{
	struct FTraceState
	{
		TArray<FString> Steps;
		bool bRecordingNames = true;
	};

	FTraceState& State()
	{
		static FTraceState Trace;
		return Trace;
	}
}

void FStartupTrace::Record(const FString& Step)
{
	State().Steps.Add(Step);
}

const TArray<FString>& FStartupTrace::Get()
{
	return State().Steps;
}

void FStartupTrace::StopRecordingNames()
{
	State().bRecordingNames = false;
}

bool FStartupTrace::IsRecordingNames()
{
	return State().bRecordingNames;
}
