#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "ReaderChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
	// Words that the command line carries through as they were given: no quotes or tabs, which it
	// cannot represent, and no switch inside that a search for it would find first.
	bool IsPlainWord(const std::string& Arg)
	{
		return !Arg.empty() && Arg.find_first_of("\"\t") == std::string::npos && FString::FromUtf8(Arg).ToLower().GetStorage().find(u"-session=") == std::u16string::npos;
	}

	void CheckArgumentsCarriedThrough(const std::vector<std::string>& Args, const FLaunchCommandLine& Parsed)
	{
		const std::string SessionSwitch = "-session=";
		if (Args.size() == 1 && IsPlainWord(Args[0]) && Args[0][0] != '-')
		{
			FuzzCheck(Parsed.bHasProject && Parsed.Project == FString::FromUtf8(Args[0]), "a lone project argument is the project, spaces and all");
		}
		if (Args.size() == 1 && Args[0].compare(0, SessionSwitch.size(), SessionSwitch) == 0 && (Args[0].size() == SessionSwitch.size() || IsPlainWord(Args[0].substr(SessionSwitch.size()))))
		{
			FuzzCheck(!Parsed.bHasProject, "a switch names no project");
			FuzzCheck(Parsed.bHasSession && Parsed.Session == FString::FromUtf8(Args[0].substr(SessionSwitch.size())), "the session switch's value is the session, spaces and all");
		}
	}
}

// The input is the program's arguments, separated by zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	std::vector<std::string> Args(1);
	for (size_t Index = 0; Index < Size; ++Index)
	{
		if (Data[Index] == 0)
		{
			Args.emplace_back();
		}
		else
		{
			Args.back() += static_cast<char>(Data[Index]);
		}
	}
	std::vector<const char*> ArgV = {"Quillmoor"};
	for (const std::string& Arg : Args)
	{
		ArgV.push_back(Arg.c_str());
	}
	const FString CmdLine = FCommandLine::BuildFromArgV(static_cast<int32>(ArgV.size()), ArgV.data());

	const FLaunchCommandLine Parsed = ParseLaunchCommandLine(*CmdLine);
	FuzzCheck(!Parsed.bHasProject || !Parsed.Project.StartsWith(FString(TEXT("-"))), "the project is not a switch");
	FuzzCheck(Parsed.bHasProject || Parsed.Project.IsEmpty(), "no project word, no project");
	FuzzCheck(Parsed.bHasSession || Parsed.Session.IsEmpty(), "no session switch, no session");
	if (Parsed.bProjectIsFile)
	{
		// Start-up takes the project's name from the file's path once it has made it whole.
		const FString FullPath = FPaths::ConvertRelativePathToFull(FString(TEXT("/Caller/Folder/")), Parsed.Project);
		FuzzCheck(FPaths::GetBaseFilename(FullPath) == FPaths::GetBaseFilename(Parsed.Project), "making the path whole keeps the project's name");
	}
	CheckArgumentsCarriedThrough(Args, Parsed);
	return 0;
}
