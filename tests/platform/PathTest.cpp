#include "platform/fs/Path.h"

#include "platform/text/CodePage.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/CodePageAccess.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using platform::Path;

namespace
{

class PathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.Write("Data/Table/X.txt");
        dir.Write("data.dpk");
        dir.Write("유저인터페이스/Btn.bmp");
    }

    std::string Host(std::string_view name) { return Path::ToHost(name, dir.Path()); }

    TempFolder dir;
};

} // namespace

TEST_F(PathTest, ResolvesEachComponentWithoutLetterCaseAndDropsTrailingBlanksAndDots)
{
    struct Case
    {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"Data\\TABLE\\x.txt", "Data/Table/X.txt"},
        {"data/table/X.TXT", "Data/Table/X.txt"},
        {"data.dpk ", "data.dpk"},
        {"DATA.DPK. .", "data.dpk"},
        {".\\Data\\\\Table/./x.txt", "Data/Table/X.txt"},
        {"Data\\Table\\..\\..\\data.dpk", "data.dpk"},
        {platform::AcpLiteral("유저인터페이스\\") + "BTN.bmp", "유저인터페이스/Btn.bmp"},
        // Names not on the disk keep their spelling, below the part that was found.
        {"DATA\\New File.txt", "Data/New File.txt"},
        {"Missing\\Sub\\f.txt", "Missing/Sub/f.txt"},
        {"Data\\", "Data"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Host(c.name), dir / c.expected);
    }
    EXPECT_EQ(Host(""), dir.Path());
}

TEST_F(PathTest, RefusesNamesThatLeaveTheBase)
{
    const std::string refused[] = {
        "..\\x",
        "Data\\..\\..\\x",
        "Data/Table/../../../etc/passwd",
        "\\etc\\passwd",
        "/etc/passwd",
        "C:\\x",
        "Z:\\etc\\passwd",
        "\\\\server\\share",
        "Data\\a:b",
        std::string("Data\0\\..\\..\\x", 13),
    };
    for (const auto& name : refused)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Host(name), "");
    }
}

TEST_F(PathTest, AbsoluteNamesOnlyWhenAskedFor)
{
    Path::Options absolute{dir.Path(), true};
    std::string windowsShaped = "Z:" + dir.Path() + "\\DATA.dpk";
    for (char& c : windowsShaped)
        c = c == '/' ? '\\' : c;
    EXPECT_EQ(Path::ToHost(windowsShaped, absolute), dir / "data.dpk");
    EXPECT_EQ(Path::ToHost(dir.Path() + "/data.DPK", absolute), dir / "data.dpk");
    EXPECT_EQ(Path::ToHost("C:\\windows", absolute), "");
    EXPECT_EQ(Path::ToHost("\\..", absolute), "");
}

TEST_F(PathTest, PrefersTheExactSpellingWhenSeveralNamesFoldAlike)
{
    dir.Write("Data/a.txt");
    dir.Write("Data/A.txt");
    EXPECT_EQ(Host("data\\A.txt"), dir / "Data/A.txt");
    EXPECT_EQ(Host("data\\a.txt"), dir / "Data/a.txt");
}

TEST_F(PathTest, SeesFilesMadeAfterTheFolderWasListed)
{
    EXPECT_EQ(Host("Data\\Late.TXT"), dir / "Data/Late.TXT");
    dir.Write("Data/late.txt");
    EXPECT_EQ(Host("Data\\Late.TXT"), dir / "Data/late.txt");
}

TEST_F(PathTest, AFolderUnchangedForLongAnswersMissingNamesFromItsListing)
{
    // The folder last changed an hour ago: its listing is complete for that change time.
    namespace fs = std::filesystem;
    const fs::path folder = dir / "Data";
    const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder, old);
    EXPECT_EQ(Host("Data\\Late.TXT"), dir / "Data/Late.TXT");
    // A file that comes in while the change time stays as it was is not looked for: the
    // miss is answered from the listing, without reading the folder again.
    dir.Write("Data/late.txt");
    fs::last_write_time(folder, old);
    EXPECT_EQ(Host("Data\\Late.TXT"), dir / "Data/Late.TXT");
    // A change the folder's time shows is seen.
    fs::last_write_time(folder, old + std::chrono::minutes(30));
    EXPECT_EQ(Host("Data\\Late.TXT"), dir / "Data/late.txt");
}

TEST_F(PathTest, CurrentDirectoryIsWindowsShapedAndMapsBack)
{
    ScopedWorkingFolder inFolder(dir.Path());
    ASSERT_TRUE(inFolder.Entered());
    std::string current = Path::CurrentDirectory();
    EXPECT_EQ(current.rfind("Z:\\", 0), 0u) << current;
    EXPECT_EQ(current.find('/'), std::string::npos);
    EXPECT_EQ(Path::ToHost(current + "\\Data\\table", Path::Options{{}, true}), dir / "Data/Table");
    EXPECT_EQ(Path::ToHost("data.dpk"), dir / "data.dpk");
}

TEST(PathSplitTest, SplitsAtTheLastSeparatorButNotInsideADoubleByteCharacter)
{
    std::string_view folder;
    std::string_view name;
    Path::SplitLast("a\\b/c\\*.txt", folder, name);
    EXPECT_EQ(folder, "a\\b/c");
    EXPECT_EQ(name, "*.txt");
    Path::SplitLast("plain", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "plain");
    Path::SplitLast("\\top", folder, name);
    EXPECT_EQ(folder, "\\");
    EXPECT_EQ(name, "top");

    // In 932 the second byte of "ソ" is 0x5C, the code of '\'.
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(932));
    std::string name932 = "\x83\x5C\\x.txt";
    std::string tail = "\x83\x5C";
    Path::SplitLast(name932, folder, name);
    EXPECT_EQ(folder, tail);
    EXPECT_EQ(name, "x.txt");
    Path::SplitLast(tail, folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, tail);
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(949));
}
