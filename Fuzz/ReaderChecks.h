#pragma once

#include "CoreMinimal.h"

#include <string>

// Ends the run through abort, which libFuzzer reports with the input that broke the promise.
void FuzzCheck(bool bHolds, const char* Promise);

// A reader's error names the file as it was given and a line of the text, then says what was expected.
void CheckNamesFileAndLine(const FString& Error, const FString& FileName, const std::string& Text);
