#include "foundation/file/CFileMgr.h"

#include "foundation/file/CFile.h"
#include "foundation/file/DPakFormat.h"
#include "foundation/file/DataPath.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr uint8_t kFileMgrZ = dpak::kFlagCompressed;

std::string Cp949(const char* utf8)
{
    return platform::CodePage::FromUtf8(utf8, 949);
}

// A temporary folder as the file manager's disk, with no archives and the normal
// search order; restored afterwards.
class FileMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fileMgr.RemoveAllPaks();
        TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir.Path());
        g_readFolder = false;
    }
    void TearDown() override
    {
        g_fileMgr.RemoveAllPaks();
        TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {});
        g_readFolder = false;
    }

    std::string Load(const char* name, bool diskOnly = false)
    {
        int size = -1;
        void* block = g_fileMgr.LoadFile(name, &size, diskOnly);
        if (!block)
            return "<none>";
        std::string text(static_cast<const char*>(block), size);
        // Every block ends in 8 zero bytes.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(static_cast<const char*>(block)[size + i], 0);
        g_fileMgr.FreeBuffer(block);
        return text;
    }

    ScopedTempFolder dir;
};

} // namespace

TEST_F(FileMgrTest, LaterArchiveWinsAndDiskComesLast)
{
    DPakFixture data;
    data.Add("data\\both.txt", "from data", kFileMgrZ);
    data.Add("data\\only-data.txt", "data only", kFileMgrZ | dpak::kFlagMixedCipher);
    DPakFixture event;
    event.Add("data\\both.txt", "from event", kFileMgrZ | dpak::kFlagHeaderCipher);
    ASSERT_TRUE(data.WriteTo(dir / "data.dpk"));
    ASSERT_TRUE(event.WriteTo(dir / "event.dpk"));
    ASSERT_TRUE(dir.Write("data/both.txt", "from disk"));
    ASSERT_TRUE(dir.Write("data/disk-only.txt", "disk only"));

    EXPECT_TRUE(g_fileMgr.AddPak("data.dpk"));
    EXPECT_TRUE(g_fileMgr.AddPak("event.dpk"));
    EXPECT_EQ(Load("data\\both.txt"), "from event");
    EXPECT_EQ(Load("DATA\\ONLY-DATA.TXT"), "data only");
    EXPECT_EQ(Load("data\\disk-only.txt"), "disk only");
    EXPECT_EQ(Load("data\\both.txt", true), "from disk");
    EXPECT_EQ(Load("data\\nowhere.txt"), "<none>");

    g_readFolder = true;
    EXPECT_EQ(Load("data\\both.txt"), "from disk");
    EXPECT_EQ(Load("data\\only-data.txt"), "data only");
}

TEST_F(FileMgrTest, BrokenEntryFallsThroughToTheNextArchiveAndTheDisk)
{
    DPakFixture older;
    older.Add("a.txt", "older archive", kFileMgrZ);
    DPakFixture newer;
    newer.Add("a.txt", DPakFixture::Pattern(4000, 1), kFileMgrZ);
    newer.Add("b.txt", DPakFixture::Pattern(4000, 2), kFileMgrZ);
    DPakFixture::Layout layout;
    std::vector<uint8_t> bytes = newer.Build(&layout);
    for (uint32_t entry : {0u, 1u})
        bytes[layout.entryOffsets[entry] + 30] ^= 0x5A;
    ASSERT_TRUE(older.WriteTo(dir / "older.dpk"));
    ASSERT_TRUE(WriteHostFile(dir / "newer.dpk", bytes));
    ASSERT_TRUE(dir.Write("b.txt", "disk copy"));
    g_fileMgr.AddPak("older.dpk");
    g_fileMgr.AddPak("newer.dpk");
    EXPECT_EQ(Load("a.txt"), "older archive");
    EXPECT_EQ(Load("b.txt"), "disk copy");
}

TEST_F(FileMgrTest, MissingOrBrokenArchiveStaysInTheListWithoutEntries)
{
    ASSERT_TRUE(dir.Write("garbage.dpk", std::string(100, 'x')));
    EXPECT_FALSE(g_fileMgr.AddPak("missing.dpk"));
    EXPECT_FALSE(g_fileMgr.AddPak("garbage.dpk"));
    EXPECT_EQ(g_fileMgr.GetPakCount(), 2u);
    EXPECT_NE(g_fileMgr.GetPakError("garbage.dpk").find("magic"), std::string::npos);
    ASSERT_TRUE(dir.Write("x.txt", "disk"));
    EXPECT_EQ(Load("x.txt"), "disk");
}

TEST_F(FileMgrTest, KoreanNameIsFoundInArchiveAndOnDiskWhateverTheCase)
{
    const std::string wanted = Cp949("유저인터페이스\\Login.BMP");
    DPakFixture pak;
    pak.Add(Cp949("유저인터페이스\\login.bmp"), "in archive", kFileMgrZ);
    ASSERT_TRUE(pak.WriteTo(dir / "data.dpk"));
    ASSERT_TRUE(dir.Write("유저인터페이스/LOGIN.bmp", "on disk"));
    EXPECT_EQ(Load(wanted.c_str(), true), "on disk");
    g_fileMgr.AddPak("data.dpk");
    EXPECT_EQ(Load(wanted.c_str()), "in archive");
    EXPECT_TRUE(g_fileMgr.IsExist(wanted.c_str(), false));
    EXPECT_TRUE(g_fileMgr.IsExist(wanted.c_str(), true));
}

