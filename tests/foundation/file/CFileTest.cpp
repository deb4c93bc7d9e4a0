#include "foundation/file/CFile.h"

#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFileMgr.h"
#include "foundation/file/DPakFormat.h"
#include "foundation/shell/CShellHooks.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopedTempFolder.h"

#include "platform/ui/MessageBox.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class CFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fileMgr.RemoveAllPaks();
        g_fileMgr.SetDiskBase(dir.Path());
        g_readFolder = false;
    }
    void TearDown() override
    {
        g_fileMgr.RemoveAllPaks();
        g_fileMgr.SetDiskBase({});
    }

    ScopedTempFolder dir;
};

std::vector<std::string> Fields(const std::vector<char*>& out)
{
    std::vector<std::string> fields;
    for (const char* f : out)
        fields.push_back(f ? f : "<null>");
    return fields;
}

} // namespace

TEST_F(CFileTest, ReadsFromTheDataFolderAndStopsAtTheEnd)
{
    ASSERT_TRUE(dir.Write("data/ten.bin", "0123456789"));
    CFile f;
    ASSERT_TRUE(f.Open("ten.bin", CFile::kModeRead, true, false));
    EXPECT_EQ(f.GetPath(), "data\\ten.bin");
    char buf[16] = {};
    EXPECT_TRUE(f.Peek(buf, 3));
    EXPECT_EQ(f.GetPosition(), 0u);
    EXPECT_TRUE(f.Read(buf, 4));
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_FALSE(f.Read(buf, 7)) << "one byte more than remains";
    EXPECT_EQ(f.GetPosition(), 4u);
    EXPECT_TRUE(f.Read(buf, 6));
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_TRUE(f.IsEnd());
}

TEST_F(CFileTest, SeekClampsAndConsumeStaysInside)
{
    ASSERT_TRUE(dir.Write("data/ten.bin", "0123456789"));
    CFile f;
    ASSERT_TRUE(f.Open("ten.bin", CFile::kModeRead));
    EXPECT_FALSE(f.Seek(5, CFile::kEnd));
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_TRUE(f.Seek(0, CFile::kEnd));
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_TRUE(f.Seek(static_cast<unsigned>(-3), CFile::kCurrent));
    EXPECT_EQ(f.GetPosition(), 7u);
    EXPECT_TRUE(f.Seek(2, CFile::kBegin));
    const char* p = f.Consume(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p, 3), "234");
    EXPECT_EQ(f.Consume(6), nullptr);
    EXPECT_EQ(f.GetPosition(), 5u);
    EXPECT_NE(f.Consume(5), nullptr);
    EXPECT_EQ(f.Consume(1), nullptr);
}

TEST_F(CFileTest, WriteModeCreatesAndOtherModesFail)
{
    CFile f;
    ASSERT_TRUE(f.Open("out.txt", CFile::kModeWrite));
    EXPECT_EQ(f.GetSize(), 0u);
    EXPECT_TRUE(f.Write("hello", 5));
    f.Close();
    EXPECT_EQ(dir.Read("out.txt"), DPakFixture::Bytes("hello"));

    CFile bad;
    EXPECT_FALSE(bad.Open("other.txt", 2));
    EXPECT_FALSE(dir.Exists("other.txt"));
    EXPECT_FALSE(dir.Exists("data"));
}

TEST_F(CFileTest, AWrittenFileReplacesTheOldOneOnlyWhenClosed)
{
    ASSERT_TRUE(dir.Write("saved.lua", std::string("old")));
    {
        CFile f;
        ASSERT_TRUE(f.Open("SAVED.lua", CFile::kModeWrite));
        EXPECT_TRUE(f.Write("new text", 8));
        EXPECT_EQ(dir.Read("saved.lua"), DPakFixture::Bytes("old")); // a crash here loses nothing
        EXPECT_TRUE(f.Seek(4, CFile::kBegin));
        char back[4] = {};
        EXPECT_TRUE(f.Read(back, 4));
        EXPECT_EQ(std::string(back, 4), "text");
    } // closed by the destructor
    EXPECT_EQ(dir.Read("saved.lua"), DPakFixture::Bytes("new text"));
    EXPECT_FALSE(dir.Exists("SAVED.lua"));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(CFileTest, FailedCreateShowsThePathInAnErrorBox)
{
    // The screen is flipped to one the desktop can show first, so that the box is seen
    // in full screen too.
    std::vector<std::string> events;
    std::vector<platform::MessageBox::Shown> shown;
    auto previous = TestAccess<platform::MessageBox>::SetHook([&](const platform::MessageBox::Shown& s) {
        events.push_back("box");
        shown.push_back(s);
        return 1;
    });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    auto previousFlip = g_shellHooks.render.flipToGdiSurface;
    g_shellHooks.render.flipToGdiSurface = [&events] { events.push_back("flip"); };
    ScopeExit restoreFlip([&previousFlip] { g_shellHooks.render.flipToGdiSurface = previousFlip; });
    CFile f;
    EXPECT_FALSE(f.Open("no-such-folder\\x\\out.txt", CFile::kModeWrite));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_NE(shown[0].text.find("out.txt"), std::string::npos);
    EXPECT_EQ(events, (std::vector<std::string>{"flip", "box"}));
}

TEST_F(CFileTest, TextTableModes)
{
    ASSERT_TRUE(dir.Write("data/t.txt", "a#b#c\r\n//x#y#\r\nd#e\r\n"));
    const struct
    {
        int mode;
        std::vector<std::string> fields;
    } cases[] = {
        {0, {"a", "b", "d"}},
        {1, {"a", "b", "c", "d", "e"}},
        {2, {"a", "<null>", "b", "<null>", "c", "d", "<null>", "e"}},
    };
    for (const auto& c : cases)
    {
        CCommonObject owner;
        std::vector<char*> out;
        ASSERT_TRUE(owner.ReadTextTable(out, "t.txt", c.mode));
        EXPECT_EQ(Fields(out), c.fields) << "mode " << c.mode;
    }
}

TEST_F(CFileTest, TextTableWithBareLineFeedsLosesLastFields)
{
    ASSERT_TRUE(dir.Write("data/lf.txt", "a#b#c\nd#e\n"));
    CCommonObject owner;
    std::vector<char*> out;
    ASSERT_TRUE(owner.ReadTextTable(out, "lf.txt", 1));
    EXPECT_EQ(Fields(out), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(CFileTest, TextTableFromArchiveAndMissingTable)
{
    DPakFixture pak;
    pak.Add("data\\msg.txt", "hello#world#\r\n", dpak::kFlagCompressed);
    ASSERT_TRUE(pak.WriteTo(dir / "data.dpk"));
    g_fileMgr.AddPak("data.dpk");
    CCommonObject owner;
    std::vector<char*> out;
    ASSERT_TRUE(owner.ReadTextTable(out, "msg.txt", 0));
    EXPECT_EQ(Fields(out), (std::vector<std::string>{"hello", "world"}));
    EXPECT_FALSE(owner.ReadTextTable(out, "none.txt", 0));
    EXPECT_TRUE(out.empty());
}

TEST_F(CFileTest, ReadAllUtf8ConvertsFromTheCodePage)
{
    // "한" in code page 949.
    ASSERT_TRUE(dir.Write("data/k.txt", std::string("\xC7\xD1", 2)));
    CFile f;
    ASSERT_TRUE(f.Open("k.txt", CFile::kModeRead));
    const std::vector<char> utf8 = f.ReadAllUtf8();
    EXPECT_EQ(std::string(utf8.data()), "한");
    EXPECT_EQ(utf8.back(), 0);
}
