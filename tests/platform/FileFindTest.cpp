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
    for (const FileFind::Entry& entry : FileFind::List(pattern, {base, false}))
        names.push_back(entry.name);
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

    const auto folders = FileFind::List("Save\\sub*", {dir.Path(), false});
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].directory);
    const auto files = FileFind::List("Save\\b.*", {dir.Path(), false});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_FALSE(files[0].directory);
    EXPECT_EQ(files[0].size, 5u);
}

TEST(FileFindTest, NothingForAMissingFolderOrAFolderOutsideTheBase)
{
    TempFolder dir;
    dir.Write("x.txt");
    EXPECT_TRUE(FileFind::List("Nowhere\\*.*", {dir.Path(), false}).empty());
    EXPECT_TRUE(FileFind::List("..\\*.*", {dir.Path(), false}).empty());
}
