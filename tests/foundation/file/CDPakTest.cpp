#include "foundation/file/CDPak.h"

#include "foundation/file/DPakFormat.h"
#include "foundation/file/LittleEndian.h"
#include "tests/support/CMemBufferFile.h"
#include "tests/support/DPakFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

constexpr uint8_t kDPakZ = dpak::kFlagCompressed;
constexpr uint8_t kMixed = dpak::kFlagMixedCipher;
constexpr uint8_t kHeader = dpak::kFlagHeaderCipher;

struct OpenArchive
{
    CMemBufferFile file;
    CDPak pak;
    bool ok = false;

    explicit OpenArchive(std::vector<uint8_t> bytes)
        : file(std::move(bytes))
    {
        ok = pak.Open(&file);
    }

    std::vector<uint8_t> Extract(const char* name)
    {
        DPakEntry entry;
        if (!pak.Find(CHashName(name), &entry))
            return {};
        std::vector<uint8_t> out(entry.realSize + 8, 0);
        if (!pak.Extract(entry, out.data()))
            return {};
        out.resize(entry.realSize);
        return out;
    }
};

// Every entry kind, with sizes that give the mixed cipher cycles 1, 4 and 14.
DPakFixture EveryKind(uint32_t version)
{
    DPakFixture f(version);
    f.Add("plain.txt", "stored as it is", 0);
    f.Add("data\\Small.TXT", DPakFixture::Pattern(40, 1), kDPakZ);
    f.Add("data\\mixed.bmp", DPakFixture::Pattern(3000, 2), kDPakZ | kMixed);
    f.Add("data\\big mixed.spr", DPakFixture::Pattern(400000, 3), kDPakZ | kMixed);
    f.Add("data\\ground.gnd", DPakFixture::Pattern(5000, 4), kDPakZ | kHeader);
    f.Add("data\\empty.txt", "", kDPakZ);
    f.Add("noextension", DPakFixture::Pattern(100, 5), kDPakZ);
    return f;
}

} // namespace

TEST(CDPak, EveryEntryKindReadsBackInEveryVersion)
{
    for (uint32_t version : {0x200u, 0x100u, 0x101u, 0x103u})
    {
        const DPakFixture f = EveryKind(version);
        OpenArchive a(f.Build());
        ASSERT_TRUE(a.ok) << std::hex << version << " " << a.pak.GetError();
        EXPECT_EQ(a.pak.GetVersion(), version);
        EXPECT_EQ(a.pak.GetEntryCount(), 7u);
        EXPECT_EQ(a.Extract("DATA\\SMALL.txt"), DPakFixture::Pattern(40, 1)) << std::hex << version;
        EXPECT_EQ(a.Extract("data\\mixed.bmp"), DPakFixture::Pattern(3000, 2));
        EXPECT_EQ(a.Extract("data\\big mixed.spr"), DPakFixture::Pattern(400000, 3));
        EXPECT_EQ(a.Extract("data\\ground.gnd"), DPakFixture::Pattern(5000, 4));
        EXPECT_EQ(a.Extract("noextension"), DPakFixture::Pattern(100, 5));
        DPakEntry empty;
        ASSERT_TRUE(a.pak.Find(CHashName("data\\empty.txt"), &empty));
        EXPECT_EQ(empty.realSize, 0u);
        std::vector<uint8_t> none(8, 0x55);
        EXPECT_TRUE(a.pak.Extract(empty, none.data()));
        if (version == 0x200)
        {
            EXPECT_EQ(a.Extract("plain.txt"), DPakFixture::Bytes("stored as it is"));
        }
        EXPECT_FALSE(a.pak.Find(CHashName("missing.txt"), nullptr));
    }
}

