#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct FChildProcessResult
{
	// The exit code, or the number of the signal that ended the child, negated.
	int ExitCode = -1;
	std::string StdOut;
	std::string StdErr;
};

// Runs Program with Args from WorkingDir, waits for it and keeps both of its output streams.
FChildProcessResult RunChildProcess(const std::filesystem::path& Program, const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir);

std::vector<std::string> SplitLines(const std::string& Text);

// A new, empty folder of the temporary folder, named from Prefix; empty when none could be made.
std::filesystem::path MakeTempFolder(const std::string& Prefix);
