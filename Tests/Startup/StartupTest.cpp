// A program of its own: it must see the engine's state as static initialisation left it, before
// anything starts the engine, and it never loads the game module.
#include "CoreUObject.h"
#include "Misc/StartupTrace.h"
#include "Modules/ModuleManager.h"
#include "Spell.h"
#include "WizardPawn.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// The whole step has to equal the prefix plus one of these names, so "Name CastSpell" matches
	// while "Name CastSpellExtra" does not.
	bool IsModuleEventName(const FString& Step)
	{
		for (const TCHAR* Name : {TEXT("CastSpell"), TEXT("DeactivateSpell"), TEXT("GrabLeftPressed"), TEXT("GrabLeftReleased"), TEXT("GrabRightPressed"),
				 TEXT("GrabRightReleased")})
		{
			if (Step == FString(TEXT("Name ")) + Name)
			{
				return true;
			}
		}
		return false;
	}

	// The registration steps, without the engine's own bookkeeping: names other than the event names,
	// and what the package loader is told.
	std::vector<std::string> RegistrationSteps()
	{
		std::vector<std::string> Steps;
		for (const FString& Step : FStartupTrace::Get())
		{
			// A name step survives only if it is an event name: "Name CastSpell" is kept and "Name
			// Spell" is dropped. Steps starting with "Loader " are always dropped, and everything
			// else passes through in trace order.
			const bool bBookkeeping = (Step.StartsWith(FString(TEXT("Name "))) && !IsModuleEventName(Step)) || Step.StartsWith(FString(TEXT("Loader ")));
			if (!bBookkeeping)
			{
				Steps.push_back(Step.ToUtf8());
			}
		}
		return Steps;
	}

	// Searches the unfiltered trace for a whole step, which is how loader notices can be checked
	// even though RegistrationSteps removes them. It says nothing about where the step occurred.
	bool TraceContains(const TCHAR* Step)
	{
		return FStartupTrace::Get().Contains(FString(Step));
	}
}

TEST(Startup, StaticInitialisationRegistersTheModuleThenQueuesTypesInOrder)
{
	// The order matters here: the module comes first, and each class's event names precede its two
	// deferred registrations, with the enumeration queued between the two classes.
	const std::vector<std::string> Expected = {
		"RegisterStaticallyLinkedModule Quillmoor",
		"Name CastSpell",
		"Name DeactivateSpell",
		"UClassCompiledInDefer ASpell",
		"UObjectCompiledInDefer ASpell",
		"UObjectCompiledInDeferEnum EHandIndex",
		"Name GrabLeftPressed",
		"Name GrabLeftReleased",
		"Name GrabRightPressed",
		"Name GrabRightReleased",
		"UClassCompiledInDefer AWizardPawn",
		"UObjectCompiledInDefer AWizardPawn",
	};
	const std::vector<std::string> Steps = RegistrationSteps();
	// Stops the test if fewer than twelve steps were recorded, because the next line forms an
	// iterator twelve places past the beginning.
	ASSERT_GE(Steps.size(), Expected.size());
	// Only the leading steps are compared, so anything appended later, for instance by the other
	// test starting the object system, does not affect the result.
	EXPECT_EQ(std::vector<std::string>(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(Expected.size())), Expected);

	EXPECT_TRUE(TraceContains(TEXT("Loader Class /Script/Quillmoor.Spell")));
	EXPECT_TRUE(TraceContains(TEXT("Loader ClassDefaultObject /Script/Quillmoor.Default__Spell")));
	EXPECT_TRUE(TraceContains(TEXT("Loader Class /Script/Quillmoor.WizardPawn")));
	EXPECT_TRUE(TraceContains(TEXT("Loader ClassDefaultObject /Script/Quillmoor.Default__WizardPawn")));
	EXPECT_TRUE(TraceContains(TEXT("Loader Enum /Script/Quillmoor.EHandIndex")));
	// Being statically linked means only that the module is registered by name; the other test
	// checks that it is still not loaded.
	EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName(TEXT("Quillmoor"))));
}

TEST(Startup, TheObjectSystemRegistersAndBuildsBothClassesWithoutTheModuleObject)
{
	UObjectBaseInit();
	const std::vector<std::string> AfterStart = RegistrationSteps();
	const auto Start = std::find(AfterStart.begin(), AfterStart.end(), "UObjectBaseInit");
	// Both assertions protect the reads at Start + 1 and Start + 2: the marker must exist, and at
	// least three steps, itself included, must remain from it to the end.
	ASSERT_NE(Start, AfterStart.end());
	ASSERT_GE(AfterStart.end() - Start, 3);
	EXPECT_EQ(*(Start + 1), "RegisterClass Spell");
	EXPECT_EQ(*(Start + 2), "RegisterClass WizardPawn");
	// Registration order also shows in the object identifiers: the class registered first holds
	// the lower one.
	EXPECT_LT(ASpell::StaticClass()->GetUniqueID(), AWizardPawn::StaticClass()->GetUniqueID());
	// At this point the class is registered but not yet built. The same flag is expected to be set
	// once ProcessNewlyLoadedUObjects has run.
	EXPECT_FALSE(ASpell::StaticClass()->HasAnyClassFlags(CLASS_Constructed));

	ProcessNewlyLoadedUObjects();

	for (UClass* Class : {ASpell::StaticClass(), AWizardPawn::StaticClass()})
	{
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_HasInstancedReference | CLASS_Constructed)) << Class->GetName().ToUtf8();
		// Passing false asks for the existing default object without creating one, so a non-null
		// result shows that processing had already made it.
		EXPECT_NE(Class->GetDefaultObject(false), nullptr);
	}
	// The inner lookup finds the package, which has no outer, and the outer lookup then searches
	// for the enumeration directly inside it.
	EXPECT_NE(StaticFindObjectFast(UEnum::StaticClass(), StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Quillmoor"))),
				  FName(TEXT("EHandIndex"))),
		nullptr);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Quillmoor"))));

	// The enumeration's package construction comes before the classes are built, the spell's first.
	const std::vector<std::string> Steps = RegistrationSteps();
	// Gives the index of the first step equal to the text, or Steps.size() when there is none. For
	// "ConstructClass" that is the earliest class construction, so the comparison below covers
	// both classes.
	const auto Position = [&](const char* Step) { return std::find(Steps.begin(), Steps.end(), Step) - Steps.begin(); };
	EXPECT_LT(Position("ProcessNewlyLoadedUObjects"), Position("CompleteRegistration Spell"));
	EXPECT_LT(Position("CompleteRegistration WizardPawn"), Position("ConstructClass"));
	EXPECT_LT(Position("CreateDefaultObject Default__Spell"), Position("CreateDefaultObject Default__WizardPawn"));
	StaticExit();
}
