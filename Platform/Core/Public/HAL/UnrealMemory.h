#pragma once

#include "CoreTypes.h"

// The engine's allocator. Objects, their reflection records and their inline buffers come from here.
struct FMemory
{
	static void* Malloc(SIZE_T Count, uint32 Alignment = 16);
	static void* MallocZeroed(SIZE_T Count, uint32 Alignment = 16);
	static void Free(void* Original);
	static void Memzero(void* Dest, SIZE_T Count);
	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count);

	// Lets a test make the next allocations fail, to reach the out-of-memory paths.
	static void SetFailAllocations(bool bFail);
};
