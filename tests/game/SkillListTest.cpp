// The skill lists and the causes of a failed skill from the map server, and the skill,
// targeting and status requests of the game mode as the server receives them.
#include "actor/CPlayer.h"
#include "actor/SGroundSkillOrder.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SkillSessionValues.h"
#include "game/messages/SkillMessages.h"
#include "game/packets/CPacketDispatch.h"
#include "foundation/text/CTextFilter.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ItemWindowRecorder.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace
{

// The cooldowns the session asks the rest of the client about.
class CooldownHost : public CSessionHost
{
public:
    SkillCooldowns GetSkillCooldowns() override { return cooldowns; }
    SkillCooldowns cooldowns;
};

class SkillLists : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_skillSession = SkillSessionValues();
        g_itemSession = ItemSessionValues();
        CCmdSwitchTable::Instance().Reset();
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_homunSkills.clear();
    }
    void TearDown() override
    {
        g_skillSession = SkillSessionValues();
        g_itemSession = ItemSessionValues();
        CCmdSwitchTable::Instance().Reset();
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
        info.skillId = id;
        info.level = level;
        info.type = type;
        g_sessionMgr.AddPlayerSkill(info, false);
    }

    using Bytes = RequestCapture::Bytes;
    testsupport::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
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
    EXPECT_NE(g_sessionMgr.GetSkillInfo(7000).skillId, 7000);

    // The homunculus list is emptied first, even by an empty list.
    CSkillInfo homun;
    homun.skillId = 8001;
    g_sessionMgr.AddHomunSkill(homun, false);
    Run(PacketWriter(0x0235).LengthField().Done());
    EXPECT_TRUE(g_sessionMgr.m_homunSkills.empty());

    // A single skill learned; skill 336 marks the session.
    Run(PacketWriter(0x0B31).U16(336).U32(1).U16(2).U16(10).U16(1).U8(1).U16(2).Done());
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(336).level, 2);
    EXPECT_EQ(g_sessionMgr.m_skill336Learned, 1);

    // A skill changed: its values and its learned level (the second level value of the
    // newer form, the level itself in the older one) replace the record's.
    Run(PacketWriter(0x0B33).U16(28).U32(4).U16(7).U16(12).U16(3).U8(1).U16(6).Done());
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(28).level, 7);
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(28).spCost, 12);
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(28).baseLevel, 6);
    Run(PacketWriter(0x07E1).U16(28).U32(4).U16(8).U16(12).U16(3).U8(1).Done());
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(28).baseLevel, 8);
}

TEST_F(SkillLists, AFailedSkillWritesTheLineOfItsCause)
{
    // "/skillfail" on: the lines of the optional causes too.
    CCmdSwitchTable::Instance().Set(111, 1);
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
    CCmdSwitchTable::Instance().Set(111, 0);
    Run(Failure(99, 0, 0, 0, 0));
    EXPECT_TRUE(Lines().empty());
}

// Any skill failure, also one whose success flag hides its line, frees the player's skill
// lock: the attack that the lock held is sent again.
TEST_F(SkillLists, AFailedSkillFreesThePlayersSkillLock)
{
    auto* player = dynamic_cast<CPlayer*>(map.mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    player->skillLock = 1;
    Msg(137, 0, 3001);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1885"}));
    Run(Failure(5, 0, 0, 1, 1));
    Msg(137, 0, 3001);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0x37, 0x04, 0xB9, 0x0B, 0, 0, 0}}));
}

