// The companions' packets into the session's pet, homunculus and mercenary records, and
// the companion windows' requests.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/CompanionPackets.h"
#include "game/messages/CompanionMessages.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

class CompanionPacketsTest : public testing::Test
{
protected:
    CompanionPacketsTest()
    {
        g_sessionMgr.ResetHomunInfo();
        g_sessionMgr.ResetMercInfo();
        g_windowMgr.m_pendingChatLines.clear();
    }
    ~CompanionPacketsTest() override
    {
        g_sessionMgr.ResetHomunInfo();
        g_sessionMgr.ResetMercInfo();
        g_sessionMgr.m_homunName.clear();
        g_windowMgr.m_pendingChatLines.clear();
    }
    static int LinesOf(int msgId)
    {
        int n = 0;
        for (const auto& [text, colour] : g_windowMgr.m_pendingChatLines)
            n += text == MsgStr(msgId) ? 1 : 0;
        return n;
    }
    // A homunculus status of a form: name, level 12, the hunger given, intimacy 300,
    // stats 1..8, then the form's own fields as given (already laid out).
    static Bytes HomunStatus(uint16_t id, int hunger, const Bytes& tail)
    {
        PacketWriter p(id);
        p.Text("Driftmoss", 24).U8(1).U16(12).U16(static_cast<uint32_t>(hunger)).U16(300);
        Bytes bytes = p.Done();
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }

    CGameMode mode;
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 0};
    ScopedRestore<int> petHunger{g_sessionMgr.m_petHunger, 0};
    ScopedRestore<int> petIntimacy{g_sessionMgr.m_petIntimacy, 0};
    ScopedRestore<std::string> petName{g_sessionMgr.m_petName, ""};
    ScopedRestore<int> petClass{g_sessionMgr.m_petClass, -1};
};

TEST_F(CompanionPacketsTest, EveryHomunculusFormFillsTheRecord)
{
    // 0x022E: extra value, stats from 37, 16-bit S1..S4, 32-bit experience (negative
    // experience is sign-extended).
    const Bytes oldTail = [] {
        PacketWriter p(0);
        p.U32(77);
        for (int i = 1; i <= 8; ++i)
            p.U16(static_cast<uint32_t>(i * 10));
        p.U16(500).U16(600).U16(70).U16(80).U32(0xFFFFFFFF).U32(900).U16(3).U16(2);
        Bytes b = p.Done();
        return Bytes(b.begin() + 2, b.end());
    }();
    ASSERT_TRUE(CompanionPackets::ReadHomunStatus(PacketReader(HomunStatus(0x022E, 40, oldTail))));
    const HomunRecord& h = g_sessionMgr.m_homun;
    EXPECT_EQ(g_sessionMgr.m_homunName, "Driftmoss");
    EXPECT_EQ(h.level, 12);
    EXPECT_EQ(h.intimacy, 300);
    EXPECT_EQ(h.extraValue, 77);
    EXPECT_EQ(h.stats[0], 10);
    EXPECT_EQ(h.stats[7], 80);
    EXPECT_EQ(h.hp, 500);
    EXPECT_EQ(h.maxSp, 80);
    EXPECT_EQ(h.exp, -1);
    EXPECT_EQ(h.expMax, 900);
    EXPECT_EQ(h.skillPoints, 3);
    EXPECT_EQ(h.attackRange, 2);

    // 0x0BA4: 32-bit S1..S4 and 64-bit experience.
    const Bytes newTail = [] {
        PacketWriter p(0);
        for (int i = 1; i <= 8; ++i)
            p.U16(static_cast<uint32_t>(i * 10));
        p.U32(70000).U32(80000).U32(90000).U32(95000);
        p.U32(0).U32(2).U32(5).U32(3).U16(4).U16(1);
        Bytes b = p.Done();
        return Bytes(b.begin() + 2, b.end());
    }();
    ASSERT_TRUE(CompanionPackets::ReadHomunStatus(PacketReader(HomunStatus(0x0BA4, 40, newTail))));
    EXPECT_EQ(h.hp, 70000);
    EXPECT_EQ(h.maxSp, 95000);
    EXPECT_EQ(h.exp, int64_t{2} << 32);
    EXPECT_EQ(h.expMax, (int64_t{3} << 32) + 5);
    EXPECT_EQ(h.skillPoints, 4);
    EXPECT_EQ(h.attackRange, 1);

    EXPECT_FALSE(CompanionPackets::ReadHomunStatus(PacketReader(HomunStatus(0x0230, 40, newTail))));
}

TEST_F(CompanionPacketsTest, HungerIsWarnedOncePerLevel)
{
    const Bytes tail(77 - 33, 0);
    const struct
    {
        std::vector<int> hungers;
        int warnings;
    } cases[] = {{{5, 5}, 1}, {{5, 10}, 2}, {{40, 1, 40, 1}, 1}, {{11, 6}, 0}};
    for (const auto& c : cases)
    {
        g_windowMgr.m_pendingChatLines.clear();
        g_sessionMgr.m_homun.lastWarnedHunger = 0;
        for (int hunger : c.hungers)
            CompanionPackets::ReadHomunStatus(PacketReader(HomunStatus(0x0B76, hunger, tail)));
        EXPECT_EQ(LinesOf(1018), c.warnings) << c.hungers.size();
    }
}

