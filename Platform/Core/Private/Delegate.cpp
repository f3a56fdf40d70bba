/*
 * Hands out delegate IDs from one shared counter, starting at 1.
 */
#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
	static uint64 NextID = 1;
	return NextID++;
}
