/*
 * Gives the engine its heap blocks and raw memory helpers, with a switch that makes Malloc and
 * MallocZeroed return null on demand.
 */
#include "HAL/UnrealMemory.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
	bool GFailAllocations = false;
}

// Returns null when memory runs out instead of throwing, so callers must check.
void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (GFailAllocations)
	{
		return nullptr;
	}
	// Every block is 16-aligned, which covers every engine type, so Free needs no alignment argument.
	return ::operator new(Count == 0 ? 1 : Count, std::align_val_t(16), std::nothrow);
}

void* FMemory::MallocZeroed(SIZE_T Count, uint32 Alignment)
{
	void* Result = Malloc(Count, Alignment);
	if (Result)
	{
		std::memset(Result, 0, Count);
	}
	return Result;
}

// The aligned delete must pair with Malloc's aligned new; null does nothing.
void FMemory::Free(void* Original)
{
	::operator delete(Original, std::align_val_t(16));
}

void FMemory::Memzero(void* Dest, SIZE_T Count)
{
	std::memset(Dest, 0, Count);
}

void* FMemory::Memcpy(void* Dest, const void* Src, SIZE_T Count)
{
	return std::memcpy(Dest, Src, Count);
}

void FMemory::SetFailAllocations(bool bFail)
{
	GFailAllocations = bFail;
}
