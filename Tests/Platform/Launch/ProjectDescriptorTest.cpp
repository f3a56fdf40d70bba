#include "ProjectDescriptor.h"
#include "Modules/ModuleManager.h"
#include "TimeGrowth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

using namespace std::string_literals;

namespace
{
	// Read gets this name only to put it in front of its messages; the expected texts below spell
	// it out again, so both must change together.
	const FString FileName(TEXT("Broken.uproject"));

	struct FReadErrorCase
	{
		const char* Label;
		std::string Text;
		std::string Expected;
	};

	void PrintTo(const FReadErrorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class ProjectDescriptorReadError : public testing::TestWithParam<FReadErrorCase>
	{
	};

	// The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
	// returns a value. If Read succeeds by mistake, the check fails and the reason is still
	// returned for comparison.
	std::string ReadFailure(const std::string& Text)
	{
		FProjectDescriptor Descriptor;
		FString FailReason;
		EXPECT_FALSE(Descriptor.Read(Text, FileName, FailReason));
		return FailReason.ToUtf8();
	}
}

TEST_P(ProjectDescriptorReadError, NamesTheFileTheLineAndWhatWasExpected)
{
	EXPECT_EQ(ReadFailure(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProjectDescriptorReadError,
	testing::Values(
		FReadErrorCase{"Empty", "", "Broken.uproject:1: the file is empty; expected a JSON object with the project's settings"},
		FReadErrorCase{"NotAnObject", "\n[\"Quillmoor\"]\n", "Broken.uproject:2: expected a JSON object with the project's settings, found [\"Quillmoor\"]"},
		FReadErrorCase{"ModulesNotAList", "{\n\t\"FileVersion\": 3,\n\t\"Modules\": { \"Name\": \"Quillmoor\" }\n}",
			"Broken.uproject:3: expected \"Modules\" to be a list of modules, found {\"Name\":\"Quillmoor\"}"},
		FReadErrorCase{"ModuleNotAnObject", "{\n\t\"Modules\": [\n\t\t\"Quillmoor\"\n\t]\n}",
			"Broken.uproject:3: expected a module, an object with a \"Name\", found \"Quillmoor\""},
		FReadErrorCase{"ModuleWithoutName", "{\n\t\"Modules\": [\n\t\t{ \"Name\": \"Quillmoor\" },\n\t\t{ \"Type\": \"Runtime\" }\n\t]\n}",
			"Broken.uproject:4: expected the module's \"Name\" as a text that is not empty"},
		// A number is read one byte past its end: here that byte is the line end, which must not count.
		FReadErrorCase{"NameNotText", "{\n\t\"Modules\": [\n\t\t{\n\t\t\t\"Name\": 7\n\t\t}\n\t]\n}",
			"Broken.uproject:4: expected the module's \"Name\" as a text that is not empty"},
		FReadErrorCase{"NameEmpty", "{ \"Modules\": [ { \"Name\": \"\" } ] }", "Broken.uproject:1: expected the module's \"Name\" as a text that is not empty"},
		FReadErrorCase{"TypeNotText", "{\n\t\"Modules\": [\n\t\t{\n\t\t\t\"Name\": \"Quillmoor\",\n\t\t\t\"Type\": true\n\t\t}\n\t]\n}",
			"Broken.uproject:5: expected the module's \"Type\" as a text, found true"},
		FReadErrorCase{"UnknownLoadingPhase", "{\n\t\"Modules\": [\n\t\t{\n\t\t\t\"Name\": \"Quillmoor\",\n\t\t\t\"LoadingPhase\": \"Eventually\"\n\t\t}\n\t]\n}",
			"Broken.uproject:5: expected \"LoadingPhase\" to be one of EarliestPossible, PostConfigInit, PreDefault, Default, PostDefault, "
			"PostEngineInit, found \"Eventually\""},
		FReadErrorCase{"LoadingPhaseNotText", "{ \"Modules\": [ { \"Name\": \"Quillmoor\",\n\"LoadingPhase\": 3 } ] }",
			"Broken.uproject:2: expected \"LoadingPhase\" to be one of EarliestPossible, PostConfigInit, PreDefault, Default, PostDefault, "
			"PostEngineInit, found 3"},
		FReadErrorCase{"NumberTooLargeForADouble", "{\n\t\"FileVersion\": 1e400\n}", "Broken.uproject:2: not valid JSON: number overflow parsing '1e400'"},
		// Each level of nesting costs the reader memory and time, and no project needs many.
		FReadErrorCase{"NestedAsDeeplyAsAllowed", std::string(64, '[') + std::string(64, ']'),
			"Broken.uproject:1: expected a JSON object with the project's settings, found " + std::string(57, '[') + "..."},
		FReadErrorCase{"NestedTooDeeply", "{ \"Modules\":\n" + std::string(63, '[') + "\n" + std::string(10000000, '['),
			"Broken.uproject:3: expected lists and objects nested at most 64 deep"},
		// Text after a NUL would be lost to any reader that takes the text as a C string.
		FReadErrorCase{"NulAfterTheObject", "{ \"Modules\": [] }\n\0garbage"s,
			"Broken.uproject:2: expected no control character but tab, CR and LF, found U+0000"},
		FReadErrorCase{"NulInAModuleName", "{ \"Modules\": [\n\t{ \"Name\": \"Quillmoor\\u0000Evil\" }\n] }",
			"Broken.uproject:2: expected no control character but tab, CR and LF, found U+0000"},
		FReadErrorCase{"EscapeInAKey", "{\n\t\"Modules\\u001B\": []\n}", "Broken.uproject:2: expected no control character but tab, CR and LF, found U+001B"},
		FReadErrorCase{"NotUtf8", "{ \"Modules\": [ { \"Name\": \"Quill\xE9moor\" } ] }",
			"Broken.uproject:1: expected UTF-8 text, found a character cut short after the byte 0xE9"}),
	[](const testing::TestParamInfo<FReadErrorCase>& Info) { return std::string(Info.param.Label); });

TEST(ProjectDescriptor, InvalidJsonNamesTheLineOfTheParseError)
{
	EXPECT_EQ(ReadFailure("{\n\t\"Modules\": [\n\t\t{ \"Name\": \"Quillmoor\", }\n\t]\n}"),
		"Broken.uproject:3: not valid JSON: syntax error while parsing object key - unexpected '}'; expected string literal");
	EXPECT_EQ(ReadFailure("{\n\t\"Modules\": [\n"),
		"Broken.uproject:3: not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal");
}

TEST(ProjectDescriptor, ReadsTheModulesWithTheirTypeAndLoadingPhase)
{
	// "EngineAssociation" and "Plugins" are here to show that keys beside the modules do not make
	// the read fail.
	const std::string Text = R"({
		"FileVersion": 3,
		"EngineAssociation": "4.17",
		"Modules": [
			{ "Name": "Quillmoor", "Type": "Runtime", "LoadingPhase": "Default" },
			{ "Name": "QuillmoorTools", "Type": "Editor", "LoadingPhase": "postengineinit" },
			{ "Name": "QuillmoorBare" }
		],
		"Plugins": [ { "Name": "OculusVR", "Enabled": true } ]
	})";
	FProjectDescriptor Descriptor;
	FString FailReason;
	ASSERT_TRUE(Descriptor.Read(Text, FileName, FailReason)) << FailReason.ToUtf8();

	ASSERT_EQ(Descriptor.Modules.Num(), 3);
	EXPECT_EQ(Descriptor.Modules[0].Name, FName(TEXT("Quillmoor")));
	EXPECT_EQ(Descriptor.Modules[0].Type.ToUtf8(), "Runtime");
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::Default);
	EXPECT_EQ(Descriptor.Modules[1].Name, FName(TEXT("QuillmoorTools")));
	// The text has "postengineinit" in small letters, so phase names match in any case.
	EXPECT_EQ(Descriptor.Modules[1].LoadingPhase, ELoadingPhase::PostEngineInit);
	// Both optional fields are missing from the third module: the type stays empty and the phase
	// falls back to Default.
	EXPECT_EQ(Descriptor.Modules[2].Type.ToUtf8(), "");
	EXPECT_EQ(Descriptor.Modules[2].LoadingPhase, ELoadingPhase::Default);
}