TEST(CDPak, LegacyTablesTakeTheirCipherFromTheExtension)
{
    DPakFixture f(0x101);
    f.Add("A.GND", "g", kDPakZ);
    f.Add("b.bmp", "b", kDPakZ);
    f.Add("c.Act", "c", kDPakZ);
    f.Add("noext", "n", kDPakZ);
    OpenArchive a(f.Build());
    ASSERT_TRUE(a.ok) << a.pak.GetError();
    const struct
    {
        const char* name;
        uint8_t flags;
    } cases[] = {{"a.gnd", kDPakZ | kHeader},
                 {"b.bmp", kDPakZ | kMixed},
                 {"c.act", kDPakZ | kHeader},
                 {"noext", kDPakZ | kMixed}};
    for (const auto& c : cases)
    {
        DPakEntry e;
        ASSERT_TRUE(a.pak.Find(CHashName(c.name), &e)) << c.name;
        EXPECT_EQ(e.flags, c.flags) << c.name;
        EXPECT_EQ(a.Extract(c.name).size(), 1u) << c.name;
    }
}

TEST(CDPak, StoredEntryWithCipherFlagIsReturnedAsStored)
{
    DPakFixture f;
    f.Add("raw.bin", DPakFixture::Pattern(64, 9), kMixed);
    DPakFixture::Layout layout;
    const std::vector<uint8_t> bytes = f.Build(&layout);
    OpenArchive a(bytes);
    ASSERT_TRUE(a.ok);
    const std::vector<uint8_t> stored(bytes.begin() + layout.entryOffsets[0],
                                      bytes.begin() + layout.entryOffsets[0] + 64);
    EXPECT_EQ(a.Extract("raw.bin"), stored);
    EXPECT_NE(stored, DPakFixture::Pattern(64, 9));
}

TEST(CDPak, StoredEntryCopiesAtMostItsRealSize)
{
    // Aligned size 64 for a 10-byte entry: the caller's block of real + 8 bytes must
    // not be overrun.
    std::vector<uint8_t> area = DPakFixture::Pattern(64, 3);
    std::vector<uint8_t> table;
    DPakFixture::AppendRecord(table, "pad.bin", 10, 64, 10, 0, 0);
    OpenArchive a(DPakFixture::Assemble(area, table, 1));
    ASSERT_TRUE(a.ok) << a.pak.GetError();
    DPakEntry e;
    ASSERT_TRUE(a.pak.Find(CHashName("pad.bin"), &e));
    std::vector<uint8_t> out(18, 0);
    ASSERT_TRUE(a.pak.Extract(e, out.data()));
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 10, area.begin()));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 10, out.end()), std::vector<uint8_t>(8, 0));
}

TEST(CDPak, EmptyArchiveOpensAndFindsNothing)
{
    OpenArchive a(DPakFixture().Build());
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.pak.GetEntryCount(), 0u);
    EXPECT_FALSE(a.pak.Find(CHashName(""), nullptr));
}

TEST(CDPak, VersionRules)
{
    EXPECT_FALSE(OpenArchive(DPakFixture(0x300).Build()).ok);
    // 0x104 has a legacy table but no known name field: it fails at its first entry.
    EXPECT_TRUE(OpenArchive(DPakFixture(0x104).Build()).ok);
    DPakFixture one(0x104);
    one.Add("a.txt", "a", kDPakZ);
    OpenArchive a(one.Build());
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.pak.GetEntryCount(), 0u);
    EXPECT_NE(a.pak.GetError().find("version"), std::string::npos);
}

TEST(CDPak, CorruptStreamIsAFailedExtract)
{
    DPakFixture f;
    f.Add("a.txt", DPakFixture::Pattern(5000, 1), kDPakZ);
    DPakFixture::Layout layout;
    std::vector<uint8_t> bytes = f.Build(&layout);
    bytes[layout.entryOffsets[0] + 20] ^= 0xFF;
    OpenArchive a(bytes);
    ASSERT_TRUE(a.ok);
    EXPECT_TRUE(a.Extract("a.txt").empty());
}