TEST_F(CompanionPacketsTest, MercenaryValuesWaitForItsInformation)
{
    const Bytes early = PacketWriter(0x02A2).U16(5).U32(1234).Done();
    CompanionPackets::RecvMercValue(PacketReader(early));
    EXPECT_EQ(g_sessionMgr.m_merc.hp, 0);

    PacketWriter info(0x029B);
    info.U32(9001);
    for (int i = 1; i <= 8; ++i)
        info.U16(static_cast<uint32_t>(i));
    info.Text("Cobbleguard", 24).U16(33).U32(400).U32(410).U32(50).U32(60).U32(86400).U16(7).U32(8).U32(9).U16(1);
    CompanionPackets::RecvMercInfo(mode, PacketReader(info.Done()));
    const MercRecord& m = g_sessionMgr.m_merc;
    EXPECT_TRUE(m.present);
    EXPECT_EQ(g_sessionMgr.m_mercId, 9001);
    EXPECT_EQ(g_sessionMgr.m_mercName, "Cobbleguard");
    EXPECT_EQ(m.level, 33);
    EXPECT_EQ(m.maxHp, 410);
    EXPECT_EQ(m.contractEnd, 86400u);
    EXPECT_EQ(m.counters, (std::array<int, 3>{7, 8, 9}));

    CompanionPackets::RecvMercValue(PacketReader(early));
    EXPECT_EQ(m.hp, 1234);
    CompanionPackets::RecvMercValue(PacketReader(PacketWriter(0x02A2).U16(190).U32(70).Done()));
    EXPECT_EQ(m.counters[0], 70);
    CompanionPackets::RecvMercValue(PacketReader(PacketWriter(0x02A2).U16(999).U32(70).Done()));
    g_sessionMgr.m_mercId = -1;
}

TEST_F(CompanionPacketsTest, PetPacketsAndTheRidersIntimacyNotice)
{
    for (const int playerJob : {4051, 4053})
    {
        g_windowMgr.m_pendingChatLines.clear();
        g_sessionMgr.m_jobId = playerJob;
        g_sessionMgr.m_petHunger = 20;
        CompanionPackets::RecvPetInfo(mode, PacketReader(PacketWriter(0x01A4).U8(1).U32(5).U32(50).Done()));
        EXPECT_EQ(g_sessionMgr.m_petIntimacy, 50);
        EXPECT_EQ(LinesOf(1188), playerJob == 4051 ? 1 : 0) << playerJob;
    }

    // A level of 10000 or more is a collection entry: the own pet stays as it is.
    PacketWriter status(0x01A2);
    status.Text("Mossling", 24).U8(1).U16(10003).U16(60).U16(700).U16(0).U16(1100);
    CompanionPackets::RecvPetStatus(PacketReader(status.Done()));
    EXPECT_EQ(g_sessionMgr.m_petName, "");
    EXPECT_EQ(g_sessionMgr.m_petHunger, 20);
    PacketWriter own(0x01A2);
    own.Text("Mossling", 24).U8(1).U16(3).U16(60).U16(700).U16(0).U16(1100);
    CompanionPackets::RecvPetStatus(PacketReader(own.Done()));
    EXPECT_EQ(g_sessionMgr.m_petName, "Mossling");
    EXPECT_EQ(g_sessionMgr.m_petHunger, 60);
    EXPECT_EQ(g_sessionMgr.m_petPrevHunger, 20);
    EXPECT_EQ(g_sessionMgr.m_petIntimacy, 700);
}

TEST_F(CompanionPacketsTest, HomunculusValuesOfAnActorOutOfViewLeaveTheLookAlone)
{
    g_sessionMgr.m_homun.accessory = 4;
    CompanionPackets::RecvHomunValue(mode, PacketReader(PacketWriter(0x0230).U8(0).U8(3).U32(77).U32(9).Done()));
    EXPECT_EQ(g_sessionMgr.m_homun.accessory, 4);
    CompanionPackets::RecvHomunValue(mode, PacketReader(PacketWriter(0x0230).U8(0).U8(2).U32(77).U32(35).Done()));
    EXPECT_EQ(g_sessionMgr.m_homun.hunger, 35);
    CompanionPackets::RecvHomunExtra(PacketReader(PacketWriter(0x07DB).U16(1).U32(0xFFFFFFFE).Done()), false);
    EXPECT_EQ(g_sessionMgr.m_homun.exp, -2);
    CompanionPackets::RecvHomunExtra(PacketReader(PacketWriter(0x0BA5).U16(1).U32(1).U32(1).Done()), true);
    EXPECT_EQ(g_sessionMgr.m_homun.exp, (int64_t{1} << 32) + 1);
}

TEST(CompanionRequests, CommandsAndNamesAreLaidOutForTheServer)
{
    const std::string longName(30, 'q');
    const struct
    {
        int msg;
        intptr_t a;
        Bytes bytes;
    } cases[] = {
        {CompanionMessages::kPetCommand, 1, {0xA1, 0x01, 1}},
        {CompanionMessages::kHomunCommand, 2, {0x2D, 0x02, 0, 0, 2}},
        {CompanionMessages::kMercCommand, 2, {0x9F, 0x02, 2}},
        {CompanionMessages::kRenameHomun, 0, {}},
        {1, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompanionMessages::Request(c.msg, c.a), c.bytes) << c.msg;

    for (const int msg : {CompanionMessages::kRenamePet, CompanionMessages::kRenameHomun})
    {
        const Bytes bytes = CompanionMessages::Request(msg, reinterpret_cast<intptr_t>(longName.c_str()));
        ASSERT_EQ(bytes.size(), 26u);
        EXPECT_EQ(bytes[0] | (bytes[1] << 8), msg == CompanionMessages::kRenamePet ? 0x01A5 : 0x0231);
        EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end() - 1), longName.substr(0, 23));
        EXPECT_EQ(bytes.back(), 0) << "the name ends inside its field";
    }
}

} // namespace
