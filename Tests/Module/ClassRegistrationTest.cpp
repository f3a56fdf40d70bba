/*
 * Checks how the spell class, the pawn class and their script package appear in the reflection
 * system. Two parameterized tests run over one row per class in Expectations: the first compares
 * the registered class with the row, the second builds it again and compares counts and flags
 * taken before and after. A separate test covers the package and walks its four delegate
 * signatures in order. The tests share state only through the engine's global object array and the
 * registered classes.
 */
#include "CoreUObject.h"
#include "GameFramework/Pawn.h"
#include "Spell.h"
#include "WizardPawn.h"

#include <gtest/gtest.h>

// These are declared by hand, so their signatures and global scope must match the definitions or
// the program fails to link.
UClass* Z_Construct_UClass_ASpell();
UClass* Z_Construct_UClass_AWizardPawn();
UPackage* Z_Construct_UPackage__Script_Quillmoor();

namespace
{
	// The getters are stored as function pointers, so filling the table during static
	// initialisation calls none of them. The tests make the calls.
	struct FClassExpectation
	{
		UClass* (*StaticClass)();
		UClass* (*Build)();
		const TCHAR* Name;
		const TCHAR* DefaultObjectName;
		UClass* (*SuperClass)();
		const TCHAR* ConfigName;
		SIZE_T Size;
		// Compared index by index with the class's lookup table, so the order here matters as well
		// as the names.
		const ANSICHAR* NativeNames[2];
	};

	const FClassExpectation Expectations[] = {
		{&ASpell::StaticClass, &Z_Construct_UClass_ASpell, TEXT("Spell"), TEXT("Default__Spell"), &AActor::StaticClass, TEXT("Engine"), sizeof(ASpell),
			{"CastSpell", "DeactivateSpell"}},
		{&AWizardPawn::StaticClass, &Z_Construct_UClass_AWizardPawn, TEXT("WizardPawn"), TEXT("Default__WizardPawn"), &APawn::StaticClass, TEXT("Game"),
			sizeof(AWizardPawn), {"DisableSpellCastingInput", "EnableSpellCastingInput"}},
	};

	class ClassRegistration : public testing::TestWithParam<FClassExpectation>
	{
	};

	// Follows the Next links from Children and counts the nodes. A struct without children gives
	// 0.
	int32 CountChildren(const UStruct* Struct)
	{
		int32 Count = 0;
		for (UField* Field = Struct->Children; Field; Field = Field->Next)
		{
			++Count;
		}
		return Count;
	}
}

TEST_P(ClassRegistration, RegistersTheClassWithItsParameters)
{
	const FClassExpectation& Expected = GetParam();
	UClass* Class = Expected.StaticClass();

	// A second call has to return the pointer the first one gave, so the class object is shared
	// and not made again.
	EXPECT_EQ(Expected.StaticClass(), Class);
	EXPECT_EQ(Class->GetName(), FString(Expected.Name));
	EXPECT_EQ(Class->GetOuter()->GetName(), FString(TEXT("/Script/Quillmoor")));
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), Expected.SuperClass());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->ClassConfigName, FName(Expected.ConfigName));
	EXPECT_EQ(Class->GetPropertiesSize(), static_cast<int32>(Expected.Size));
	// Neither class may bring its own reference collector; the pointer has to be the one of AActor
	// itself.
	EXPECT_EQ(Class->ClassAddReferencedObjects, &AActor::AddReferencedObjects);
	// The two constants share no bit, so together they are 0x30900080. The comparison is exact: an
	// extra flag fails it just as a lost one does.
	EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), 0x10000000u | 0x20900080u) << "intrinsic at creation; native, required API, instanced references, constructed when built";
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable | CLASS_Transient | CLASS_Config | CLASS_Hidden | CLASS_Deprecated));
	// Null type info is read as true, so it fails the check and is not dereferenced.
	EXPECT_EQ(Class->GetCppTypeInfo() ? Class->GetCppTypeInfo()->bIsAbstract : true, false);

	// Asserted, not just expected, because the loop below indexes entries 0 and 1.
	ASSERT_EQ(Class->NativeFunctionLookupTable.Num(), 2);
	for (int32 Index = 0; Index < 2; ++Index)
	{
		EXPECT_EQ(Class->NativeFunctionLookupTable[Index].Name, FName(Expected.NativeNames[Index])) << "entry " << Index;
	}

	// Passing false forbids creating the default object here, so it must exist already; otherwise
	// the result is null and the assert stops the test.
	UObject* DefaultObject = Class->GetDefaultObject(false);
	ASSERT_NE(DefaultObject, nullptr);
	EXPECT_EQ(DefaultObject->GetName(), FString(Expected.DefaultObjectName));
	EXPECT_EQ(DefaultObject->GetClass(), Class);
	EXPECT_TRUE(DefaultObject->HasAllFlags(RF_ClassDefaultObject));
}

