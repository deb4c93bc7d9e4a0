#include "foundation/file/CDPakUpdate.h"

#include "foundation/file/CMemMapFile.h"
#include "foundation/file/DPakFormat.h"
#include "tests/support/CDPakUpdateAccess.h"
#include "tests/support/CMemBufferFile.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr uint8_t kUpdateZ = dpak::kFlagCompressed;

// Every entry of an archive file, decoded.
std::map<std::string, std::vector<uint8_t>> ReadAll(const std::string& hostPath, CDPak* into = nullptr)
{
    CMemMapFile file;
    CDPak local;
    CDPak& pak = into ? *into : local;
    std::map<std::string, std::vector<uint8_t>> out;
    if (!file.OpenHost(hostPath) || !pak.Open(&file))
        return out;
    for (const DPakEntry& e : pak.GetEntries())
    {
        std::vector<uint8_t> data(e.realSize + 8);
        if (pak.Extract(e, data.data()))
        {
            data.resize(e.realSize);
            out[e.key.GetName()] = data;
        }
        else
        {
            out[e.key.GetName()] = DPakFixture::Bytes("<failed>");
        }
    }
    return out;
}

class Recorder : public myDPack::CNotifyer
{
public:
    void OnProgress(int64_t done, int64_t total) override { calls.emplace_back(done, total); }
    std::vector<std::pair<int64_t, int64_t>> calls;
};

} // namespace

TEST(CDPakUpdate, AllocateServesTheSmallestGapThatFits)
{
    // Gaps of 10 bytes at 100 and 30 bytes at 200 in a 300-byte archive.
    std::vector<uint8_t> area(300 - 46 - 0, 0);
    std::vector<uint8_t> table;
    DPakFixture::AppendRecord(table, "a.bin", 54, 54, 54, 0, 0);    // 46..100
    DPakFixture::AppendRecord(table, "b.bin", 90, 90, 90, 0, 64);   // 110..200
    DPakFixture::AppendRecord(table, "c.bin", 0, 0, 0, 0, 184);     // empty, at 230
    ScopedTempFolder dir;
    std::vector<uint8_t> bytes = DPakFixture::Assemble(std::vector<uint8_t>(230 - 46, 0), table, 3);
    ASSERT_TRUE(WriteHostFile(dir / "a.dpk", bytes));

    myDPack::CDPakUpdate up;
    ASSERT_TRUE(up.OpenHost(dir / "a.dpk")) << up.GetError();
    up.BuildFreeMap();
    // 100..110 and 200..230 are gaps; the table fills the rest of the file.
    ASSERT_EQ(up.GetFreeMap().size(), 2u);
    EXPECT_EQ(up.FreeTotal(), 40u);
    const uint32_t end = static_cast<uint32_t>(bytes.size());
    EXPECT_EQ(up.Allocate(10), 100u);
    EXPECT_EQ(up.Allocate(20), 200u);
    EXPECT_EQ(up.FreeTotal(), 10u);
    EXPECT_EQ(up.GetFreeMap().begin()->second, 220u);
    EXPECT_EQ(up.Allocate(40), end);
}

TEST(CDPakUpdate, MergeKeepsEntriesWithoutADotAndCopiesSources)
{
    ScopedTempFolder dir;
    DPakFixture base;
    base.Add("old.txt", DPakFixture::Pattern(5000, 1), kUpdateZ);
    base.Add("NOEXT", DPakFixture::Pattern(3000, 2), kUpdateZ);
    base.Add("keep.gnd", DPakFixture::Pattern(2000, 3), kUpdateZ | dpak::kFlagHeaderCipher);
    ASSERT_TRUE(base.WriteTo(dir / "data.dpk"));

    DPakFixture patch;
    patch.Add("new.bmp", DPakFixture::Pattern(4000, 4), kUpdateZ | dpak::kFlagMixedCipher);
    patch.Add("keep.gnd", DPakFixture::Pattern(2500, 5), kUpdateZ);
    CMemBufferFile patchFile(patch.Build());
    CDPak patchPak;
    ASSERT_TRUE(patchPak.Open(&patchFile));

    myDPack::CDPakUpdate up;
    ASSERT_TRUE(up.OpenHost(dir / "data.dpk"));
    up.AddSource(&patchPak);
    TestAccess<myDPack::CDPakUpdate>::AddRemoval(up, "OLD.txt");
    Recorder progress;
    ASSERT_TRUE(up.Merge(&progress));
    EXPECT_EQ(progress.calls.back(), std::make_pair(int64_t{2}, int64_t{2}));
    up.Reset();

    const auto all = ReadAll(dir / "data.dpk");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at("noext"), DPakFixture::Pattern(3000, 2));
    EXPECT_EQ(all.at("keep.gnd"), DPakFixture::Pattern(2500, 5));
    EXPECT_EQ(all.at("new.bmp"), DPakFixture::Pattern(4000, 4));
}

