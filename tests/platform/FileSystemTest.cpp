#include "platform/fs/FileSystem.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileFind.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::FileSystem;

namespace
{

class FileSystemTest : public ::testing::Test
{
protected:
    platform::Path::Options Here() const { return {dir.Path(), false}; }
    TempFolder dir;
};

} // namespace

TEST_F(FileSystemTest, ExistsTakesWildcardsAndLetterCase)
{
    dir.Write("Data/Map.rsw");
    EXPECT_TRUE(FileSystem::Exists("data\\MAP.RSW", Here()));
    EXPECT_TRUE(FileSystem::Exists("data\\*.rsw", Here()));
    EXPECT_TRUE(FileSystem::Exists("DATA", Here()));
    EXPECT_FALSE(FileSystem::Exists("data\\*.gat", Here()));
    EXPECT_FALSE(FileSystem::Exists("data\\map.gat", Here()));
    EXPECT_TRUE(FileSystem::IsDirectory("data", Here()));
    EXPECT_EQ(FileSystem::FileSize("data\\map.rsw", Here()), 1);
    EXPECT_EQ(FileSystem::FileSize("data", Here()), -1);
}

TEST_F(FileSystemTest, MakesAndRemovesFoldersAndFiles)
{
    EXPECT_TRUE(FileSystem::MakeDirectory("ScreenShot", Here()));
    EXPECT_FALSE(FileSystem::MakeDirectory("screenshot", Here())); // exists already
    EXPECT_FALSE(FileSystem::MakeDirectory("No\\Parent", Here()));

    platform::DiskFile file;
    ASSERT_TRUE(file.Open("SCREENSHOT\\shot.jpg", platform::DiskFile::kWrite,
                          platform::DiskFile::Disposition::CreateAlways, Here()));
    file.Close();
    EXPECT_TRUE(FileSystem::Exists("screenshot\\SHOT.JPG", Here()));
    EXPECT_FALSE(FileSystem::RemoveDirectory("ScreenShot", Here())); // not empty
    EXPECT_FALSE(FileSystem::RemoveFile("ScreenShot", Here()));      // a folder

    EXPECT_TRUE(FileSystem::SetReadOnly("screenshot\\shot.jpg", true, Here()));
    const auto listed = platform::FileFind::List("screenshot\\shot.jpg", Here());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].readOnly);
    EXPECT_FALSE(FileSystem::RemoveFile("screenshot\\shot.jpg", Here()));
    EXPECT_TRUE(FileSystem::SetReadOnly("screenshot\\shot.jpg", false, Here()));
    EXPECT_TRUE(FileSystem::RemoveFile("screenshot\\shot.jpg", Here()));
    EXPECT_FALSE(FileSystem::Exists("screenshot\\shot.jpg", Here()));
    EXPECT_TRUE(FileSystem::RemoveDirectory("SCREENSHOT", Here()));
    EXPECT_FALSE(FileSystem::Exists("ScreenShot", Here()));
}

TEST_F(FileSystemTest, RenameNeverReplacesAndMayChangeLetterCase)
{
    dir.Write("a.txt", "first");
    dir.Write("b.txt", "second");
    EXPECT_FALSE(FileSystem::Rename("a.txt", "B.TXT", Here()));
    EXPECT_FALSE(FileSystem::Rename("missing.txt", "c.txt", Here()));
    EXPECT_FALSE(FileSystem::Rename("a.txt", "..\\escaped.txt", Here()));
    EXPECT_TRUE(FileSystem::Rename("A.TXT", "c.txt", Here()));
    EXPECT_FALSE(FileSystem::Exists("a.txt", Here()));
    EXPECT_EQ(FileSystem::FileSize("c.txt", Here()), 5);
    EXPECT_TRUE(FileSystem::Rename("c.txt", "C.TXT", Here()));
    EXPECT_TRUE(std::filesystem::exists(dir / "C.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "c.txt"));
}

// The launcher's update is moved over it in one step; a move that cannot happen leaves
// the old file where it was.
TEST_F(FileSystemTest, ReplaceFileMovesOverTheTargetOrLeavesIt)
{
    dir.Write("launcher", "old");
    dir.Write("launcher.update", "new");
    ASSERT_TRUE(FileSystem::SetReadOnly("launcher", true, Here()));
    EXPECT_TRUE(FileSystem::ReplaceFile("launcher.update", "launcher", Here()));
    EXPECT_EQ(FileSystem::FileSize("launcher", Here()), 3);
    EXPECT_FALSE(FileSystem::Exists("launcher.update", Here()));

    EXPECT_FALSE(FileSystem::ReplaceFile("launcher.update", "launcher", Here())); // nothing to move
    std::filesystem::create_directory(dir / "folder.update");
    EXPECT_FALSE(FileSystem::ReplaceFile("folder.update", "launcher", Here()));
    dir.Write("other", "x");
    std::filesystem::create_directory(dir / "target");
    EXPECT_FALSE(FileSystem::ReplaceFile("other", "target", Here()));
    EXPECT_EQ(FileSystem::FileSize("launcher", Here()), 3);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "target"));
}

TEST_F(FileSystemTest, DeleteTreeRemovesLinksWithoutFollowingThem)
{
    TempFolder outside;
    outside.Write("keep/precious.txt");
    dir.Write("Cache/x/y.bin");
    std::filesystem::create_directory_symlink(outside / "keep", dir / "Cache/x/link");
    dir.Write("Cache/readonly.bin");
    ASSERT_TRUE(FileSystem::SetReadOnly("Cache\\readonly.bin", true, Here()));

    EXPECT_TRUE(FileSystem::DeleteTree("cache", Here()));
    EXPECT_FALSE(std::filesystem::exists(dir / "Cache"));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep/precious.txt"));

    EXPECT_FALSE(FileSystem::DeleteTree("", Here()));
    EXPECT_FALSE(FileSystem::DeleteTree(".", Here()));
    EXPECT_FALSE(FileSystem::DeleteTree("..", Here()));
    EXPECT_TRUE(std::filesystem::exists(dir.Path()));
}