// A reader that counted lines from the start of the text for each value took 130 times as long for 16
// times the modules.
TEST(ProjectDescriptor, ReadingTakesTimeInProportionToTheModules)
{
	const auto Project = [](int32 NumModules)
	{
		std::string Text = "{\n\t\"Modules\": [\n";
		for (int32 Index = 0; Index < NumModules; ++Index)
		{
			Text += "\t\t{ \"Name\": \"Module" + std::to_string(Index) + "\", \"Type\": \"Runtime\", \"LoadingPhase\": \"Default\" },\n";
		}
		return Text + "\t\t{ \"Name\": \"Quillmoor\" }\n\t]\n}\n";
	};
	const auto Read = [](const std::string& Text)
	{
		FProjectDescriptor Descriptor;
		FString FailReason;
		EXPECT_TRUE(Descriptor.Read(Text, FileName, FailReason)) << FailReason.ToUtf8();
	};
	const std::string Small = Project(1000);
	const std::string Large = Project(16000);

	EXPECT_LT(TimeGrowth([&] { Read(Small); }, [&] { Read(Large); }), 40.0);
}

// The reader keeps only what it reads of a document; the settings around the modules do not hide them.
TEST(ProjectDescriptor, FindsTheModulesAmongManyOtherSettings)
{
	std::string Others;
	for (int32 Index = 0; Index < 200; ++Index)
	{
		Others += "\"Setting" + std::to_string(Index) + "\": [" + std::to_string(Index) + "], ";
	}
	const std::string Text = "{ " + Others + "\"Modules\": [ { " + Others + "\"Name\": \"Quillmoor\", " + Others +
		"\"LoadingPhase\": \"PreDefault\" }, { \"Name\": \"Other\" } ], " + Others + "\"Plugins\": [] }";
	FProjectDescriptor Descriptor;
	FString FailReason;
	ASSERT_TRUE(Descriptor.Read(Text, FileName, FailReason)) << FailReason.ToUtf8();

	ASSERT_EQ(Descriptor.Modules.Num(), 2);
	EXPECT_EQ(Descriptor.Modules[0].Name, FName(TEXT("Quillmoor")));
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::PreDefault);
	EXPECT_EQ(Descriptor.Modules[1].Name, FName(TEXT("Other")));
}

