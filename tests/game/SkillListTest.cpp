// The skill lists and the causes of a failed skill from the map server, and the skill,
// targeting and status requests of the game mode as the server receives them.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SkillSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class SkillLists : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_skillSession = SkillSessionValues();
        g_itemSession = ItemSessionValues();
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_homunSkills.clear();
    }
    void TearDown() override
    {
        g_skillSession = SkillSessionValues();
        g_itemSession = ItemSessionValues();
        g_sessionMgr.m_homunSkills.clear();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<std::string> Lines() { return NumberedMsgStrings::TakeLines(); }
    int Msg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0)
    {
        return map.mode.SendMsg(msg, a, b, c, d);
    }
    static std::vector<uint8_t> Failure(int skill, int32_t detail, uint32_t itemId, int success, int cause)
    {
        return PacketWriter(0x0110).U16(static_cast<uint32_t>(skill)).U32(static_cast<uint32_t>(detail)).U32(itemId)
            .U8(static_cast<uint32_t>(success)).U8(static_cast<uint32_t>(cause)).Done();
    }
    static void Learn(int id, int level, int type = 1)
    {
        CSkillInfo info;
        info.id = id;
        info.level = level;
        info.type = type;
        g_sessionMgr.AddPlayerSkill(info, false);
    }

    using Bytes = RequestCapture::Bytes;
    platform::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{1536, " %s %d"}, {2997, " %d"}, {1561, " %d"}}};
    RequestCapture requests;
};

} // namespace

TEST_F(SkillLists, ListsKeepTheSkillsOfTheirRangesAndRefreshTheirWindows)
{
    // Two 37-byte records and 2 trailing bytes: a player skill and one of id 7000, which is
    // neither a homunculus nor a mercenary skill and is left out.
    auto record = [](int id, int level) {
        return PacketWriter(0).U16(static_cast<uint32_t>(id)).U32(4).U16(static_cast<uint32_t>(level)).U16(9)
            .U16(3).Text("unused", 24).U8(1).Done();
    };
    PacketWriter list(0x010F);
    list.LengthField();
    for (auto r : {record(28, 5), record(7000, 1)})
        list.Bytes(r.data() + 2, r.size() - 2);
    list.Zero(2);
    Run(list.Done());
    const CSkillInfo info = g_sessionMgr.GetSkillInfo(28);
    EXPECT_EQ(info.level, 5);
    EXPECT_EQ(info.spCost, 9);
    EXPECT_EQ(info.type, 4);
    EXPECT_NE(g_sessionMgr.GetSkillInfo(7000).id, 7000);

    // The homunculus list is emptied first, even by an empty list.
    CSkillInfo homun;
    homun.id = 8001;
    g_sessionMgr.AddHomunSkill(homun, false);
    Run(PacketWriter(0x0235).LengthField().Done());
    EXPECT_TRUE(g_sessionMgr.m_homunSkills.empty());

    // A single skill learned; skill 336 marks the session.
    Run(PacketWriter(0x0B31).U16(336).U32(1).U16(2).U16(10).U16(1).U8(1).U16(2).Done());
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(336).level, 2);
    EXPECT_EQ(g_skillSession.skill336Flag, 1);
}

