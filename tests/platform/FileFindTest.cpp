#include "platform/fs/FileFind.h"

#include "platform/text/CodePage.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::FileFind;

namespace
{

std::vector<std::string> FileFindNames(const std::string& pattern, const std::string& base)
{
    std::vector<std::string> names;
    FileFind find;
    for (bool more = find.First(pattern, {base, false}); more; more = find.Next())
        names.push_back(find.Name());
    return names;
}

} // namespace

TEST(FileFindTest, ListsMatchesInTheAnsiPageAndSkipsNamesItCannotHold)
{
    TempFolder dir;
    dir.Write("Save/b.txt", "12345");
    dir.Write("Save/A.TXT");
    dir.Write("Save/readme");
    dir.Write("Save/저장.txt");
    dir.Write("Save/ไทย.txt");                        // Thai: no such characters in 949
    dir.Write(std::string("Save/") + "\xFF\xFE.txt"); // not UTF-8 at all
    std::filesystem::create_directories(dir / "Save/Sub.d");

    std::string hangul = platform::CodePage::FromUtf8("저장.txt", 949);
    EXPECT_EQ(FileFindNames("save\\*.txt", dir.Path()), (std::vector<std::string>{"A.TXT", "b.txt", hangul}));
    EXPECT_EQ(FileFindNames("SAVE\\*.*", dir.Path()),
              (std::vector<std::string>{"A.TXT", "Sub.d", "b.txt", "readme", hangul}));
    EXPECT_EQ(FileFindNames("Save\\*.", dir.Path()), (std::vector<std::string>{"readme"}));
    EXPECT_EQ(FileFindNames("Save\\B.TXT ", dir.Path()), (std::vector<std::string>{"b.txt"}));

    FileFind find;
    ASSERT_TRUE(find.First("Save\\sub*", {dir.Path(), false}));
    EXPECT_TRUE(find.IsDirectory());
    ASSERT_TRUE(find.First("Save\\b.*", {dir.Path(), false}));
    EXPECT_FALSE(find.IsDirectory());
    EXPECT_EQ(find.Size(), 5u);
    EXPECT_FALSE(find.Next());
}

TEST(FileFindTest, NothingForAMissingFolderOrAFolderOutsideTheBase)
{
    TempFolder dir;
    dir.Write("x.txt");
    FileFind find;
    EXPECT_FALSE(find.First("Nowhere\\*.*", {dir.Path(), false}));
    EXPECT_FALSE(find.First("..\\*.*", {dir.Path(), false}));
    EXPECT_EQ(find.Name(), "");
    EXPECT_FALSE(find.Next());
}
