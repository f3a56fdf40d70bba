#pragma once

#include "CoreMinimal.h"

#include <memory>

class FHeadlessSession;

// The engine's life in the program: pre-initialisation, initialisation, one Tick per frame until exit
// is requested, and exit.
class FEngineLoop
{
public:
	// Non-zero when start-up cannot go on; the reason has been shown by then.
	int32 PreInit(const TCHAR* CmdLine);
	int32 Init();
	void Tick();
	void Exit();

	FEngineLoop();
	~FEngineLoop();

private:
	std::unique_ptr<FHeadlessSession> Session;
};

extern FEngineLoop GEngineLoop;

// What the command line asks of start-up, read without acting on it.
struct FLaunchCommandLine
{
	// The first word that is not a switch: the project's name, or the path of its .uproject file.
	bool bHasProject = false;
	FString Project;
	bool bProjectIsFile = false;
	// The value of -session=, the caller's path of the session to play.
	bool bHasSession = false;
	FString Session;
};

FLaunchCommandLine ParseLaunchCommandLine(const TCHAR* CmdLine);

// Applies the project named on the command line to the program's project identity and project file.
// Ends the program through the fatal-error path when the program cannot run that project.
void LaunchSetGameName(const TCHAR* InCmdLine);

// Runs the engine loop over the whole life of the program; returns the program's exit code.
int32 GuardedMain(const TCHAR* CmdLine);
