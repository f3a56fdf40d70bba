#include "Misc/MessageDialog.h"

#include <cstdio>

void FMessageDialog::Open(EAppMsgType::Type MessageType, const FString& Message)
{
	// Log lines already written to standard output come first when both streams share a console.
	std::fflush(stdout);
	std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Message));
	std::fflush(stderr);
}