// Message 131, the text a ground-writing skill leaves on its cell: packet 0x0367 with the
// level (0 taking the player's own), the skill, the cell and the text cut to 20 bytes in
// its field; a cooling-down skill prints its notice and a forbidden word the refusal,
// and neither sends anything.
TEST_F(SkillLists, AGroundTextGoesOutWithItsLevelSkillCellAndTextUnlessHeldBack)
{
    ScopedRestore<std::list<CSkillInfo>> learned(g_sessionMgr.m_playerSkills.skillList);
    g_textFilter.Clear();
    Learn(220, 3);
    const auto use = [this](int level, const char* text) {
        SSkillTextUse request{220, 40, 300, level, text};
        Msg(131, reinterpret_cast<intptr_t>(&request));
    };
    const auto packet = [](int level, const std::string& text) {
        std::vector<uint8_t> bytes = {0x67, 0x03, static_cast<uint8_t>(level), 0, 220, 0, 40, 0, 0x2C, 0x01};
        for (size_t i = 0; i < 21; ++i)
            bytes.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
        return bytes;
    };
    use(0, "written on the ground here");
    use(5, "");
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{packet(3, "written on the groun"), packet(5, "")}));
    EXPECT_TRUE(Lines().empty());

    // The cooldowns running: the skill's own, the one every skill shares, and one that
    // ends within 100 ms, which no longer holds the skill back.
    CooldownHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    host.cooldowns.now = 1000;
    host.cooldowns.ends = {{28, 1000 + 5000}, {220, 1000 + 5000}};
    use(0, "too soon");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1460"}));
    host.cooldowns.ends = {{577, 1000 + 5000}};
    use(0, "too soon");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1460"}));
    // The shared cooldown about to end does not free a skill whose own still runs.
    host.cooldowns.ends = {{577, 1000 + 50}, {220, 1000 + 5000}};
    use(0, "too soon");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1460"}));
    EXPECT_TRUE(requests.Sent(map.mode).empty());
    host.cooldowns.ends = {{220, 1000 + 100}};
    use(0, "just in time");
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{packet(3, "just in time")}));
    g_sessionMgr.SetHost(previousHost);

    g_textFilter.AddWord("grim");
    use(0, "a grim word");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m50"}));
    EXPECT_TRUE(requests.Sent(map.mode).empty());
    g_textFilter.Clear();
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

    // The player actor's skill lock holds the player's skills and the attack actions, not
    // the others.
    auto* player = dynamic_cast<CPlayer*>(map.mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    player->skillLock = 1;
    Msg(69, 93, 3001, 0);
    Msg(137, 0, 3001);
    Msg(137, 2, 3001);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1886", "m1885"}));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0x37, 0x04, 0xB9, 0x0B, 0, 0, 2}}));
    player->skillLock = 0;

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

TEST_F(SkillLists, ATraitRaiseHoldsTheNextRaiseUntilTheStatusAnswerWhateverItsFlag)
{
    ScopedRestore<std::map<int, int>> params{g_sessionMgr.m_intTable, {}};
    const Bytes traitRaise{{0x24, 0x0B, 221, 0, 1, 0}};
    const Bytes baseRaise{{0xBB, 0x00, 13, 0, 1}};
    for (int flag : {0, 1})
    {
        SCOPED_TRACE(flag);
        g_skillSession.statusPending = 0;
        Msg(314, 221, 1);
        EXPECT_EQ(requests.Sent(map.mode), traitRaise);
        // Unanswered: neither a base raise nor another trait raise goes out.
        Msg(30, 13, 1);
        Msg(314, 222, 1);
        EXPECT_EQ(requests.Sent(map.mode), Bytes{});
        Run(PacketWriter(0x0B25).U16(221).U8(static_cast<uint32_t>(flag)).U8(200).Done());
        // Only a flagged answer brings a value for the status window's trait row.
        EXPECT_EQ(g_sessionMgr.GetParamValue(221), flag == 1 ? 200 : 0);
        Msg(30, 13, 1);
        EXPECT_EQ(requests.Sent(map.mode), baseRaise);
    }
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

TEST_F(SkillLists, StatusValuesComeAllAtOnceOrOneRaiseAtATime)
{
    ScopedRestore<std::array<int, 6>> stats(g_sessionMgr.m_stats);
    ScopedRestore<std::array<int, CSessionMgr::kPlainParamCount>> params(g_sessionMgr.m_plainParams);
    ScopedRestore<int> jobLevel(g_sessionMgr.m_jobLevel, 0);
    ItemWindowRecorder windows{11, 49};
    g_windowMgr.MakeWindow(11);
    windows.messages.clear();
    PacketWriter all(0x00BD);
    all.U16(static_cast<uint32_t>(-3));
    for (uint32_t i = 0; i < 6; ++i)
        all.U8(90 + i).U8(2 + i);
    for (uint32_t i = 0; i < 14; ++i)
        all.U16(i == 13 ? 0xFFFF : 100 + i);
    all.Zero(2);
    Run(all.Done());
    EXPECT_EQ(g_sessionMgr.m_stats, (std::array<int, 6>{90, 91, 92, 93, 94, 95}));
    EXPECT_EQ(g_skillSession.statusCosts, (std::array<int, 6>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(g_sessionMgr.m_plainParams[9], -3);
    EXPECT_EQ(g_sessionMgr.m_plainParams[41], 100);
    EXPECT_EQ(g_sessionMgr.m_plainParams[54], -1);
    EXPECT_EQ(windows.Of(11), (std::vector<std::string>{"35(0,0)"}));

    // Raise results by parameter id: the pending raise ends whatever the answer.
    const auto raise = [](int id, int result, int value) {
        return PacketWriter(0x00BC).U16(static_cast<uint32_t>(id)).U8(static_cast<uint32_t>(result))
            .U8(static_cast<uint32_t>(value)).Done();
    };
    const struct
    {
        int id, result, value;
        int stat0, derived44, jobLevel;
        std::vector<std::string> statusWindow;
        bool jobWindow;
    } cases[] = {
        {13, 0, 200, 90, 103, 0, {}, false},             // refused: nothing changes
        {13, 1, 200, 200, 103, 0, {"35(0,0)"}, false},   // a base stat, a byte read unsigned
        {44, 1, 7, 200, 7, 0, {}, false},                // a derived value: no window message
        {30, 1, 9, 200, 7, 0, {}, false},                // between the families: nothing
        {55, 1, 12, 200, 7, 12, {}, true},               // the job level opens its notice
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        windows.messages.clear();
        g_skillSession.statusPending = 1;
        Run(raise(c.id, c.result, c.value));
        EXPECT_EQ(g_skillSession.statusPending, 0);
        EXPECT_EQ(g_sessionMgr.m_stats[0], c.stat0);
        EXPECT_EQ(g_sessionMgr.m_plainParams[44], c.derived44);
        EXPECT_EQ(g_sessionMgr.m_jobLevel, c.jobLevel);
        EXPECT_EQ(windows.Of(11), c.statusWindow);
        EXPECT_EQ(g_windowMgr.GetWindow(49) != nullptr, c.jobWindow);
    }
}

namespace
{
// The spell list window: each message with its first value.
class SpellListWnd : public UIWindow
{
public:
    explicit SpellListWnd(std::vector<std::string>& seen) : m_seen(seen) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        m_seen.push_back(std::to_string(msg) + "(" + std::to_string(a) + ")");
        return 0;
    }

private:
    std::vector<std::string>& m_seen;
};
} // namespace

TEST_F(SkillLists, EveryOwnersSkillUpdateTakesTheLevelOfARaiseInFlight)
{
    ScopedRestore<CPlayerSkillBundle> bundle{g_sessionMgr.m_playerSkills, {}};
    ScopedRestore<std::list<CSkillInfo>> mercSkills{g_sessionMgr.m_mercSkills, {}};
    const struct
    {
        uint16_t packet;
        int skill;
    } cases[] = {{0x010E, 28}, {0x0239, 8001}, {0x029E, 8201}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.packet);
        g_sessionMgr.m_playerSkills = CPlayerSkillBundle{};
        if (c.packet == 0x010E)
            Learn(c.skill, 2);
        CSkillInfo tree;
        tree.skillId = c.skill;
        tree.level = 2;
        g_sessionMgr.m_playerSkills.AddTreeSkill(0, tree);
        CSkillInfo raised = tree;
        raised.level = 6;
        g_sessionMgr.m_playerSkills.RecordLevelChange(raised);
        // Level 4 lies on the way from 2 to 6: the list shows the level aimed at.
        Run(PacketWriter(c.packet).U16(static_cast<uint32_t>(c.skill)).U16(4).U16(9).U16(1).U8(1).Done());
        EXPECT_EQ(g_sessionMgr.GetSkillInfo(c.skill).level, 6);
    }
}

// A skill list tells a raise in flight of its entries whichever owner's list it is: the
// entry on the way to the level aimed at shows that level.
TEST_F(SkillLists, EveryOwnersSkillListTakesTheLevelOfARaiseInFlight)
{
    ScopedRestore<CPlayerSkillBundle> bundle{g_sessionMgr.m_playerSkills, {}};
    ScopedRestore<std::list<CSkillInfo>> homunSkills{g_sessionMgr.m_homunSkills, {}};
    ScopedRestore<std::list<CSkillInfo>> mercSkills{g_sessionMgr.m_mercSkills, {}};
    const struct
    {
        uint16_t packet;
        int skill;
    } cases[] = {{0x010F, 28}, {0x0235, 8001}, {0x029D, 8201}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.packet);
        g_sessionMgr.m_playerSkills = CPlayerSkillBundle{};
        CSkillInfo tree;
        tree.skillId = c.skill;
        tree.level = 2;
        g_sessionMgr.m_playerSkills.AddTreeSkill(0, tree);
        CSkillInfo raised = tree;
        raised.level = 6;
        g_sessionMgr.m_playerSkills.RecordLevelChange(raised);
        Run(PacketWriter(c.packet).LengthField().U16(static_cast<uint32_t>(c.skill)).U32(1).U16(4).U16(9).U16(1)
                .Text("unused", 24).U8(1).Done());
        EXPECT_EQ(g_sessionMgr.GetSkillInfo(c.skill).level, 6);
    }
}

// The update starts from the owner's own record, looked up in that owner's list even for
// an id outside the owner's usual range: the record keeps the type the list gave it.
TEST_F(SkillLists, AnOwnersSkillUpdateKeepsTheTypeOfThatOwnersRecord)
{
    ScopedRestore<std::list<CSkillInfo>> homunSkills{g_sessionMgr.m_homunSkills, {}};
    ScopedRestore<std::list<CSkillInfo>> mercSkills{g_sessionMgr.m_mercSkills, {}};
    const struct
    {
        uint16_t packet;
        int skill;
    } cases[] = {{0x0239, 8100}, {0x029E, 8300}, {0x0239, 8210}, {0x029E, 8010}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.skill);
        g_sessionMgr.m_homunSkills.clear();
        g_sessionMgr.m_mercSkills.clear();
        CSkillInfo held;
        held.skillId = c.skill;
        held.type = 16;
        held.level = 1;
        if (c.packet == 0x0239)
            g_sessionMgr.AddHomunSkill(held, false);
        else
            g_sessionMgr.AddMercSkill(held, false);
        Run(PacketWriter(c.packet).U16(static_cast<uint32_t>(c.skill)).U16(2).U16(7).U16(1).U8(1).Done());
        const CSkillInfo after =
            c.packet == 0x0239 ? g_sessionMgr.GetHomunSkillAt(0) : g_sessionMgr.GetMercSkillAt(0);
        EXPECT_EQ(after.level, 2);
        EXPECT_EQ(after.type, 16);
    }
}

