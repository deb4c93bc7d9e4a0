#include "platform/fs/StdioFile.h"

#include "platform/fs/FileSystem.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

using platform::StdioFile;

TEST(StdioFileTest, OpensProgramNamesWithFopenModes)
{
    TempFolder dir;
    dir.Write("SaveData/UserKeys.lua", "return 1\r\n");
    platform::Path::Options here{dir.Path(), false};

    std::FILE* in = StdioFile::Open("savedata\\USERKEYS.LUA", "rt", here);
    ASSERT_NE(in, nullptr);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_STREQ(line, "return 1\r\n"); // bytes as stored
    std::fclose(in);

    std::FILE* out = StdioFile::Open("SaveData\\New.lua", "wb", here);
    ASSERT_NE(out, nullptr);
    std::fputs("x = 2\n", out);
    std::fclose(out);
    EXPECT_EQ(platform::FileSystem::FileSize("savedata\\new.lua", here), 6);

    std::FILE* append = StdioFile::Open("SAVEDATA\\new.lua", "a+", here);
    ASSERT_NE(append, nullptr);
    std::fputs("y", append);
    std::fclose(append);
    EXPECT_EQ(platform::FileSystem::FileSize("savedata\\new.lua", here), 7);
}

TEST(StdioFileTest, RefusesBadModesAndNamesOutsideTheBase)
{
    TempFolder dir;
    dir.Write("a.txt");
    platform::Path::Options here{dir.Path(), false};
    const char* badModes[] = {"", "x", "rr", "r++", "rbt", "w,ccs=UTF-8", "rq"};
    for (const char* mode : badModes)
        EXPECT_EQ(StdioFile::Open("a.txt", mode, here), nullptr) << mode;
    EXPECT_EQ(StdioFile::Open("a.txt", nullptr, here), nullptr);
    EXPECT_EQ(StdioFile::Open("..\\a.txt", "r", here), nullptr);
    EXPECT_EQ(StdioFile::Open("missing.txt", "r", here), nullptr);
}
