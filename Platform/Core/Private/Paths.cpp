#include "Misc/Paths.h"
#include "CoreGlobals.h"
#include "FileSystemPath.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{
	struct FPathState
	{
		FString EngineDir;
		FString ProjectDir;
		FString ProjectFilePath;
	};

	FPathState& State()
	{
		// Built on the first call, so it also works when another file's static initializer asks
		// for a path.
		static FPathState Paths;
		return Paths;
	}

	std::filesystem::path ToPath(const FString& Path)
	{
		return std::filesystem::path(Path.ToUtf8());
	}

	FString FromPath(const std::filesystem::path& Path)
	{
		return FString(Path.generic_string().c_str());
	}

	// The engine's paths ignore letter case (a project named "quillmoor" lives in "Quillmoor/"), Linux
	// file names do not: a part of the path that is missing as written takes the entry that matches it
	// ignoring case.
	std::filesystem::path MatchLetterCase(const std::filesystem::path& Path)
	{
		std::error_code Error;
		if (std::filesystem::exists(Path, Error))
		{
			return Path;
		}
		std::filesystem::path Matched = Path.root_path();
		for (const std::filesystem::path& Part : Path.relative_path())
		{
			std::filesystem::path Next = Matched / Part;
			if (!std::filesystem::exists(std::filesystem::symlink_status(Next, Error)))
			{
				for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Matched, Error))
				{
					if (FromPath(Entry.path().filename()).Equals(FromPath(Part), true))
					{
						Next = Entry.path();
						break;
					}
				}
			}
			Matched = Next;
		}
		return Matched;
	}

	// "Folder/.." and "Folder/." are shortened only where Folder is a folder and no symbolic link: after
	// a link ".." leads to the parent of the link's target, and after a missing part or a file the system
	// finds nothing. There the parts stay for the system to resolve.
	std::filesystem::path CollapseRelativeDirectories(const std::filesystem::path& Path)
	{
		std::filesystem::path Result;
		for (const std::filesystem::path& Part : Path)
		{
			std::error_code Error;
			const bool bDotPart = Part == "." || Part == "..";
			if (bDotPart && Result.has_relative_path() && Result.filename() != ".." &&
				std::filesystem::is_directory(std::filesystem::symlink_status(Result, Error)))
			{
				Result = Part == "." ? Result : Result.parent_path();
			}
			else
			{
				Result /= Part;
			}
		}
		return Result;
	}
}

std::filesystem::path ToFileSystemPath(const FString& Path)
{
	// Relative paths are taken from the program's own folder, the way the packaged game runs.
	return MatchLetterCase(ToPath(FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), Path)));
}

FString FPaths::EngineDir()
{
	if (State().EngineDir.IsEmpty())
	{
		State().EngineDir = FPlatformMisc::EngineDir();
	}
	return State().EngineDir;
}

FString FPaths::ProjectDir()
{
	if (!State().ProjectDir.IsEmpty())
	{
		return State().ProjectDir;
	}
	// Not stored, so a later change of GInternalGameName shows at once. The trailing slash
	// matters: ProjectConfigDir and ProjectSavedDir append straight to it, and a directory given
	// to SetProjectDir needs one too.
	return FString(TEXT("../../../")) + GInternalGameName + TEXT("/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::GetProjectFilePath()
{
	return State().ProjectFilePath;
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	State().ProjectFilePath = NewGameProjectFilePath;
}

bool FPaths::IsProjectFilePathSet()
{
	return !State().ProjectFilePath.IsEmpty();
}

void FPaths::SetEngineDir(const FString& NewEngineDir)
{
	State().EngineDir = NewEngineDir;
}

void FPaths::SetProjectDir(const FString& NewProjectDir)
{
	State().ProjectDir = NewProjectDir;
}

bool FPaths::FileExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_regular_file(ToFileSystemPath(Path), Error);
}

bool FPaths::DirectoryExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToFileSystemPath(Path), Error);
}

bool FPaths::IsRelative(const FString& Path)
{
	// An empty path counts as relative, and testing that first keeps Path[0] off an empty string.
	return Path.IsEmpty() || Path[0] != u'/';
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
	const std::filesystem::path Joined = IsRelative(Path) ? ToPath(BasePath) / ToPath(Path) : ToPath(Path);
	return FromPath(CollapseRelativeDirectories(Joined));
}

FString FPaths::GetPath(const FString& Path)
{
	return FromPath(ToPath(Path).parent_path());
}

FString FPaths::GetBaseFilename(const FString& Path)
{
	// Only the last extension goes: "a.tar.gz" gives "a.tar".
	return FromPath(ToPath(Path).stem());
}

FString FPaths::GetExtension(const FString& Path)
{
	// The extension comes with its dot, which Mid(1) drops: "a.tar.gz" gives ".gz", then "gz".
	const FString Extension = FromPath(ToPath(Path).extension());
	return Extension.IsEmpty() ? Extension : Extension.Mid(1);
}

FString FPaths::Combine(const FString& A, const FString& B)
{
	if (A.IsEmpty())
	{
		return B;
	}
	return A.EndsWith(FString(TEXT("/"))) ? A + B : A + TEXT("/") + B;
}

const TCHAR* FPlatformProcess::BaseDir()
{
	// Worked out once and kept for the life of the process, so the returned pointer stays valid.
	static const FString Dir = []
	{
		std::error_code Error;
		const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
		return Error ? FString(TEXT("./")) : FromPath(Program.parent_path()) + TEXT("/");
	}();
	return *Dir;
}

FString FPlatformProcess::LaunchDir()
{
	std::error_code Error;
	return FromPath(std::filesystem::current_path(Error)) + TEXT("/");
}

FString FPlatformMisc::EngineDir()
{
	const FString DefaultEngineDir(TEXT("../../../Engine/"));
	if (FPaths::DirectoryExists(DefaultEngineDir + TEXT("Binaries")))
	{
		return DefaultEngineDir;
	}
	// The foreign directory may be null, and it needs its own trailing slash because "Binaries" is
	// appended directly.
	if (GForeignEngineDir && FPaths::DirectoryExists(FString(GForeignEngineDir) + TEXT("Binaries")))
	{
		return FString(GForeignEngineDir);
	}
	return DefaultEngineDir;
}
