#pragma once

#include "Containers/UnrealString.h"

struct FPaths
{
	// The engine and project folders as start-up chose them, relative to the program's own folder or absolute.
	static FString EngineDir();
	static FString ProjectDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();
	static FString GetProjectFilePath();
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);
	static bool IsProjectFilePathSet();
	static void SetEngineDir(const FString& NewEngineDir);
	static void SetProjectDir(const FString& NewProjectDir);

	static bool FileExists(const FString& Path);
	static bool DirectoryExists(const FString& Path);
	static bool IsRelative(const FString& Path);
	// Joins relative paths onto BasePath and removes "." and ".." where that names what the system would
	// open: after a folder that is no symbolic link.
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);
	static FString GetPath(const FString& Path);
	static FString GetBaseFilename(const FString& Path);
	static FString GetExtension(const FString& Path);
	static FString Combine(const FString& A, const FString& B);
};

struct FPlatformProcess
{
	// The folder that holds the running program, with a trailing slash.
	static const TCHAR* BaseDir();
	// The folder the program was started from.
	static FString LaunchDir();
};

struct FPlatformMisc
{
	// "../../../Engine/" when that engine has its Binaries folder beside the program's; otherwise the
	// build machine's engine when its Binaries folder exists; otherwise "../../../Engine/" all the same.
	static FString EngineDir();
};
