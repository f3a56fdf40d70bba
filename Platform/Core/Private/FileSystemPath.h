#pragma once

#include "Containers/UnrealString.h"

#include <filesystem>

// The system's path for an engine path, which the system then resolves: a relative path is taken from
// the program's folder, and a part that is missing as written takes the entry that matches it ignoring
// letter case.
std::filesystem::path ToFileSystemPath(const FString& Path);
