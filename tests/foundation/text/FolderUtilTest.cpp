#include "foundation/text/FolderUtil.h"

#include "foundation/file/CFileMgr.h"
#include "foundation/text/LuaFileLoad.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

namespace
{

class FolderUtilTest : public ::testing::Test
{
protected:
    void SetUp() override { TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir.Path()); }
    void TearDown() override { TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {}); }
    ScopedTempFolder dir;
};

} // namespace

TEST_F(FolderUtilTest, ListsFilesAndFolders)
{
    ASSERT_TRUE(dir.Write("skin/a.bmp", "a"));
    ASSERT_TRUE(dir.Write("skin/B.BMP", "b"));
    ASSERT_TRUE(dir.Write("skin/sub/c.txt", "c"));
    std::vector<std::string> all;
    ListFilesToVector(all, "skin\\", "*.*");
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"B.BMP", "a.bmp", "sub"}));
    std::list<std::string> bmps = {"kept"};
    ListFiles(bmps, "SKIN\\", "*.bmp");
    EXPECT_EQ(bmps.size(), 3u);
    std::list<std::string> none;
    ListFiles(none, "missing\\", "*.*");
    EXPECT_TRUE(none.empty());
}

TEST_F(FolderUtilTest, CreateDirectoriesMakesEveryLevel)
{
    EXPECT_FALSE(CreateDirectories(""));
    EXPECT_TRUE(CreateDirectories("one\\two\\three"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "one/two/three"));
    EXPECT_TRUE(CreateDirectories("ONE\\two\\four\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "one/two/four"));
    EXPECT_FALSE(CreateDirectories("..\\outside"));
}

TEST_F(FolderUtilTest, DeleteFolderTreeDoesNotFollowLinksOut)
{
    ScopedTempFolder outside;
    ASSERT_TRUE(outside.Write("precious.txt", "keep"));
    ASSERT_TRUE(dir.Write("AI_backup/x/y.lua", "y"));
    std::filesystem::create_directory_symlink(outside.Path(), dir / "AI_backup/link");
    DeleteFolderTree("ai_backup");
    EXPECT_FALSE(dir.Exists("AI_backup"));
    EXPECT_TRUE(outside.Exists("precious.txt"));
    DeleteFolderTree("..");
    DeleteFolderTree("");
    EXPECT_TRUE(std::filesystem::exists(dir.Path()));
}

TEST_F(FolderUtilTest, MakeUniqueFileNameTakesTheNextFreeNumber)
{
    ASSERT_TRUE(dir.Write("ScreenShot/shot.jpg", "0"));
    ASSERT_TRUE(dir.Write("ScreenShot/shot(1).jpg", "1"));
    std::string name;
    EXPECT_EQ(*MakeUniqueFileName(&name, "ScreenShot\\shot.jpg"), "ScreenShot\\shot(2).jpg");
    EXPECT_TRUE(dir.Exists("ScreenShot/shot(2).jpg"));
    EXPECT_EQ(*MakeUniqueFileName(&name, "new\\dir\\file.txt"), "new\\dir\\file.txt");
    EXPECT_TRUE(dir.Exists("new/dir/file.txt"));
    EXPECT_EQ(*MakeUniqueFileName(&name, "noext"), "noext");
    EXPECT_EQ(*MakeUniqueFileName(&name, "noext"), "noext(1)");
}

TEST_F(FolderUtilTest, LoadLuaFileFallsBackFromCompiledToSource)
{
    ASSERT_TRUE(dir.Write("lua files/test.lua", "x = 1"));
    lua_State* state = luaL_newstate();
    EXPECT_TRUE(LoadLuaFile(state, "Lua Files\\test.lub", true));
    EXPECT_FALSE(LoadLuaFile(state, "Lua Files\\test.lub", false));
    EXPECT_FALSE(LoadLuaFile(state, "Lua Files\\none.lub", true));
    // A precompiled chunk under a script's name is refused, never run unverified.
    std::string compiled;
    ASSERT_EQ(luaL_loadstring(state, "x = 1"), 0);
    lua_dump(
        state,
        [](lua_State*, const void* p, size_t n, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &compiled);
    lua_pop(state, 1);
    ASSERT_TRUE(dir.Write("lua files/binary.lub", compiled));
    EXPECT_FALSE(LoadLuaFile(state, "Lua Files\\binary.lub", false));
    lua_close(state);
}
