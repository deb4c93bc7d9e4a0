#include "app/net/CPacketLengthTable.h"
#include "app/net/CVelConnection.h"

#include <gtest/gtest.h>

TEST(PacketLengthTable, HoldsEveryEntryWithTheKnownTotals)
{
    int ids = 0, fixed = 0, fixedSum = 0, variable = 0, minSum = 0, replayOne = 0, replayMinus = 0;
    for (const auto& [id, e] : g_packetLengthTable.Entries())
    {
        ++ids;
        if (e.length == -1)
        {
            ++variable;
            minSum += e.minLength;
            EXPECT_GE(e.minLength, 4) << std::hex << id;
        }
        else
        {
            ++fixed;
            fixedSum += e.length;
            EXPECT_EQ(e.length, e.minLength) << std::hex << id;
            EXPECT_GE(e.length, 2) << std::hex << id;
        }
        replayOne += e.replayFlag == 1;
        replayMinus += e.replayFlag == -1;
    }
    EXPECT_EQ(ids, 1661);
    // 0x0B3C is variable: its 68-byte records run to its length word.
    EXPECT_EQ(fixed, 1331);
    EXPECT_EQ(fixedSum, 26801);
    EXPECT_EQ(variable, 330);
    EXPECT_EQ(minSum, 5640);
    EXPECT_EQ(replayOne, 730);
    EXPECT_EQ(replayMinus, 2);
    EXPECT_EQ(g_packetLengthTable.Entries().begin()->first, 0x0064);
    EXPECT_EQ(g_packetLengthTable.Entries().rbegin()->first, 0x0BF6);
}

struct SpotEntry
{
    int id;
    int kind;
    int length;
    int replayFlag;
};

class PacketLengthSpots : public testing::TestWithParam<SpotEntry>
{
};

TEST_P(PacketLengthSpots, LookupGivesTheListedEntry)
{
    const SpotEntry& s = GetParam();
    auto r = g_packetLengthTable.Lookup(s.id);
    EXPECT_EQ(r.kind, s.kind);
    EXPECT_EQ(r.length, s.length);
    EXPECT_EQ(g_packetLengthTable.GetReplayFlag(s.id), s.replayFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PacketLengthSpots,
    testing::Values(SpotEntry{0x0064, 1, 55, 0}, SpotEntry{0x0069, 0, 47, 0}, SpotEntry{0x0073, 1, 11, 1},
                    SpotEntry{0x0075, 0, 11, 1}, SpotEntry{0x01DC, 0, 4, 0}, SpotEntry{0x0436, 1, 23, 0},
                    SpotEntry{0x07D9, 1, 268, 1}, SpotEntry{0x09C5, 1, 1042, 0}, SpotEntry{0x0AC5, 1, 156, 0},
                    SpotEntry{0x0AC7, 1, 156, 1}, SpotEntry{0x0ACF, 1, 68, 0}, SpotEntry{0x0B12, 1, 2, -1},
                    SpotEntry{0x0B36, 0, 14, 1}, SpotEntry{0x0B6F, 1, 177, 0}, SpotEntry{0x0B72, 0, 4, 0},
                    SpotEntry{0x0BBB, 0, 5, -1}, SpotEntry{0x0BF6, 0, 10, 0}, SpotEntry{0x0C00, -1, 4, 0},
                    SpotEntry{0x0045, -1, 4, 0}, SpotEntry{0x0186, -1, 4, 0}, SpotEntry{0x02BF, -1, 4, 0}));

TEST(PacketLengthTable, PacketSizeCoversSpecialAndUnknownIds)
{
    EXPECT_EQ(CVelConnection::GetPacketSize(0x02BF), 12);
    EXPECT_EQ(CVelConnection::GetPacketSize(0x02C0), 4);
    EXPECT_EQ(CVelConnection::GetPacketSize(0x0B36), 14);
    EXPECT_EQ(CVelConnection::GetPacketSize(0x0064), 55);
    EXPECT_EQ(CVelConnection::GetPacketSize(0x0C00), 4);
    EXPECT_TRUE(CVelConnection::IsFixedLength(0x0064));
    EXPECT_FALSE(CVelConnection::IsFixedLength(0x0069));
    EXPECT_FALSE(CVelConnection::IsFixedLength(0x0C00));
}

TEST(PacketLengthTable, AddKeepsTheFirstEntryOfAnId)
{
    CPacketLengthTable table;
    table.Add(0x0064, 99, 99, 1);
    auto r = table.Lookup(0x0064);
    EXPECT_EQ(r.length, 55);
    table.Add(0x0C01, -5, 0, 0);
    EXPECT_EQ(table.Lookup(0x0C01).kind, CPacketLengthTable::KIND_UNKNOWN);
}