TEST(ProjectDescriptor, AProjectWithoutModulesIsValid)
{
	FProjectDescriptor Descriptor;
	FString FailReason;
	EXPECT_TRUE(Descriptor.Read("{ \"FileVersion\": 3 }", FileName, FailReason));
	EXPECT_TRUE(Descriptor.Modules.IsEmpty());
}

TEST(ProjectDescriptor, AFailedReadKeepsTheModulesItHad)
{
	FProjectDescriptor Descriptor;
	FString FailReason;
	ASSERT_TRUE(Descriptor.Read("{ \"Modules\": [ { \"Name\": \"Quillmoor\" } ] }", FileName, FailReason));
	// The first entry is valid and only the second is wrong. A reader that filled Modules while it
	// went along would leave "Other" behind, so the new list may replace the old one only after
	// the whole text has passed.
	EXPECT_FALSE(Descriptor.Read("{ \"Modules\": [ { \"Name\": \"Other\" }, 5 ] }", FileName, FailReason));
	ASSERT_EQ(Descriptor.Modules.Num(), 1);
	EXPECT_EQ(Descriptor.Modules[0].Name, FName(TEXT("Quillmoor")));
}

namespace
{
	// A fresh folder per test for project files that are missing, folders or unreadable.
	class ProjectDescriptorFile : public testing::Test
	{
	protected:
		void SetUp() override
		{
			std::string Template = (std::filesystem::temp_directory_path() / "ProjectDescriptorTest-XXXXXX").string();
			// mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
			// Template holds the real folder name only after the call.
			ASSERT_NE(mkdtemp(Template.data()), nullptr);
			Folder = Template;
		}

		// This also removes the file without read permission, since deleting a file depends on the
		// rights of its folder.
		void TearDown() override { std::filesystem::remove_all(Folder); }

		FString Write(const char* Name, const std::string& Text) const
		{
			// The stream is a temporary that is closed at the end of this statement, so the text
			// is on disk before the path is handed to Load.
			std::ofstream(Folder / Name, std::ios::binary) << Text;
			return PathOf(Name);
		}

		FString PathOf(const char* Name) const { return FString((Folder / Name).string().c_str()); }

		std::string LoadFailure(const FString& Path) const
		{
			FProjectDescriptor Descriptor;
			FString FailReason;
			EXPECT_FALSE(Descriptor.Load(Path, FailReason));
			return FailReason.ToUtf8();
		}

		std::filesystem::path Folder;
	};
}

TEST_F(ProjectDescriptorFile, LoadsAProjectFile)
{
	const FString Path = Write("Quillmoor.uproject", "{ \"Modules\": [ { \"Name\": \"Quillmoor\", \"LoadingPhase\": \"PreDefault\" } ] }");
	FProjectDescriptor Descriptor;
	FString FailReason;
	ASSERT_TRUE(Descriptor.Load(Path, FailReason)) << FailReason.ToUtf8();
	ASSERT_EQ(Descriptor.Modules.Num(), 1);
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::PreDefault);
}

TEST_F(ProjectDescriptorFile, AMissingFileIsNamed)
{
	EXPECT_EQ(LoadFailure(PathOf("Missing.uproject")), PathOf("Missing.uproject").ToUtf8() + ": no such file; expected a project file");
}

TEST_F(ProjectDescriptorFile, AFolderIsNotAProjectFile)
{
	// The folder carries a project file's name, so the extension alone cannot tell the two apart.
	std::filesystem::create_directory(Folder / "Quillmoor.uproject");
	EXPECT_EQ(LoadFailure(PathOf("Quillmoor.uproject")), PathOf("Quillmoor.uproject").ToUtf8() + ": is a folder; expected a project file");
}