TEST_F(SkillLists, OneSkillUpdatesTakeThePacketsValuesAndTheSpellListNeedsASkill)
{
    ScopedRestore<std::list<CSkillInfo>> learned(g_sessionMgr.m_playerSkills.skillList, {});
    ScopedRestore<std::list<CSkillInfo>> added(g_sessionMgr.m_playerSkills.extraSkills, {});
    ScopedRestore<std::vector<int>> addedIds(g_sessionMgr.m_playerSkills.extraSkillIds, {});
    // A homunculus skill held keeps its type; one not held is added with the values sent.
    CSkillInfo homun;
    homun.skillId = 8001;
    homun.type = 16;
    homun.level = 1;
    g_sessionMgr.AddHomunSkill(homun, false);
    const auto update = [](uint16_t packet, int id, int level, int sp, int range, int upgradable) {
        return PacketWriter(packet).U16(static_cast<uint32_t>(id)).U16(static_cast<uint32_t>(level))
            .U16(static_cast<uint32_t>(sp)).U16(static_cast<uint32_t>(range)).U8(static_cast<uint32_t>(upgradable))
            .Done();
    };
    g_skillSession.skillUpPending = 1;
    Run(update(0x0239, 8001, 3, 12, static_cast<uint16_t>(-1), 1));
    EXPECT_EQ(g_skillSession.skillUpPending, 0);
    const CSkillInfo held = g_sessionMgr.GetSkillInfo(8001);
    EXPECT_EQ(held.level, 3);
    EXPECT_EQ(held.spCost, 12);
    EXPECT_EQ(held.range, -1) << "signed";
    EXPECT_EQ(held.type, 16);
    Run(update(0x0239, 8002, 2, 5, 1, 0));
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(8002).level, 2);
    // A learned skill outside the tree takes the update into its record.
    Learn(28, 1);
    Run(update(0x010E, 28, 4, 8, 9, 1));
    const CSkillInfo* player = g_sessionMgr.m_playerSkills.FindSkill(28);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->level, 4);
    EXPECT_EQ(player->range, 9);
    // The given skill leaves the list again; one the list does not hold changes nothing.
    Run(PacketWriter(0x0441).U16(29).Done());
    EXPECT_NE(g_sessionMgr.m_playerSkills.FindSkill(28), nullptr);
    Run(PacketWriter(0x0441).U16(28).Done());
    EXPECT_EQ(g_sessionMgr.m_playerSkills.FindSkill(28), nullptr);
    EXPECT_EQ(g_sessionMgr.GetSkillInfo(28).valid, 0) << "off the skill list too";

    // The spell list window keeps the asking value and each skill, in packet order.
    std::vector<std::string> spellList;
    g_windowMgr.DeleteWindow(99);
    UIWindowFactory::Register(99, [&spellList](const UIWindowIdRow&) { return new SpellListWnd(spellList); });
    Run(PacketWriter(0x0442).LengthField().U32(0x12345).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(99), nullptr) << "no skills, no window";
    Run(PacketWriter(0x0442).LengthField().U32(0x12345).U16(28).U16(29).U8(7).Done());
    EXPECT_EQ(spellList, (std::vector<std::string>{"27(74565)", "31(28)", "31(29)"}));
    g_windowMgr.DeleteWindow(99);
    TestAccess<UIWindowFactory>::Remove(99);
}

