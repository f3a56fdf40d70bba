#pragma once

#include "CoreTypes.h"
#include "CoreGlobals.h"
#include "HAL/UnrealMemory.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Math/NumericLimits.h"
#include "Math/Color.h"
#include "Math/Transform.h"
#include "Delegates/Delegate.h"
