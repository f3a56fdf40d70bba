#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Modules/ModuleManager.h"

#include <benchmark/benchmark.h>

// Starts the engine the way the program does (the object system, the newly loaded types, the game
// module, the engine object), runs the benchmarks and shuts the engine down.
int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}

	UObjectBaseInit();
	ProcessNewlyLoadedUObjects();
	FModuleManager::Get().LoadModule(FName(TEXT("Quillmoor")));
	ProcessNewlyLoadedUObjects();
	GEngine = NewObject<UEngine>(GetTransientPackage(), TEXT("GameEngine"));
	GEngine->AddToRoot();

	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();

	GEngine = nullptr;
	FModuleManager::Get().UnloadModulesAtShutdown();
	StaticExit();
	return 0;
}
