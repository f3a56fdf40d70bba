/*
 * Checks that names ignore letter case, that looking one up adds nothing, and that the table keeps
 * its entries as it grows. The table is shared by the whole process, so the tests use texts with a
 * prefix of their own.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NameTypes, NamesCompareWithoutLetterCaseAndKeepTheCaseTheyWereFirstMadeIn)
{
	// The first spelling made is the one that ToString gives back later, whatever case a later
	// name is written in.
	const FName First(TEXT("NameTypesTest_MixedCase"));

	EXPECT_EQ(FName(TEXT("nametypestest_mixedcase")), First);
	EXPECT_EQ(FName(TEXT("NAMETYPESTEST_MIXEDCASE")), First);
	EXPECT_EQ(FName("NameTypesTest_MixedCase"), First);
	EXPECT_EQ(FName(TEXT("NAMETYPESTEST_MIXEDCASE")).ToString(), FString(TEXT("NameTypesTest_MixedCase")));
}

TEST(NameTypes, FindingANameThatWasNeverMadeAddsNothing)
{
	const int32 NamesBefore = FName::GetNumNames();

	EXPECT_TRUE(FName(TEXT("NameTypesTest_NeverMade"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNumNames(), NamesBefore);
}

TEST(NameTypes, EmptyTextAndNoneInAnyCaseAreNone)
{
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_TRUE(FName(TEXT("NONE")).IsNone());
	EXPECT_EQ(FName(NAME_None).ToString(), FString(TEXT("None")));
}

// Enough names to grow the table several times: every name keeps its index and its text.
TEST(NameTypes, ManyNamesKeepTheirIndicesAndTextsAsTheTableGrows)
{
	std::vector<FName> Names;
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		Names.emplace_back(*FString::Printf(TEXT("NameTypesTest_Many_%d"), Index));
	}
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		const FString Text = FString::Printf(TEXT("NameTypesTest_Many_%d"), Index);
		// FNAME_Find makes nothing, so a lost entry shows up as None instead of being added again
		// unnoticed.
		ASSERT_EQ(FName(*Text, FNAME_Find), Names[static_cast<SIZE_T>(Index)]) << Text.ToUtf8();
		ASSERT_EQ(Names[static_cast<SIZE_T>(Index)].ToString(), Text);
	}
}
