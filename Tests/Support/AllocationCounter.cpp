/*
 * Replaces the global operator new and delete so that each request through the operators defined
 * here adds one to a shared counter before going to the C heap. A scope object saves that counter
 * and the name table's own count when it is constructed, and its readings are the differences
 * since then. Freeing memory never lowers the counter, and direct malloc calls are not seen.
 */
#include "AllocationCounter.h"
#include "UObject/NameTypes.h"

#include <cstdlib>
#include <new>

namespace
{
	uint64_t GAllocations = 0;

	void* CountedAllocate(std::size_t Size, std::size_t Alignment)
	{
		// Counted before the memory is obtained, so a request that ends in bad_alloc is included
		// too.
		++GAllocations;
		// The plain operators pass an alignment of 0 and so take the malloc branch, where a size
		// of 0 becomes 1 to get a real block. For larger alignments the size is rounded up to a
		// multiple: 100 bytes at 64 become (100 + 63) / 64 * 64 = 128.
		void* Memory = Alignment > alignof(std::max_align_t) ? std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment) : std::malloc(Size ? Size : 1);
		if (!Memory)
		{
			throw std::bad_alloc();
		}
		return Memory;
	}
}

void* operator new(std::size_t Size) { return CountedAllocate(Size, 0); }
void* operator new[](std::size_t Size) { return CountedAllocate(Size, 0); }
void* operator new(std::size_t Size, std::align_val_t Alignment) { return CountedAllocate(Size, static_cast<std::size_t>(Alignment)); }
void* operator new[](std::size_t Size, std::align_val_t Alignment) { return CountedAllocate(Size, static_cast<std::size_t>(Alignment)); }
// The nothrow forms bypass CountedAllocate because they must return null on failure instead of
// throwing, so they increment the counter themselves.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	++GAllocations;
	return std::malloc(Size ? Size : 1);
}
void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
	++GAllocations;
	const std::size_t A = static_cast<std::size_t>(Alignment);
	return std::aligned_alloc(A, (Size + A - 1) / A * A);
}
// Every form can use free, since both malloc and aligned_alloc return memory that free accepts.
void operator delete(void* Memory) noexcept { std::free(Memory); }
void operator delete[](void* Memory) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::size_t) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::align_val_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::align_val_t) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept { std::free(Memory); }

uint64_t FAllocationCounter::Count()
{
	return GAllocations;
}

FAllocationScope::FAllocationScope() : AllocationsAtStart(GAllocations), NamesAtStart(FName::GetNumMadeFromText()) {}

uint64_t FAllocationScope::Allocations() const
{
	return GAllocations - AllocationsAtStart;
}

uint64_t FAllocationScope::NamesMadeFromText() const
{
	return FName::GetNumMadeFromText() - NamesAtStart;
}
