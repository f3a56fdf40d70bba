#pragma once

#include "CoreTypes.h"

#define MIN_int32 ((int32)0x80000000)
