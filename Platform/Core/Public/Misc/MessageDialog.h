#pragma once

#include "Containers/UnrealString.h"

namespace EAppMsgType
{
	enum Type
	{
		Ok
	};
}

struct FMessageDialog
{
	// The program runs headless: the message goes to standard error, alone on a line.
	static void Open(EAppMsgType::Type MessageType, const FString& Message);
};