TEST_F(SkillLists, UsesAtLevelZeroTakeTheLevelFromTheSkillList)
{
    ASSERT_TRUE(requests.connected);
    ScopedRestore<CPlayerSkillBundle> bundle{g_sessionMgr.m_playerSkills, {}};
    ScopedRestore<std::list<CSkillInfo>> homunSkills{g_sessionMgr.m_homunSkills, {}};
    g_sessionMgr.m_sp = 100;
    // A skill only an item lends: used at level 0, it goes out at the lent level.
    CSkillInfo lent;
    lent.skillId = 26;
    lent.level = 2;
    g_sessionMgr.m_playerSkills.AddSkill(lent);
    Msg(69, 26, 3001, 0);
    // A self skill chosen at a level goes out at that level, not the skill's own.
    Learn(28, 5, 4);
    CSkillInfo self = g_sessionMgr.GetSkillInfo(28);
    Msg(113, reinterpret_cast<intptr_t>(&self), 3, 0);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0x38, 0x04, 2, 0, 26, 0, 0xB9, 0x0B, 0, 0},
                                              {0x38, 0x04, 3, 0, 28, 0, 0x81, 0x84, 0x1E, 0}}));

    // A cell skill at level 0 takes the level of the player's own skill list: a player
    // skill its own, a homunculus skill none.
    Learn(21, 7, 2);
    CSkillInfo homun;
    homun.skillId = 8001;
    homun.level = 3;
    g_sessionMgr.AddHomunSkill(homun, false);
    const SGroundSkillOrder ground{21, 4, 5, 0};
    const SGroundSkillOrder homunGround{8001, 4, 5, 0};
    Msg(70, reinterpret_cast<intptr_t>(&ground));
    Msg(70, reinterpret_cast<intptr_t>(&homunGround));
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0xF4, 0x0A, 7, 0, 21, 0, 4, 0, 5, 0, 0},
                                              {0xF4, 0x0A, 0, 0, 0x41, 0x1F, 4, 0, 5, 0, 0}}));
}
