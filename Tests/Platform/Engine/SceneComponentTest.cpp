#include "AllocationCounter.h"
#include "Components/SceneComponent.h"
#include "CoreUObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	std::vector<USceneComponent*> ChildrenOf(const USceneComponent* Parent)
	{
		return std::vector<USceneComponent*>(Parent->GetAttachChildren().begin(), Parent->GetAttachChildren().end());
	}
}

// A pawn's components have up to three children each: their lists cost the pawn no allocation.
TEST(SceneComponent, AComponentsFirstFourChildrenCostNoAllocationAndAllKeepTheOrderTheyCameIn)
{
	USceneComponent* Parent = NewObject<USceneComponent>();
	std::vector<USceneComponent*> Children;
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Children.push_back(NewObject<USceneComponent>());
		Children.back()->SetupAttachment(Parent);
	}

	{
		const FAllocationScope Scope;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Children[Index]->RegisterComponent();
		}
		EXPECT_EQ(Scope.Allocations(), 0u);
	}
	Children[4]->RegisterComponent();
	EXPECT_EQ(ChildrenOf(Parent), Children);

	Children[1]->UnregisterComponent();
	EXPECT_EQ(ChildrenOf(Parent), (std::vector<USceneComponent*>{Children[0], Children[2], Children[3], Children[4]}));
	CollectGarbage();
}
