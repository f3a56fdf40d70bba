/*
 * Checks that the hand enum is registered a single time in the script package and that its names,
 * values and C++ enumerators agree. Both tests fetch it through the construct function, which has
 * to return the same object on every call. The entries are then read by index, by name and by
 * value.
 */
#include "CoreUObject.h"
#include "WizardPawn.h"

#include <gtest/gtest.h>

UEnum* Z_Construct_UEnum_Quillmoor_EHandIndex();

TEST(HandIndex, IsRegisteredOnceAsAnEnumClassInTheScriptPackage)
{
	UEnum* Enum = Z_Construct_UEnum_Quillmoor_EHandIndex();
	EXPECT_EQ(Z_Construct_UEnum_Quillmoor_EHandIndex(), Enum);
	EXPECT_EQ(StaticFindObjectFast(UEnum::StaticClass(), Enum->GetOuter(), FName(TEXT("EHandIndex"))), Enum);
	// Counts by name over all objects, whatever their outer, and skips empty slots. A second
	// registration would make this 2.
	int32 NumEnumsNamedEHandIndex = 0;
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		const UObjectBase* Object = GUObjectArray.IndexToObject(Index)->Object;
		NumEnumsNamedEHandIndex += Object && Object->GetFName() == FName(TEXT("EHandIndex")) ? 1 : 0;
	}
	EXPECT_EQ(NumEnumsNamedEHandIndex, 1);

	EXPECT_EQ(Enum->GetOuter()->GetName(), FString(TEXT("/Script/Quillmoor")));
	EXPECT_EQ(Enum->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(Enum->CppType, FString(TEXT("EHandIndex")));
}

TEST(HandIndex, HasItsFourEntriesInOrderAndLooksUpBothWays)
{
	UEnum* Enum = Z_Construct_UEnum_Quillmoor_EHandIndex();
	// The names carry the enum's prefix, and the position in this array is also the expected
	// value.
	const TCHAR* const Names[] = {TEXT("EHandIndex::LEFT"), TEXT("EHandIndex::RIGHT"), TEXT("EHandIndex::NONE"), TEXT("EHandIndex::EHandIndex_MAX")};
	ASSERT_EQ(Enum->NumEnums(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Names[Index]));
		EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
		EXPECT_EQ(UEnum::LookupEnumName(FName(Names[Index])), Enum);
	}
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("EHandIndex::NONE"))), 2);
	// The MAX entry sits at 3, one above NONE at 2, and it is this entry that the maximum reports.
	EXPECT_EQ(Enum->GetNameByValue(3), FName(TEXT("EHandIndex::EHandIndex_MAX")));
	EXPECT_EQ(Enum->GetMaxEnumValue(), 3);

	EXPECT_EQ(static_cast<int32>(EHandIndex::LEFT), 0);
	EXPECT_EQ(static_cast<int32>(EHandIndex::RIGHT), 1);
	EXPECT_EQ(static_cast<int32>(EHandIndex::NONE), 2);
}
