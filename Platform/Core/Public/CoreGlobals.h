#pragma once

#include "CoreTypes.h"

// The program's project identity, defined by its primary game module.
extern TCHAR GInternalGameName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;

extern bool GIsRequestingExit;
extern uint64 GFrameCounter;
