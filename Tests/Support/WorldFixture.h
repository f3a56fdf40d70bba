#pragma once

#include "CoreUObject.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

// A fresh world for each test, with actors initialised and play begun; what the test leaves behind is
// destroyed and collected afterwards.
class FWorldTest : public testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Spawns at the origin, or at the given transform.
	template <class T>
	T* Spawn(UClass* Class = T::StaticClass(), const FTransform& Transform = FTransform::Identity)
	{
		return World->SpawnActor<T>(Class, Transform);
	}

	UWorld* World = nullptr;
};
