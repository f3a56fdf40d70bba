/*
 * Creates modules on demand from registered initializers and tears them down in reverse. A module
 * has to be registered before it can be loaded. The map finds a module by name, while the ordered
 * list records the sequence that shutdown walks backwards.
 */
#include "Modules/ModuleManager.h"
#include "Logging/LogMacros.h"
#include "Misc/StartupTrace.h"

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	FStartupTrace::Record(TEXT("RegisterStaticallyLinkedModule ") + InModuleName.ToString());
	// Registering a name again replaces its initializer but leaves a module already loaded
	// untouched.
	StaticallyLinkedModuleInitializers[InModuleName] = InInitializerDelegate;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult Ignored;
	return LoadModuleWithFailureReason(InModuleName, Ignored);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Existing;
	}
	const auto Initializer = StaticallyLinkedModuleInitializers.find(InModuleName);
	// A name that was never registered and one with an unbound initializer are reported alike.
	if (Initializer == StaticallyLinkedModuleInitializers.end() || !Initializer->second.IsBound())
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}
	IModuleInterface* Module = Initializer->second.Execute();
	if (!Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// Recorded before StartupModule runs, so a module loaded from inside that call gets a later
	// number and is shut down earlier. Asking for this module again during its own start-up finds
	// it instead of making a second one.
	LoadedInOrder.Add(InModuleName);
	Modules[InModuleName] = FModuleInfo{Module, LoadedInOrder.Num()};
	Module->StartupModule();
	UE_LOG(LogModuleManager, Verbose, TEXT("Module '%s' loaded"), InModuleName.GetPlainText());
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const auto Found = Modules.find(InModuleName);
	return Found == Modules.end() ? nullptr : Found->second.Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

bool FModuleManager::IsStaticallyLinked(const FName InModuleName) const
{
	return StaticallyLinkedModuleInitializers.count(InModuleName) != 0;
}

int32 FModuleManager::GetLoadOrder(const FName InModuleName) const
{
	const auto Found = Modules.find(InModuleName);
	// Load orders count from 1, which leaves 0 to mean not loaded.
	return Found == Modules.end() ? 0 : Found->second.LoadOrder;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	while (LoadedInOrder.Num() > 0)
	{
		const FName Name = LoadedInOrder.Pop();
		IModuleInterface* Module = Modules[Name].Module;
		// Erased before ShutdownModule, so lookups made during the shutdown no longer find the
		// module.
		Modules.erase(Name);
		Module->ShutdownModule();
		// The manager owns what the initializer returned, and deletes it once its shutdown has
		// finished.
		delete Module;
	}
}
