#include "TempFiles.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
	namespace fs = std::filesystem;

	// Root/Game/Link leads to Root/Elsewhere/Folder, so Game/Link/.. is Root/Elsewhere to the system.
	class PathsOnDisk : public testing::Test
	{
	protected:
		void SetUp() override
		{
			fs::create_directories(Root / "Game" / "Folder");
			fs::create_directories(Root / "Elsewhere" / "Folder");
			fs::create_directory_symlink(Root / "Elsewhere" / "Folder", Root / "Game" / "Link");
			Write(Root / "Game" / "s.session", "in Game");
			Write(Root / "Elsewhere" / "s.session", "in Elsewhere");
		}

		void TearDown() override { fs::remove_all(Root); }

		static void Write(const fs::path& Path, const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

		static std::string Load(const fs::path& Path)
		{
			std::string Bytes;
			FString Error;
			EXPECT_EQ(FFileHelper::LoadFileToArray(Bytes, *FString(Path.string().c_str()), Error), FFileHelper::ELoadResult::Success) << Path;
			return Bytes;
		}

		static std::string Full(const fs::path& Base, const std::string& Path)
		{
			return FPaths::ConvertRelativePathToFull(FString(Base.string().c_str()), FString(Path.c_str())).ToUtf8();
		}

		const fs::path Root = UniqueTempPath("PathsTest");
	};
}

TEST_F(PathsOnDisk, OpensWhatTheSystemOpensAfterASymbolicLink)
{
	EXPECT_EQ(Load(Root / "Game" / "Link" / ".." / "s.session"), "in Elsewhere");
	EXPECT_EQ(Load(Root / "Game" / "Folder" / ".." / "s.session"), "in Game");
}

TEST_F(PathsOnDisk, ShortensOnlyWhereAFolderIsNoSymbolicLink)
{
	const fs::path Game = Root / "Game";
	EXPECT_EQ(Full(Game, "Folder/../s.session"), (Game / "s.session").string());
	EXPECT_EQ(Full(Game, "./Folder/./s.session"), (Game / "Folder" / "s.session").string());
	EXPECT_EQ(Full(Game, "Link/../s.session"), (Game / "Link" / ".." / "s.session").string());
	// The system finds nothing below a missing folder or a file, so neither hides what follows.
	EXPECT_EQ(Full(Game, "Missing/../s.session"), (Game / "Missing" / ".." / "s.session").string());
	EXPECT_EQ(Full(Game, "s.session/../s.session"), (Game / "s.session" / ".." / "s.session").string());
}

TEST_F(PathsOnDisk, MatchesLetterCaseOnlyWhereTheExactPathIsMissing)
{
	EXPECT_EQ(Load(Root / "GAME" / "S.Session"), "in Game");
	Write(Root / "Game" / "S.session", "in Game, capital");
	EXPECT_EQ(Load(Root / "Game" / "s.session"), "in Game");
	EXPECT_EQ(Load(Root / "Game" / "S.session"), "in Game, capital");
}