TEST(CDPak, StreamShorterThanRealSizeIsAFailedExtract)
{
    // A good stream with a larger real size in the table.
    uint32_t compressed = 0;
    const std::vector<uint8_t> stored =
        DPakFixture::Encode(DPakFixture::Pattern(100, 1), kDPakZ, &compressed);
    std::vector<uint8_t> table;
    DPakFixture::AppendRecord(table, "a.txt", compressed, compressed, 150, kDPakZ, 0);
    OpenArchive a(DPakFixture::Assemble(stored, table, 1));
    ASSERT_TRUE(a.ok);
    DPakEntry e;
    ASSERT_TRUE(a.pak.Find(CHashName("a.txt"), &e));
    std::vector<uint8_t> out(158);
    EXPECT_FALSE(a.pak.Extract(e, out.data()));
}

TEST(CDPak, RefusesDamagedTables)
{
    const std::vector<uint8_t> area(32, 0);
    auto record = [](const char* name, uint32_t c, uint32_t a, uint32_t r, uint8_t fl, uint32_t off) {
        std::vector<uint8_t> t;
        DPakFixture::AppendRecord(t, name, c, a, r, fl, off);
        return t;
    };
    std::vector<uint8_t> unterminated = record("x.txt", 4, 4, 4, 0, 0);
    unterminated.resize(3); // name without its zero
    std::vector<uint8_t> shortFields = record("x.txt", 4, 4, 4, 0, 0);
    shortFields.resize(shortFields.size() - 2);
    const std::vector<uint8_t> longName = record(std::string(252, 'n').c_str(), 4, 4, 4, 0, 0);
    const struct
    {
        const char* what;
        std::vector<uint8_t> table;
        uint32_t count;
    } cases[] = {
        {"count past the table", record("x.txt", 4, 4, 4, 0, 0), 2},
        {"count underflow", record("x.txt", 4, 4, 4, 0, 0), 0xFFFFFFFFu},
        {"name without end", unterminated, 1},
        {"fields cut short", shortFields, 1},
        {"name too long", longName, 1},
        {"offset past the file", record("x.txt", 4, 4, 4, 0, 1000), 1},
        {"size past the file", record("x.txt", 4, 0xFFFFFFF0u, 4, 0, 0), 1},
        {"offset wraps", record("x.txt", 4, 4, 4, 0, 0xFFFFFFF0u), 1},
        {"stream longer than stored bytes", record("x.txt", 40, 8, 4, kDPakZ, 0), 1},
        {"impossible real size", record("x.txt", 8, 8, 0xF0000000u, kDPakZ, 0), 1},
    };
    for (const auto& c : cases)
    {
        OpenArchive a(DPakFixture::Assemble(area, c.table, c.count));
        EXPECT_FALSE(a.ok) << c.what;
        EXPECT_FALSE(a.pak.GetError().empty()) << c.what;
        EXPECT_FALSE(a.pak.Find(CHashName("x.txt"), nullptr)) << c.what;
    }
}

TEST(CDPak, RefusesDamagedHeaders)
{
    std::vector<uint8_t> good = EveryKind(0x200).Build();
    auto patched = [&](uint32_t pos, uint32_t value) {
        std::vector<uint8_t> b = good;
        le::Write32(b.data() + pos, value);
        return b;
    };
    std::vector<uint8_t> badMagic = good;
    badMagic[3] = 'X';
    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"wrong magic", badMagic},
        {"table past the end", patched(dpak::kTableOffsetPos, 0x7FFFFFFF)},
        {"table at the data", patched(dpak::kTableOffsetPos, 0)},
        {"count seed underflow", patched(dpak::kCountSeedPos, 100)},
        {"unknown version", patched(dpak::kVersionPos, 0x300)},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"empty file", {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(OpenArchive(c.bytes).ok) << c.what;
}

