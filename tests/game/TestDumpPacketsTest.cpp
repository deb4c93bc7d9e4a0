#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/file/MakeUniqueFilePath.h"
#include "foundation/math/NSystemTime.h"
#include "game/handlers/ContentPackets.h"
#include "session/CSessionMgr.h"

#include "tests/support/NSystemTimeAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace
{

// Dumps land in a folder of their own on a fixed day, 14 March 2026 (UTC).
class TestDumps : public testing::Test
{
protected:
    TestDumps()
    {
        TestAccess<NSystemTime>::SetSource([] { return int64_t{1773446400} * 1000000; });
        testdump_packets::g_dumpsWritten = 0;
    }
    ~TestDumps() override
    {
        TestAccess<NSystemTime>::SetSource({});
        testdump_packets::g_dumpsWritten = 0;
    }
    static std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    ScopedTempFolder folder;
    ScopedRestore<std::string> working{g_sessionMgr.m_workingFolder, folder.Path()};
};

} // namespace

TEST_F(TestDumps, ABoxDumpSumsCountsByItemSortsThemAndTakesAFreeName)
{
    const std::vector<uint8_t> packet =
        PacketWriter(0x0BB3).LengthField().U32(12001).U32(5).U32(2).U32(7).U32(2).U32(5).U32(1).U32(9).U32(0).Done();
    testdump_packets::RecvItemBoxTestDump(PacketReader(packet));
    testdump_packets::RecvItemBoxTestDump(PacketReader(packet));
    const std::string expected = "ID\tname\tcount\tproperty\n\n"
                                 "5\t5\t3\t60.00000%\n"
                                 "7\t7\t2\t40.00000%\n"
                                 "9\t9\t0\t0.00000%\n"
                                 "\nresult item count:5\n";
    EXPECT_EQ(Text(folder.Read("DdukddakBoxTest/20260314_(12001).txt")), expected);
    EXPECT_EQ(Text(folder.Read("DdukddakBoxTest/20260314_(12001)(1).txt")), expected);

    // Equal counts list the smaller id first; counts of nothing share nothing.
    testdump_packets::RecvItemBoxTestDump(
        PacketReader(PacketWriter(0x0BB3).LengthField().U32(12002).U32(8).U32(0).U32(3).U32(0).Done()));
    EXPECT_EQ(Text(folder.Read("DdukddakBoxTest/20260314_(12002).txt")),
              "ID\tname\tcount\tproperty\n\n3\t3\t0\t0.00000%\n8\t8\t0\t0.00000%\n\nresult item count:0\n");
}

TEST_F(TestDumps, APackageDumpWritesItsLinesAndNumbersASecondFileOfTheDay)
{
    const std::vector<uint8_t> empty = PacketWriter(0x0A31).LengthField().U32(12010).Done();
    testdump_packets::RecvPackageItemTestDump(PacketReader(empty));
    EXPECT_EQ(Text(folder.Read("PackageItemTest/12010(2026_3_14).txt")),
              "============================START============================\n"
              "============================END============================\n"
              "Unpacked 0 Packages\n");
    testdump_packets::RecvPackageItemTestDump(PacketReader(
        PacketWriter(0x0A31).LengthField().U32(12010).U32(501).U16(3).U32(4).U32(502).U16(0).U32(1).Zero(9).Done()));
    EXPECT_EQ(Text(folder.Read("PackageItemTest/12010(2026_3_14)_1.txt")),
              "============================START============================\n"
              "501\t\t\t4\t(3)\n"
              "502\t\t\t1\t(0)\n"
              "============================END============================\n"
              "Unpacked 5 Packages\n");
}

TEST_F(TestDumps, ARunWritesABoundedNumberOfDumps)
{
    const std::vector<uint8_t> packet = PacketWriter(0x0A31).LengthField().U32(12011).Done();
    for (int i = 0; i < testdump_packets::kMaxDumpsPerRun + 5; ++i)
        testdump_packets::RecvPackageItemTestDump(PacketReader(packet));
    EXPECT_EQ(testdump_packets::g_dumpsWritten, testdump_packets::kMaxDumpsPerRun);
    const std::string last = "PackageItemTest/12011(2026_3_14)_" + std::to_string(testdump_packets::kMaxDumpsPerRun - 1) + ".txt";
    EXPECT_TRUE(folder.Exists(last));
    EXPECT_FALSE(folder.Exists("PackageItemTest/12011(2026_3_14)_" + std::to_string(testdump_packets::kMaxDumpsPerRun) +
                               ".txt"));
}

TEST(TestDumpNames, ServerNamesBecomePlainFileNameParts)
{
    struct Case
    {
        std::string name, plain;
    };
    for (const Case& c : {Case{"Ember Box", "Ember Box"}, Case{"..\\..\\boot", ".._.._boot"}, Case{"a/b:c*?", "a_b_c__"},
                          Case{"..", "__"}, Case{"", "_"}, Case{"tab\there", "tab_here"},
                          Case{"\xB0\xA1\\x", "\xB0\xA1_x"}})
        EXPECT_EQ(testdump_packets::PlainFileNamePart(c.name), c.plain) << c.name;
}

TEST(MakeUniqueFilePath, MakesTheFoldersAndNumbersTakenNamesBeforeTheExtension)
{
    ScopedTempFolder folder;
    platform::PathOptions where;
    where.base = folder.Path();
    EXPECT_EQ(MakeUniqueFilePath("one\\two\\report.txt", where), "one\\two\\report.txt");
    EXPECT_EQ(MakeUniqueFilePath("one\\two\\report.txt", where), "one\\two\\report(1).txt");
    EXPECT_EQ(MakeUniqueFilePath("one\\two\\report.txt", where), "one\\two\\report(2).txt");
    EXPECT_EQ(MakeUniqueFilePath("plain", where), "plain");
    EXPECT_EQ(MakeUniqueFilePath("plain", where), "plain(1)");
    EXPECT_TRUE(folder.Exists("one/two/report(2).txt"));
    // A name that leaves the base folder is refused.
    EXPECT_EQ(MakeUniqueFilePath("..\\outside.txt", where), "");
}