TEST_F(SkillLists, AFailedSkillWritesTheLineOfItsCause)
{
    g_skillSession.failureDetailOption = 1;
    struct Case
    {
        int skill;
        int32_t detail;
        int cause;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 7, 0, {"m383", "m1304"}},
        {1, 3, 0, {"m162"}},
        {1, 9, 0, {}},
        {27, 0, 0, {"m214"}},
        {99, 0, 0, {"m204"}},
        {5, 0, 1, {"m202"}},
        {5, 0, 13, {"m1398"}},
        {5, 0, 23, {"m1417"}},
        {5, 0, 33, {"m1435"}},
        {5, 0, 54, {"m1477"}},
        {5, 0, 82, {"m1825"}},
        {5, 0, 110, {"m3965"}},
        {5, 0, 38, {}},
        {5, 0, 112, {}},
        {5, 42, 71, {"m1536 512 42"}},
        {5, 42, 90, {"m2997 42"}},
        {5, 0, 74, {"m1562"}},
        {5, 6, 74, {"m1561 6"}},
        {5, 13, 78, {"m1692"}},
        {5, 0, 85, {"m2552"}},
        {5, 500, 86, {"m500"}},
        // The number comes from the server: out of the table it reads as no message.
        {5, 90000, 86, {MsgStr(90000)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cause);
        Lines();
        Run(Failure(c.skill, c.detail, 512, 0, c.cause));
        EXPECT_EQ(Lines(), c.lines);
    }
    // A success flag shows nothing; without the detail option the optional lines are left.
    Run(Failure(5, 0, 0, 1, 1));
    EXPECT_TRUE(Lines().empty());
    g_skillSession.failureDetailOption = 0;
    Run(Failure(99, 0, 0, 0, 0));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SkillLists, SkillUsesAndTheirRefusals)
{
    ASSERT_TRUE(requests.connected);
    g_sessionMgr.SetStateFlag({2, 0, 0});
    g_sessionMgr.SetStateFlag({4, 0, 0});
    // Skill 154 with 39 SP: the notice and nothing sent.
    g_sessionMgr.m_sp = 39;
    Learn(154, 1);
    Msg(69, 154, 2000001, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m202"}));
    // A plain skill at its own level; skill 93 remembers its target.
    Learn(93, 4);
    Msg(69, 93, 3001, 0);
    // The toggled skill twice: the second, with state 4 set, also switches it off.
    Msg(69, 2036, 3001, 2);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(2), 1);
    g_sessionMgr.SetStateFlag({4, 1, 0});
    Msg(69, 2036, 3001, 2);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(4), 0);
    EXPECT_EQ(requests.Sent(map.mode),
              (Bytes{{0x38, 0x04, 4, 0, 93, 0, 0xB9, 0x0B, 0, 0},
                     {0x10, 0x0B, 0xF4, 0x07, 2, 0, 0xB9, 0x0B, 0, 0},
                     {0x10, 0x0B, 0xF4, 0x07, 2, 0, 0xB9, 0x0B, 0, 0},
                     {0x11, 0x0B, 0xF4, 0x07}}));
    EXPECT_EQ(g_skillSession.lastSkill93Target, 3001);

    // The skill lock holds the player's skills and the attack actions, not the others.
    g_skillSession.skillLock = 1;
    Msg(69, 93, 3001, 0);
    Msg(137, 0, 3001);
    Msg(137, 2, 3001);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1886", "m1885"}));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0x37, 0x04, 0xB9, 0x0B, 0, 0, 2}}));
    g_skillSession.skillLock = 0;

    // A status raise while trading: pending, nothing sent, and no second request.
    map.mode.m_tradingFlag = 1;
    Msg(30, 13, 1);
    map.mode.m_tradingFlag = 0;
    Msg(30, 13, 1);
    EXPECT_EQ(g_skillSession.statusPending, 1);
    // Message 320 twice inside 5,000 ms: one request and the wait notice.
    Msg(320);
    clock.Advance(2500);
    Msg(320);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"3m3230"}));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0x4C, 0x0B}}));
}

TEST_F(SkillLists, TheSkillChoiceAimsByTargetKindAndTheLevelStaysWithinTheSkill)
{
    struct LevelUseTest
    {
        LevelUseTest() { g_sessionMgr.SetLevelUseTest([](int skillId) { return skillId == 28; }); }
        ~LevelUseTest() { g_sessionMgr.SetLevelUseTest(nullptr); }
    } levelUse;
    Learn(28, 5);
    CSkillInfo heal = g_sessionMgr.GetSkillInfo(28);
    heal.type = 16;
    Msg(113, reinterpret_cast<intptr_t>(&heal), 3, 3, -1);
    EXPECT_EQ(Msg(95), 4);
    EXPECT_EQ(Msg(97), 3);
    EXPECT_EQ(map.mode.m_targeting.levelChoice, 1);
    Msg(93, 4);
    EXPECT_EQ(Msg(97), 5) << "kept at the skill's level";
    Msg(94, 9);
    EXPECT_EQ(Msg(97), 1) << "never below 1";
    Msg(71);
    EXPECT_EQ(Msg(95), 0);

    // Kind 2 aims at the ground; a skill the player does not choose the level of aims at
    // its own level.
    Learn(21, 7);
    CSkillInfo ground = g_sessionMgr.GetSkillInfo(21);
    ground.type = 2;
    Msg(113, reinterpret_cast<intptr_t>(&ground), 3, 3, 0);
    EXPECT_EQ(Msg(95), 1);
    EXPECT_EQ(Msg(97), 7);
}