TEST_F(ProjectDescriptorFile, AFileWithoutReadPermissionIsNamed)
{
	const FString Path = Write("Quillmoor.uproject", "{}");
	std::filesystem::permissions(Folder / "Quillmoor.uproject", std::filesystem::perms::none);
	// Some users, such as root, can open the file in spite of its permissions. Trying it shows
	// this directly, and the test is then skipped because the failure cannot be produced.
	if (std::ifstream(Folder / "Quillmoor.uproject").is_open())
	{
		GTEST_SKIP() << "this user reads files without read permission";
	}
	EXPECT_EQ(LoadFailure(Path), Path.ToUtf8() + ": the project file cannot be read");
}

namespace
{
	IModuleInterface* MakeTestModule()
	{
		// Registration passes on only the address of this function, so the allocation happens when
		// a module is loaded. The test with failing allocations depends on that.
		return new FDefaultModuleImpl();
	}

	// Modules of this test only, so that loading them leaves the game module's load alone.
	class ProjectDescriptorModules : public testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			// Runs once for the suite because the registrations live in the shared manager, not in
			// the fixture.
			for (const TCHAR* Name : {TEXT("LaunchTestEarly"), TEXT("LaunchTestLate"), TEXT("LaunchTestUninitialized")})
			{
				FModuleManager::Get().RegisterStaticallyLinkedModule(FName(Name), FInitializeStaticallyLinkedModule::CreateStatic(&MakeTestModule));
			}
		}

		static FModuleDescriptor Module(const TCHAR* Name, ELoadingPhase::Type Phase = ELoadingPhase::Default)
		{
			FModuleDescriptor Descriptor;
			Descriptor.Name = FName(Name);
			Descriptor.LoadingPhase = Phase;
			return Descriptor;
		}
	};
}

TEST_F(ProjectDescriptorModules, LoadsModulesInLoadingPhaseOrder)
{
	FProjectDescriptor Descriptor;
	// The late module is listed first, so loading in list order would fail the test.
	Descriptor.Modules = {Module(TEXT("LaunchTestLate"), ELoadingPhase::PostEngineInit), Module(TEXT("LaunchTestEarly"), ELoadingPhase::EarliestPossible)};
	FString FailReason;
	ASSERT_TRUE(Descriptor.LoadModules(FailReason)) << FailReason.ToUtf8();

	// The orders are compared with each other and not with fixed numbers, as other modules may
	// have been loaded in this process before.
	const int32 EarlyOrder = FModuleManager::Get().GetLoadOrder(FName(TEXT("LaunchTestEarly")));
	EXPECT_GT(EarlyOrder, 0);
	EXPECT_GT(FModuleManager::Get().GetLoadOrder(FName(TEXT("LaunchTestLate"))), EarlyOrder);
}

TEST_F(ProjectDescriptorModules, AModuleThatNoRegistrationProvidesIsNotFound)
{
	FProjectDescriptor Descriptor;
	Descriptor.Modules = {Module(TEXT("Spellbook"))};
	FString FailReason;
	EXPECT_FALSE(Descriptor.LoadModules(FailReason));
	EXPECT_EQ(FailReason.ToUtf8(), "The game module 'Spellbook' could not be found. Please ensure that this module exists and that it is compiled.");
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Spellbook"))));
}

TEST_F(ProjectDescriptorModules, AModuleWhoseObjectCannotBeAllocatedFailsToInitialize)
{
	FProjectDescriptor Descriptor;
	Descriptor.Modules = {Module(TEXT("LaunchTestUninitialized"))};
	FString FailReason;
	// The switch covers LoadModules alone. It has to be off again before the expectations, which
	// build strings, and the result is kept in a local so that nothing can leave the test while it
	// is on.
	FMemory::SetFailAllocations(true);
	const bool bLoaded = Descriptor.LoadModules(FailReason);
	FMemory::SetFailAllocations(false);

	EXPECT_FALSE(bLoaded);
	EXPECT_EQ(FailReason.ToUtf8(), "The game module 'LaunchTestUninitialized' could not be successfully initialized after it was loaded.");
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("LaunchTestUninitialized"))));
}

TEST_F(ProjectDescriptorModules, StopsAtTheFirstModuleThatFails)
{
	FProjectDescriptor Descriptor;
	// Both modules have the same phase, so the list order decides and the unknown one comes first.
	// The second is registered and could load, so finding it unloaded shows that the loop stopped.
	// This holds only while no other test loads it successfully.
	Descriptor.Modules = {Module(TEXT("Spellbook"), ELoadingPhase::PreDefault), Module(TEXT("LaunchTestUninitialized"), ELoadingPhase::PreDefault)};
	FString FailReason;
	EXPECT_FALSE(Descriptor.LoadModules(FailReason));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("LaunchTestUninitialized"))));
}