TEST(CDPak, TruncatedAndGarbageArchivesNeverOpenOutOfBounds)
{
    for (uint32_t version : {0x200u, 0x100u, 0x103u})
    {
        DPakFixture f(version);
        f.Add("a.txt", DPakFixture::Pattern(300, 1), kDPakZ);
        f.Add("b.gnd", DPakFixture::Pattern(200, 2), kDPakZ);
        const std::vector<uint8_t> full = f.Build();
        for (size_t cut = 0; cut < full.size(); ++cut)
        {
            OpenArchive a(std::vector<uint8_t>(full.begin(), full.begin() + cut));
            // A legacy table cut inside its last entry can still hold whole entries;
            // whatever opens must also extract safely.
            if (a.ok)
                a.Extract("a.txt");
        }
    }
    uint32_t state = 12345;
    for (int round = 0; round < 300; ++round)
    {
        std::vector<uint8_t> junk(46 + round * 3);
        for (auto& b : junk)
        {
            state = state * 1103515245u + 12345u;
            b = static_cast<uint8_t>(state >> 16);
        }
        std::copy(dpak::kMagic.begin(), dpak::kMagic.end(), junk.begin());
        le::Write32(junk.data() + dpak::kVersionPos, round % 2 ? 0x200 : 0x101);
        OpenArchive a(junk);
        if (a.ok)
        {
            for (const DPakEntry& e : a.pak.GetEntries())
                a.Extract(e.key.GetName());
        }
    }
}

TEST(CDPak, ReadRawGivesThePlainStreamAndRewritesTheEntry)
{
    DPakFixture f;
    f.Add("m.bmp", DPakFixture::Pattern(3000, 2), kDPakZ | kMixed);
    OpenArchive a(f.Build());
    ASSERT_TRUE(a.ok);
    DPakEntry e;
    ASSERT_TRUE(a.pak.Find(CHashName("m.bmp"), &e));
    std::vector<uint8_t> raw(e.compressedSize);
    ASSERT_TRUE(a.pak.ReadRaw(e, raw.data()));
    EXPECT_EQ(e.alignedSize, e.compressedSize);
    EXPECT_EQ(e.flags, kDPakZ);
    EXPECT_EQ(e.offset, 0u);
    uint32_t compressed = 0;
    EXPECT_EQ(raw, DPakFixture::Encode(DPakFixture::Pattern(3000, 2), kDPakZ, &compressed));
}

TEST(CDPak, CollectNamesTakesNamesWithADot)
{
    OpenArchive a(EveryKind(0x200).Build());
    std::set<std::string> names;
    a.pak.CollectNames(names);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names.count("noextension"), 0u);
    EXPECT_EQ(names.count("data\\small.txt"), 1u);
}

TEST(CDPak, HeaderCipherExtensions)
{
    for (const char* yes : {"a.gnd", "B.GAT", "x\\y.Act", "e.str", ".str"})
        EXPECT_TRUE(CDPak::IsHeaderCipherExtension(yes)) << yes;
    for (const char* no : {"a.bmp", "gnd", "a.gnd.bak", "a.gn", ""})
        EXPECT_FALSE(CDPak::IsHeaderCipherExtension(no)) << no;
}

TEST(CDPakThreads, TwoThreadsExtractFromOneArchiveAtOnce)
{
    DPakFixture f;
    for (int i = 0; i < 8; ++i)
        f.Add("e" + std::to_string(i) + ".bmp", DPakFixture::Pattern(20000, i), kDPakZ | kMixed);
    OpenArchive a(f.Build());
    ASSERT_TRUE(a.ok);
    auto work = [&](int first, bool* ok) {
        *ok = true;
        for (int round = 0; round < 20; ++round)
        {
            const int i = (first + round) % 8;
            DPakEntry e;
            a.pak.Find(CHashName(("e" + std::to_string(i) + ".bmp").c_str()), &e);
            std::vector<uint8_t> out(e.realSize + 8);
            *ok = *ok && a.pak.Extract(e, out.data()) &&
                  std::equal(out.begin(), out.begin() + e.realSize, DPakFixture::Pattern(20000, i).begin());
        }
    };
    bool ok1 = false;
    bool ok2 = false;
    std::thread t1(work, 0, &ok1);
    std::thread t2(work, 3, &ok2);
    t1.join();
    t2.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
}