TEST_F(FileMgrTest, EmptyDiskFileAndNullSizeLoadNothing)
{
    ASSERT_TRUE(dir.Write("empty.txt", std::string()));
    ASSERT_TRUE(dir.Write("full.txt", "x"));
    EXPECT_EQ(Load("empty.txt"), "<none>");
    EXPECT_EQ(g_fileMgr.LoadFile("full.txt", nullptr, false), nullptr);
    CFile file;
    EXPECT_FALSE(file.Open("empty.txt", CFile::kModeRead, false));
}

TEST_F(FileMgrTest, IsExistSeesArchivesUnlessDiskOnlyAndMatchesWildcards)
{
    DPakFixture pak;
    pak.Add("data\\in-pak.lub", "x", kFileMgrZ);
    ASSERT_TRUE(pak.WriteTo(dir / "data.dpk"));
    ASSERT_TRUE(dir.Write("data/on-disk.lua", "y"));
    g_fileMgr.AddPak("data.dpk");
    EXPECT_TRUE(g_fileMgr.IsExist("data\\in-pak.lub", false));
    EXPECT_FALSE(g_fileMgr.IsExist("data\\in-pak.lub", true));
    EXPECT_TRUE(g_fileMgr.IsExist("DATA\\ON-DISK.LUA", true));
    EXPECT_TRUE(g_fileMgr.FileExistsOnDisk("data\\*.lua"));
    EXPECT_TRUE(IsDataFileExist("in-pak.lub", false));
    EXPECT_FALSE(IsDataFileExist("in-pak.lua", false));
}

TEST_F(FileMgrTest, EveryEntryKindOfEveryVersionReadsBackByteIdentical)
{
    const struct
    {
        const char* name;
        uint8_t flags;
        size_t size;
    } entries[] = {
        {"data\\stored.txt", 0, 700},
        {"data\\zlib.txt", kFileMgrZ, 9000},
        {"data\\mixed.bmp", kFileMgrZ | dpak::kFlagMixedCipher, 250000},
        {"data\\tiny-mixed.bmp", kFileMgrZ | dpak::kFlagMixedCipher, 20},
        {"data\\header.gnd", kFileMgrZ | dpak::kFlagHeaderCipher, 30000},
        {"data\\noext", kFileMgrZ, 500},
    };
    for (uint32_t version : {0x200u, 0x100u, 0x101u, 0x102u, 0x103u})
    {
        DPakFixture pak(version);
        uint32_t seed = 0;
        for (const auto& e : entries)
            pak.Add(e.name, DPakFixture::Pattern(e.size, ++seed), e.flags);
        const std::string file = "v" + std::to_string(version) + ".dpk";
        ASSERT_TRUE(pak.WriteTo(dir / file));
        g_fileMgr.RemoveAllPaks();
        ASSERT_TRUE(g_fileMgr.AddPak(file.c_str())) << g_fileMgr.GetPakError(file.c_str());
        seed = 0;
        for (const auto& e : entries)
        {
            const std::vector<uint8_t> expected = DPakFixture::Pattern(e.size, ++seed);
            // Legacy tables choose the cipher by extension, and stored entries there
            // come back as they are stored, so only compressed ones compare there.
            if (version != 0x200 && !(e.flags & kFileMgrZ))
                continue;
            EXPECT_EQ(Load(e.name), std::string(expected.begin(), expected.end()))
                << std::hex << version << " " << e.name;
        }
    }
}

TEST_F(FileMgrTest, TruncatedArchiveFilesAreRefused)
{
    DPakFixture pak;
    pak.Add("a.txt", DPakFixture::Pattern(2000, 1), kFileMgrZ);
    pak.Add("b.gnd", DPakFixture::Pattern(2000, 2), kFileMgrZ | dpak::kFlagHeaderCipher);
    const std::vector<uint8_t> full = pak.Build();
    for (size_t cut : {size_t{0}, size_t{10}, size_t{46}, size_t{100}, full.size() / 2, full.size() - 1})
    {
        ASSERT_TRUE(WriteHostFile(dir / "cut.dpk", std::vector<uint8_t>(full.begin(), full.begin() + cut)));
        g_fileMgr.RemoveAllPaks();
        EXPECT_FALSE(g_fileMgr.AddPak("cut.dpk")) << cut;
        EXPECT_FALSE(g_fileMgr.GetPakError("cut.dpk").empty()) << cut;
        EXPECT_EQ(Load("a.txt"), "<none>") << cut;
    }
}

TEST(MakeDataPath, AppliesTheDataFolderRule)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"msgStringTable.txt", "data\\msgStringTable.txt"},
        {"C:\\games\\x.txt", "C:\\games\\x.txt"},
        {"a//b", "data\\a/b"},
        {"a///b////c", "data\\a/b/c"},
        {"a\\\\b", "data\\a\\\\b"},
        {"", "data\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeDataPath(c.in), c.out) << c.in;
}
