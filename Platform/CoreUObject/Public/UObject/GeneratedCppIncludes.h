#pragma once

// What generated reflection code includes.
#include "CoreUObject.h"
