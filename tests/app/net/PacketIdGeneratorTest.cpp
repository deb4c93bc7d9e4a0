#include "app/net/CReassemblyPacketMgr.h"
#include "app/net/PacketIdGenerator.h"

#include <gtest/gtest.h>

TEST(PacketIdGenerator, ResetLoadsTheSharedSeedsAndStepsFifteenBits)
{
    PacketIdGenerator a;
    EXPECT_EQ(a.Step(2), 0);
    PacketIdGenerator b;
    b.Step(1);
    b.Step(2);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.multiplier, b.multiplier);
    EXPECT_EQ(a.increment, b.increment);
    EXPECT_EQ(a.state, kPacketIdSeedState);

    uint32_t state = kPacketIdSeedState;
    for (int i = 0; i < 1000; ++i)
    {
        state = kPacketIdSeedMultiplier * state + kPacketIdSeedIncrement;
        int v = a.Step(0);
        ASSERT_EQ(v, static_cast<int>((state >> 16) & 0x7FFF));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 0x7FFF);
    }
}

TEST(PacketIdGenerator, FreshRecordYieldsZerosUntilReset)
{
    PacketIdGenerator g;
    EXPECT_EQ(g.Step(0), 0);
    EXPECT_EQ(g.Step(0), 0);
}

TEST(ReassemblyPacketMgr, SecondCreationFailsAndKeepsTheFirst)
{
    ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
    PacketIdGenerator* record = g_packetIdGenerator;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ok, 1);
    EXPECT_TRUE(g_reassemblyPacketMgr->IsValid());
    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
    EXPECT_EQ(g_packetIdGenerator, record);
    CReassemblyPacketMgr::DestroyInstance();
    EXPECT_EQ(g_packetIdGenerator, nullptr);
    EXPECT_EQ(g_reassemblyPacketMgr, nullptr);
}
