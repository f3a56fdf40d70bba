/*
 * Defines the global exit flag, initially false, and the zero-based frame counter.
 */
#include "CoreGlobals.h"

bool GIsRequestingExit = false;
uint64 GFrameCounter = 0;