TEST(CDPakUpdate, MergeWithNothingToRemoveLeavesTheArchive)
{
    ScopedTempFolder dir;
    DPakFixture base;
    base.Add("a.txt", "alpha", kUpdateZ);
    ASSERT_TRUE(base.WriteTo(dir / "data.dpk"));
    const std::vector<uint8_t> before = dir.Read("data.dpk");
    myDPack::CDPakUpdate up;
    ASSERT_TRUE(up.OpenHost(dir / "data.dpk"));
    EXPECT_TRUE(up.Merge(nullptr));
    up.Reset();
    EXPECT_EQ(dir.Read("data.dpk"), before);
}

// An update opens only an archive that is there: a missing one is not made (an empty
// file in its place would only hide that it is missing).
TEST(CDPakUpdate, OpenOfAMissingArchiveFailsAndMakesNoFile)
{
    ScopedTempFolder dir;
    myDPack::CDPakUpdate up;
    EXPECT_FALSE(up.OpenHost(dir / "data.dpk"));
    up.Reset();
    EXPECT_FALSE(dir.Exists("data.dpk"));
    EXPECT_FALSE(up.Open("data.dpk", {dir.Path(), false}));
    EXPECT_FALSE(dir.Exists("data.dpk"));
}

TEST(CDPakUpdate, WrittenEntriesReuseGapsAndReopen)
{
    ScopedTempFolder dir;
    myDPack::CDPakUpdate up;
    ASSERT_TRUE(DPakFixture().WriteTo(dir / "new.dpk"));
    ASSERT_TRUE(up.OpenHost(dir / "new.dpk")) << up.GetError();
    for (int i = 0; i < 3; ++i)
    {
        uint32_t compressed = 0;
        const auto data = DPakFixture::Pattern(1000 + i, i);
        const auto stored = DPakFixture::Encode(data, kUpdateZ, &compressed);
        DPakEntry e;
        e.key.Set(("f" + std::to_string(i) + ".txt").c_str());
        e.compressedSize = e.alignedSize = compressed;
        e.realSize = static_cast<uint32_t>(data.size());
        e.flags = kUpdateZ;
        ASSERT_TRUE(up.WriteEntry(e, stored.data()));
    }
    ASSERT_TRUE(up.WriteTable());
    // A second table write after a free-map build reuses the first table's room.
    up.BuildFreeMap();
    const uint64_t freeBefore = up.FreeTotal();
    EXPECT_GT(freeBefore, 0u);
    ASSERT_TRUE(up.WriteTable());
    up.Reset();
    const auto all = ReadAll(dir / "new.dpk");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at("f2.txt"), DPakFixture::Pattern(1002, 2));
}

TEST(CDPakUpdate, RebuildWritesAPlainCompactCopy)
{
    ScopedTempFolder dir;
    DPakFixture f(0x103);
    f.Add("z.gnd", DPakFixture::Pattern(3000, 1), kUpdateZ);
    f.Add("a.bmp", DPakFixture::Pattern(4000, 2), kUpdateZ);
    f.Add("readme", DPakFixture::Pattern(50, 3), kUpdateZ);
    ASSERT_TRUE(f.WriteTo(dir / "old.dpk"));
    const auto before = ReadAll(dir / "old.dpk");
    ASSERT_EQ(before.size(), 3u);

    myDPack::CDPakUpdate up;
    ASSERT_TRUE(up.OpenHost(dir / "old.dpk"));
    EXPECT_FALSE(up.Rebuild(dir / "old.dpk")) << "rebuilding onto itself must be refused";
    Recorder progress;
    ASSERT_TRUE(up.Rebuild(dir / "new.dpk", &progress));
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_EQ(progress.calls.back().first, progress.calls.back().second);
    up.Reset();

    CDPak copy;
    const auto after = ReadAll(dir / "new.dpk", &copy);
    EXPECT_EQ(after, before);
    EXPECT_EQ(copy.GetVersion(), 0x200u);
    uint32_t expectedOffset = 0;
    const std::vector<DPakEntry> entries = copy.GetEntries();
    std::vector<const DPakEntry*> byName;
    for (const DPakEntry& e : entries)
        byName.push_back(&e);
    std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) {
        return std::string(a->key.GetName()) < b->key.GetName();
    });
    for (const DPakEntry* e : byName)
    {
        EXPECT_EQ(e->flags, kUpdateZ) << e->key.GetName();
        EXPECT_EQ(e->offset, expectedOffset) << e->key.GetName();
        EXPECT_EQ(e->alignedSize, e->compressedSize);
        expectedOffset += e->compressedSize;
    }
}
