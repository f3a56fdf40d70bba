#include "CoreUObject.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "UObject/ScriptBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	const TArray<uint8> EmptyBody = FScriptBuilder().Build();

	UClass* ParentWithFunction()
	{
		static UClass* Class = []
		{
			FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_ClassTestParent"));
			Builder.AddFunction(FName(TEXT("Inherited")), {}, EmptyBody);
			return Builder.Finish();
		}();
		return Class;
	}
}

// The class's function map and its cache of inherited finds share one table: an own function entered
// after an inherited find was cached is the one found from then on.
TEST(ClassFunctionMap, AnOwnFunctionEnteredAfterAnInheritedFindReplacesIt)
{
	UFunction* InParent = ParentWithFunction()->FindFunctionByName(FName(TEXT("Inherited")));
	FBlueprintClassBuilder Child(ParentWithFunction(), TEXT("BP_ClassTestChild"));
	ASSERT_NE(InParent, nullptr);
	EXPECT_EQ(Child.GetClass()->FindFunctionByName(FName(TEXT("Inherited"))), InParent);
	EXPECT_EQ(Child.GetClass()->FindFunctionByName(FName(TEXT("Inherited")), false), nullptr);

	UFunction* Own = Child.AddFunction(FName(TEXT("Inherited")), {}, EmptyBody);

	EXPECT_EQ(Child.GetClass()->FindFunctionByName(FName(TEXT("Inherited"))), Own);
	EXPECT_EQ(Child.GetClass()->FindFunctionByName(FName(TEXT("Inherited")), false), Own);
	EXPECT_EQ(Child.GetClass()->GetFunctionMap().Num(), 1);
	Child.Finish();
}

TEST(ClassFunctionMap, ANameThatNoClassInTheChainHasIsFoundNowhereAgainAndAgain)
{
	const FName Missing(TEXT("ClassTest_NoSuchFunction"));

	EXPECT_EQ(ParentWithFunction()->FindFunctionByName(Missing), nullptr);
	EXPECT_EQ(ParentWithFunction()->FindFunctionByName(Missing), nullptr);
	EXPECT_EQ(ParentWithFunction()->FindFunctionByName(NAME_None), nullptr);
}

// Enough functions to grow the table several times: each is found under its name, and the map keeps
// the order in which they were entered.
TEST(ClassFunctionMap, ManyFunctionsAreEachFoundAndKeepTheirOrder)
{
	FBlueprintClassBuilder Builder(UObject::StaticClass(), TEXT("BP_ClassTestMany"));
	std::vector<UFunction*> Functions;
	for (int32 Index = 0; Index < 300; ++Index)
	{
		Functions.push_back(Builder.AddFunction(FName(*FString::Printf(TEXT("ClassTest_Function_%d"), Index)), {}, EmptyBody));
	}
	UClass* Class = Builder.Finish();

	ASSERT_EQ(Class->GetFunctionMap().Num(), 300);
	for (int32 Index = 0; Index < 300; ++Index)
	{
		EXPECT_EQ(Class->FindFunctionByName(FName(*FString::Printf(TEXT("ClassTest_Function_%d"), Index))), Functions[static_cast<SIZE_T>(Index)]);
		EXPECT_EQ(Class->GetFunctionMap()[Index].Value, Functions[static_cast<SIZE_T>(Index)]);
	}
}
