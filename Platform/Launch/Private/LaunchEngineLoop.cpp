#include "LaunchEngineLoop.h"
#include "Engine/Engine.h"
#include "UObject/Package.h"
#include "GameFramework/InputSettings.h"
#include "HeadlessSession.h"
#include "SessionScript.h"
#include "ProjectDescriptor.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>

FEngineLoop GEngineLoop;

// Defined here, where FHeadlessSession is a complete type, as deleting the session through its
// pointer requires.
FEngineLoop::FEngineLoop() = default;
FEngineLoop::~FEngineLoop() = default;

namespace
{
	// A relative path is taken from the caller's folder when the file is there, else from the program's.
	// A path found in neither place stays the caller's, which is what a missing-file message should name.
	FString ResolveProjectFilePath(const FString& Path)
	{
		const FString FromCaller = FPaths::ConvertRelativePathToFull(FPlatformProcess::LaunchDir(), Path);
		if (FPaths::IsRelative(Path) && !FPaths::FileExists(FromCaller))
		{
			const FString FromProgram = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), Path);
			if (FPaths::FileExists(FromProgram))
			{
				return FromProgram;
			}
		}
		return FromCaller;
	}

	void SetGameName(const FString& Name)
	{
		// Leaves room for the terminator; a longer name is cut to fit.
		const int32 Count = std::min(Name.Len(), static_cast<int32>(ARRAY_COUNT(GInternalGameName)) - 1);
		FMemory::Memcpy(GInternalGameName, *Name, static_cast<SIZE_T>(Count) * sizeof(TCHAR));
		GInternalGameName[Count] = 0;
		GInternalGameName[ARRAY_COUNT(GInternalGameName) - 1] = 0;
	}
}

FLaunchCommandLine ParseLaunchCommandLine(const TCHAR* CmdLine)
{
	FLaunchCommandLine Result;
	const TCHAR* Cursor = CmdLine;
	FString Token;
	while (!Result.bHasProject && FParse::Token(Cursor, Token))
	{
		if (!Token.StartsWith(FString(TEXT("-"))))
		{
			Result.bHasProject = true;
			Result.Project = Token;
			Result.bProjectIsFile = FPaths::GetExtension(Token).Equals(FString(TEXT("uproject")), true);
		}
	}
	// Searches from the start of the line, not from Cursor, so the switch is found on either side
	// of the project.
	Result.bHasSession = FParse::Value(CmdLine, TEXT("-session="), Result.Session);
	return Result;
}

void LaunchSetGameName(const TCHAR* InCmdLine)
{
	const FLaunchCommandLine CommandLine = ParseLaunchCommandLine(InCmdLine);
	if (CommandLine.bHasProject)
	{
		const FString ProjectFilePath = CommandLine.bProjectIsFile ? ResolveProjectFilePath(CommandLine.Project) : FString();
		const FString ProjectName = CommandLine.bProjectIsFile ? FPaths::GetBaseFilename(ProjectFilePath) : CommandLine.Project;
		// The name must match the one already built in, apart from case; a mismatch is fatal.
		if (!ProjectName.Equals(FString(GInternalGameName), true))
		{
			UE_LOG(LogInit, Fatal, TEXT("Non-agnostic games cannot load projects on cooked platforms - try running UE4Game."));
		}
		// Since case was ignored above, this adopts the command line's spelling.
		SetGameName(ProjectName);
		if (CommandLine.bProjectIsFile)
		{
			const FString ProjectDir = FPaths::GetPath(ProjectFilePath);
			FPaths::SetProjectFilePath(ProjectFilePath);
			// The directory must end in a slash, because Init appends "Sessions/Demo.session" to
			// it directly.
			FPaths::SetProjectDir(ProjectDir.EndsWith(FString(TEXT("/"))) ? ProjectDir : ProjectDir + TEXT("/"));
		}
	}

	const FString GameName(GInternalGameName);
	if (GameName.IsEmpty() || GameName.Equals(FString(TEXT("None")), true))
	{
		UE_LOG(LogInit, Fatal, TEXT("Could not set game name!"));
	}
	// Reached without a path when the command line gave no project or only its name; the file is
	// then expected in the project directory under the game's name.
	if (!FPaths::IsProjectFilePathSet())
	{
		FPaths::SetProjectFilePath(FPaths::Combine(FPaths::ProjectDir(), GameName + TEXT(".uproject")));
	}
}

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	FCommandLine::Set(CmdLine);
	// The arguments name files and the project, and end up in messages: they follow the files' rule.
	FString Error;
	if (!FFileHelper::CheckControlCharacters(FString(CmdLine).ToUtf8(), Error))
	{
		FMessageDialog::Open(EAppMsgType::Ok, TEXT("command line: ") + Error);
		return 1;
	}
	LaunchSetGameName(CmdLine);
	FPaths::SetEngineDir(FPlatformMisc::EngineDir());
	UE_LOG(LogInit, Log, TEXT("Project '%s' from %s"), GInternalGameName, *FPaths::GetProjectFilePath());
	UE_LOG(LogInit, Log, TEXT("Engine directory: %s"), *FPaths::EngineDir());

	UObjectBaseInit();
	ProcessNewlyLoadedUObjects();

	FProjectDescriptor Project;
	FString FailReason;
	const FString ProjectFile = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), FPaths::GetProjectFilePath());
	if (!Project.Load(ProjectFile, FailReason) || !Project.LoadModules(FailReason))
	{
		FMessageDialog::Open(EAppMsgType::Ok, FailReason);
		return 1;
	}
	ProcessNewlyLoadedUObjects();
	return 0;
}

