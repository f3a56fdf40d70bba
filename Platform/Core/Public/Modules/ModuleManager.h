#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <unordered_map>

typedef TBaseDelegate<IModuleInterface*()> FInitializeStaticallyLinkedModule;

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FailedToInitialize
};

class FModuleManager
{
public:
	static FModuleManager& Get();

	// An entry under a name that is already registered replaces it.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool IsModuleLoaded(const FName InModuleName) const;
	bool IsStaticallyLinked(const FName InModuleName) const;
	// The position of a loaded module in load order, from 1; 0 for one that is not loaded.
	int32 GetLoadOrder(const FName InModuleName) const;

	// Shuts every loaded module down and frees it, the last loaded first.
	void UnloadModulesAtShutdown();

private:
	struct FModuleInfo
	{
		IModuleInterface* Module = nullptr;
		int32 LoadOrder = 0;
	};

	std::unordered_map<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;
	std::unordered_map<FName, FModuleInfo> Modules;
	TArray<FName> LoadedInOrder;
};

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

// A static object whose construction tells the module manager how to make the module.
template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FInitializeStaticallyLinkedModule InitializerDelegate;
		InitializerDelegate.BindRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), InitializerDelegate);
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                       \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);

// The primary game module also carries the program's project identity. The program is built for this one
// project; the engine directory fallback is where the engine lay relative to the program on the build machine.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                               \
	TCHAR GInternalGameName[64] = TEXT(GameName);                                                                           \
	bool GIsGameAgnosticExe = false;                                                                                        \
	const TCHAR* GForeignEngineDir = TEXT(UE_FOREIGN_ENGINE_DIR);                                                           \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
