#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"

// What the engine asks of every module it loads. Module objects live in engine memory: a failed
// allocation yields no object rather than an exception, which the engine reports as a failed load.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	virtual void StartupModule() {}
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }

	static void* operator new(SIZE_T Size) noexcept { return FMemory::Malloc(Size); }
	static void operator delete(void* Memory) { FMemory::Free(Memory); }
};