TEST_P(ClassRegistration, BuildingAConstructedClassAgainAddsNothing)
{
	const FClassExpectation& Expected = GetParam();
	UClass* Class = Expected.StaticClass();
	// Taken before the second build. A build that linked the functions again would raise the child
	// count or the map size above these values.
	const int32 ChildrenBefore = CountChildren(Class);
	const EClassFlags FlagsBefore = Class->ClassFlags;
	const int32 FunctionsBefore = Class->GetFunctionMap().Num();

	EXPECT_EQ(Expected.Build(), Class);

	EXPECT_EQ(CountChildren(Class), ChildrenBefore);
	EXPECT_EQ(Class->ClassFlags, FlagsBefore);
	EXPECT_EQ(Class->GetFunctionMap().Num(), FunctionsBefore);
	EXPECT_EQ(Class->NativeFunctionLookupTable.Num(), 2);
}

// The row's class name becomes the end of the test name, as in
// RegistersTheClassWithItsParameters/Spell. Google Test wants these suffixes unique and made of
// letters, digits and underscores, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(QuillmoorClasses, ClassRegistration, testing::ValuesIn(Expectations),
	[](const testing::TestParamInfo<FClassExpectation>& Info) { return FString(Info.param.Name).ToUtf8(); });

TEST(ScriptPackage, IsCompiledInWithTheFourEventSignaturesMadeOnceInOrder)
{
	UPackage* Package = Z_Construct_UPackage__Script_Quillmoor();
	EXPECT_EQ(Package, StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Quillmoor"))));
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);
	EXPECT_NE(Package->GetGuid().A, 0u);
	EXPECT_NE(Package->GetGuid().B, 0u);
	EXPECT_EQ(Package->GetGuid().C, 0u);
	EXPECT_EQ(Package->GetGuid().D, 0u);

	struct FSignature
	{
		const TCHAR* Name;
		// Null marks a signature without parameters and selects the short branch in the loop.
		const TCHAR* Parameter;
	};
	const FSignature Signatures[] = {
		{TEXT("OnBeginSpellGesture__DelegateSignature"), TEXT("HandIndex")},
		{TEXT("OnEndSpellGesture__DelegateSignature"), TEXT("HandIndex")},
		{TEXT("OnWandPickedUp__DelegateSignature"), TEXT("HandIndexOfWand")},
		{TEXT("OnWandDropped__DelegateSignature"), nullptr},
	};
	// Each signature's id must be greater than the one before, which stands for the order of
	// creation. Reordering Signatures therefore breaks the test even when the names are right.
	uint32 PreviousIndex = 0;
	for (const FSignature& Signature : Signatures)
	{
		SCOPED_TRACE(FString(Signature.Name).ToUtf8());
		UDelegateFunction* Function = Cast<UDelegateFunction>(StaticFindObjectFast(UDelegateFunction::StaticClass(), Package, FName(Signature.Name)));
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		EXPECT_EQ(Function->FunctionFlags, 0x00130000u);
		EXPECT_EQ(Function->GetSuperFunction(), nullptr);
		EXPECT_EQ(Function->RepOffset, 65535);
		EXPECT_GT(Function->GetUniqueID(), PreviousIndex) << "made after the one before it";
		PreviousIndex = Function->GetUniqueID();

		// Scans the whole object array by name alone, so a namesake in another package would be
		// counted too. Slots can be empty, hence the null check before the name is read.
		int32 NumSignaturesOfThisName = 0;
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			const UObjectBase* Object = GUObjectArray.IndexToObject(Index)->Object;
			NumSignaturesOfThisName += Object && Object->GetFName() == FName(Signature.Name) ? 1 : 0;
		}
		EXPECT_EQ(NumSignaturesOfThisName, 1);

		// The continue is needed: with no children, the cast below would give null and fail its
		// assert.
		if (!Signature.Parameter)
		{
			EXPECT_EQ(Function->Children, nullptr);
			EXPECT_EQ(Function->ParmsSize, 0);
			continue;
		}
		UIntProperty* Parameter = Cast<UIntProperty>(Function->Children);
		ASSERT_NE(Parameter, nullptr);
		EXPECT_EQ(Parameter->Next, nullptr) << "the only parameter";
		EXPECT_EQ(Parameter->GetName(), FString(Signature.Parameter));
		EXPECT_EQ(Parameter->GetOffset_ForInternal(), 0);
		// Computed flags are masked out first, so the constant has to list just the remaining
		// ones.
		EXPECT_EQ(Parameter->PropertyFlags & ~Parameter->GetComputedFlags(), 0x0010000000000080ull);
		// One int32 at offset 0 makes a block of 4 bytes.
		EXPECT_EQ(Function->ParmsSize, sizeof(int32));
		EXPECT_EQ(Function->NumParms, 1);
	}
}