int32 FEngineLoop::Init()
{
	// Created first, because starting a session reaches the headset device through GEngine.
	GEngine = NewObject<UEngine>(GetTransientPackage(), FName(TEXT("GameEngine")));
	GEngine->AddToRoot();

	FString Error;
	const FString InputConfig = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini"));
	if (!UInputSettings::GetInputSettings()->LoadConfig(InputConfig, Error))
	{
		FMessageDialog::Open(EAppMsgType::Ok, Error);
		return 1;
	}

	const FLaunchCommandLine CommandLine = ParseLaunchCommandLine(FCommandLine::Get());
	// "-session=" without a value is an error, so it does not quietly fall back to the demo.
	if (CommandLine.bHasSession && CommandLine.Session.IsEmpty())
	{
		FMessageDialog::Open(EAppMsgType::Ok, FString(TEXT("-session=: expected the path of a session file")));
		return 1;
	}
	// A session named on the command line is the caller's file; without one, the project's demo plays.
	FString SessionPath;
	FString SessionDisplayName;
	if (CommandLine.bHasSession)
	{
		// Error messages name the path as the caller typed it, while loading uses the full path.
		SessionDisplayName = CommandLine.Session;
		SessionPath = FPaths::ConvertRelativePathToFull(FPlatformProcess::LaunchDir(), SessionDisplayName);
	}
	else
	{
		SessionPath = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), FPaths::ProjectDir() + TEXT("Sessions/Demo.session"));
		SessionDisplayName = SessionPath;
	}
	FSessionScript Script;
	if (!LoadSessionScript(SessionPath, SessionDisplayName, Script, Error))
	{
		FMessageDialog::Open(EAppMsgType::Ok, Error);
		return 1;
	}
	// Stored before Start runs, so that Exit also ends a session whose start failed.
	Session = std::make_unique<FHeadlessSession>();
	if (!Session->Start(Script, Error))
	{
		FMessageDialog::Open(EAppMsgType::Ok, Error);
		return 1;
	}
	return 0;
}

void FEngineLoop::Tick()
{
	++GFrameCounter;
	if (!Session || !Session->Tick())
	{
		GIsRequestingExit = true;
		return;
	}
	GEngine->Tick(Session->GetDeltaSeconds());
}

// Releases in reverse order of creation: the session's world goes while the engine and the modules
// behind its classes are still there, then the engine, the modules and the object system. The null
// checks let it follow a start-up that stopped early.
void FEngineLoop::Exit()
{
	if (Session)
	{
		Session->End();
		Session.reset();
	}
	if (GEngine)
	{
		// Drops the engine's share of the device while GEngine can still be reached.
		GEngine->HMDDevice.reset();
		GEngine->RemoveFromRoot();
		GEngine = nullptr;
	}
	FModuleManager::Get().UnloadModulesAtShutdown();
	StaticExit();
}

int32 GuardedMain(const TCHAR* CmdLine)
{
	int32 ErrorLevel = GEngineLoop.PreInit(CmdLine);
	if (ErrorLevel == 0)
	{
		ErrorLevel = GEngineLoop.Init();
	}
	while (ErrorLevel == 0 && !GIsRequestingExit)
	{
		GEngineLoop.Tick();
	}
	// A failed start-up is shut down too: whatever did start, modules and objects, is released.
	GEngineLoop.Exit();
	return ErrorLevel;
}
