#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/handlers/CSkillRuleTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "actor/CGroundScope.h"
#include "actor/ObjectHooks.h"
#include "foundation/math/Matrix.h"
#include "world/C3dGround.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

using SkillLines = std::vector<std::string>;

// The ids the success rules cover, as the rule table lists them.
constexpr const char* kSkillPacketsSuccessIds =
    "6 to 9, 12, 15 to 16, 18, 24, 28 to 35, 45, 50, 53 to 54, 60 to 61, 66 to 68, 71 to 76, 78, 81, 88, 108, "
    "111 to 114, 124, 131, 138 to 139, 141 to 142, 155, 157, 162 to 169, 173, 175, 196, 201, 205, 211, 214 to "
    "218, 231, 234 to 237, 249, 252, 255 to 258, 262, 264, 268 to 270, 276 to 277, 280 to 283, 289, 304, 306 "
    "to 313, 317 to 322, 325 to 330, 334 to 335, 342 to 343, 349 to 350, 355 to 357, 359 to 361, 364, 366, 373 "
    "to 375, 378, 380, 383 to 384, 387, 389 to 390, 395 to 396, 402 to 403, 406, 408, 411, 413, 420, 425 to "
    "426, 428 to 434, 444 to 465, 470 to 472, 475 to 476, 479, 482, 486 to 489, 493 to 495, 500, 504 to 506, "
    "508, 513, 516 to 517, 527, 536, 539, 541, 555, 572 to 575, 578, 601, 689 to 695, 698, 707, 716 to 722, "
    "724, 727, 729 to 730, 735, 738, 740 to 741, 743, 746 to 748, 771, 1002, 1005, 1008, 1010 to 1011, 1013, "
    "1017 to 1019, 2001, 2003, 2005 to 2006, 2009, 2011, 2013 to 2021, 2026 to 2029, 2035 to 2036, 2039, 2041 "
    "to 2043, 2045 to 2048, 2050 to 2054, 2057, 2204 to 2207, 2209, 2218 to 2224, 2229 to 2230, 2234, 2240 to "
    "2241, 2262 to 2265, 2267 to 2269, 2273 to 2275, 2285 to 2287, 2289 to 2298, 2304, 2311, 2313, 2315, 2318, "
    "2323, 2325, 2333 to 2335, 2337 to 2338, 2341 to 2342, 2345 to 2348, 2350 to 2352, 2381 to 2383, 2420 to "
    "2425, 2427 to 2434, 2445, 2451, 2455, 2461, 2476 to 2478, 2480 to 2482, 2492 to 2497, 2515, 2517, 2553, "
    "2559, 2563 to 2565, 2573, 2581, 2593, 2596 to 2599, 2601, 2605, 2608, 2612, 3009, 5002, 5005, 5007 to "
    "5012, 5014, 5019, 5021, 5023, 5032 to 5033, 5035 to 5036, 5038, 5040 to 5041, 5043, 5045, 5047, 5049 to "
    "5050, 5055, 5064 to 5065, 5068, 5071 to 5072, 5074, 5076, 5204 to 5206, 5208, 5210, 5212 to 5216, 5220, "
    "5225, 5230, 5232 to 5235, 5237 to 5239, 5241 to 5244, 5246 to 5248, 5250 to 5257, 5260 to 5261, 5263 to "
    "5264, 5266, 5268 to 5269, 5271 to 5272, 5275, 5277 to 5278, 5280 to 5284, 5287, 5289 to 5292, 5295 to "
    "5299, 5302 to 5306, 5313 to 5318, 5320, 5322, 5324, 5326, 5328 to 5329, 5334, 5336, 5338 to 5343, 5347, "
    "5350 to 5353, 5358 to 5364, 5366 to 5368, 5384 to 5386, 5388 to 5393, 8001 to 8002, 8004 to 8006, 8008, "
    "8010 to 8011, 8016, 8026, 8039, 8045, 8051, 8053, 8057 to 8058, 8204, 8206, 8219 to 8220, 8222, 8238 to "
    "8240, 8443 to 8444, 8446 to 8447, 8449 to 8450, 8452 to 8453, 8455 to 8456, 8603 to 8604";

std::vector<int> SkillPacketsExpand(const std::string& list)
{
    std::vector<int> ids;
    size_t at = 0;
    while (at < list.size())
    {
        size_t end = list.find(", ", at);
        if (end == std::string::npos)
            end = list.size();
        const std::string part = list.substr(at, end - at);
        const size_t to = part.find(" to ");
        const int first = std::stoi(part.substr(0, to));
        const int last = to == std::string::npos ? first : std::stoi(part.substr(to + 4));
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        at = end + 2;
    }
    return ids;
}

TEST(SkillRuleTables, EveryRowReadsAndTheSuccessRulesCoverExactlyTheirSkills)
{
    for (const CSkillRuleTable* table : {&CSkillRuleTable::Success(), &CSkillRuleTable::UseBoth(),
                                         &CSkillRuleTable::UseTarget(), &CSkillRuleTable::Ground(),
                                         &CSkillRuleTable::GroundMonster()})
        EXPECT_EQ(table->Faults(), std::vector<std::string>{});
    // Skill ids travel as 16-bit values: every one of them is asked.
    std::vector<int> ids;
    for (int id = 0; id <= 0xFFFF; ++id)
        if (CSkillRuleTable::Success().Has(id))
            ids.push_back(id);
    EXPECT_EQ(ids.size(), 573u);
    EXPECT_EQ(ids, SkillPacketsExpand(kSkillPacketsSuccessIds));
}

TEST(SkillRuleTables, FaultyRowsAreReportedAndLeftOut)
{
    const SkillRuleRow rows[] = {
        {"1", "[S] S:17"},
        {"2", "S:x"},           // no effect id
        {"3", "?S { S:1"},      // an open group
        {"1, 4", "T:2"},        // 1 twice
        {"5 to 3", "T:2"},      // a range backwards
        {"6", "act:S:1,2,3"},   // too few values
    };
    const CSkillRuleTable table(rows);
    EXPECT_TRUE(table.Has(1));
    EXPECT_FALSE(table.Has(2));
    EXPECT_FALSE(table.Has(3));
    EXPECT_TRUE(table.Has(4));
    EXPECT_EQ(table.Faults().size(), 5u);
}

TEST(SkillRuleTables, TheClampedLevelStaysWithinOneToTenExceptForSkillNine)
{
    const struct
    {
        int skill, level, clamped;
    } cases[] = {{28, -5, 1}, {28, 0, 1}, {28, 7, 7}, {28, 40000, 10}, {9, 25, 25}, {9, -3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CSkillRuleTable::ClampLevel(c.skill, c.level), c.clamped) << c.skill << " " << c.level;
}

class SkillPackets : public testing::Test
{
protected:
    static constexpr int kSourceId = 3001;
    static constexpr int kTargetId = 3002;

    void SetUp() override
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        ASSERT_NE(world->GetPlayer(), nullptr);
        player = world->GetPlayer()->AsActor();
        player->aid = 3000;
        g_sessionMgr.m_accountId = player->aid;
        log.names[player->aid] = "P";
        S = Add(kSourceId, "S", 4, 4);
        T = Add(kTargetId, "T", 6, 6);
        platform::Random::Seed(7);
    }
    void TearDown() override
    {
        g_skillActionHooks = SkillActionHooks{};
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }

    LoggingActor* Add(int aid, const char* name, int cellX, int cellY)
    {
        auto* actor = new LoggingActor(log);
        actor->aid = aid;
        log.names[aid] = name;
        EXPECT_TRUE(map.mode.GetWorld()->AddActor(actor));
        actor->PlaceAtCell(cellX, cellY);
        return actor;
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // 0x09CB: skill, level, target, source, result.
    SkillLines Effect(int skill, int level, int sourceId = kSourceId, int targetId = kTargetId, int result = 1)
    {
        Run(PacketWriter(0x09CB)
                .U16(static_cast<uint32_t>(skill))
                .U32(static_cast<uint32_t>(level))
                .U32(static_cast<uint32_t>(targetId))
                .U32(static_cast<uint32_t>(sourceId))
                .U8(static_cast<uint32_t>(result))
                .Done());
        return log.Take();
    }
    // The rule lines of a report with the shout taken off.
    SkillLines Rules(int skill, int level, int sourceId = kSourceId, int targetId = kTargetId)
    {
        SkillLines lines = Effect(skill, level, sourceId, targetId);
        if (!lines.empty() && lines[0].rfind("shout ", 0) == 0)
            lines.erase(lines.begin());
        return lines;
    }
    static std::string At(const CGameActor* actor) { return SkillEffectLog::Pos(actor->position); }

    SkillEffectLog log;
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [this] { return new LoggingActor(log); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    SkillEffectRecording recording{map.mode, log};
    ScopedRestore<int> account{g_sessionMgr.m_accountId};
    ScopedRestore<int> minEffect{g_sessionMgr.m_isMinEffect, 0};
    ScopedRestore<int> service{g_serviceType, 1};
    CGameActor* player = nullptr;
    LoggingActor* S = nullptr;
    LoggingActor* T = nullptr;
};

TEST_F(SkillPackets, PlainRowsPlayTheirStepsInOrderAndSkipWhatNeedsAMissingActor)
{
    const struct
    {
        int skill, sourceId, targetId;
        SkillLines lines;
    } cases[] = {
        {7, kSourceId, kTargetId, {"S:17"}},
        {60, kSourceId, kTargetId, {"msg S 109 130 0 0", "S:130"}},
        {306, 9999, kTargetId, {"\"effect\\자장가.wav\""}}, // the user is not in view
        {428, kSourceId, 9999, {}},                           // [S] [T] ends at once
        {741, kSourceId, kTargetId, {"S:538", "S:441", "T:538", "T:441"}},
        {2006, kSourceId, kTargetId, {"\"effect\\wl_jackfrost.wav\"", "eS:1624", "eS:1625"}},
        {2229, kSourceId, kTargetId, {}}, // an empty row
    };
    std::vector<int> actions;
    g_skillActionHooks.onSkillEffect = [&actions](int skill, int, CGameActor*, CGameActor*) { actions.push_back(skill); };
    for (const auto& c : cases)
        EXPECT_EQ(Rules(c.skill, 1, c.sourceId, c.targetId), c.lines) << c.skill;
    EXPECT_EQ(Rules(5019, 1), (SkillLines{"eT:1105 @" + At(T)}));
    EXPECT_TRUE(actions.empty());

    // A skill without a row goes to its visual action instead.
    Rules(1, 1);
    EXPECT_EQ(actions, std::vector<int>{1});
}

TEST_F(SkillPackets, AFailedSkillIsAnnouncedAndFacedButShowsNothing)
{
    S->angle = 0.0f;
    EXPECT_EQ(Effect(7, 3, kSourceId, kTargetId, 0), (SkillLines{"shout 7 S 3"}));
    CGameActor reference;
    reference.position = S->position;
    reference.FaceTo(T->position.x, T->position.z);
    EXPECT_FLOAT_EQ(S->angle, reference.angle);

    // Skill 334 announces the target id; skill 9 is never announced by a player.
    EXPECT_EQ(Effect(334, 3, kSourceId, kTargetId, 0), (SkillLines{"shout 334 S 3002"}));
    EXPECT_EQ(Effect(9, 3, kSourceId, kTargetId, 0), SkillLines{});

    // A cell skill: x in the high and y in the low half of the target id.
    Effect(12, 1, kSourceId, (5 << 16) | 9, 0);
    float x = 0.0f, z = 0.0f;
    map.mode.CellToWorld(5, 9, &x, &z);
    reference.FaceTo(x, z);
    EXPECT_FLOAT_EQ(S->angle, reference.angle);
}

TEST_F(SkillPackets, TheHomunculusVanishesForItsOwnerOnlyEvenWhenTheSkillFails)
{
    constexpr int kHomunInfoWindow = 113, kHomunSkillWindow = 114;
    for (int id : {kHomunInfoWindow, kHomunSkillWindow})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) { return new UIWindow; });
    ScopedRestore<int> seen{g_ownHomunInView};
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, 70};
    ScopedRestore<HomunRecord> homun{g_sessionMgr.m_homun};
    const struct
    {
        int sourceId, result;
        bool vanished;
    } cases[] = {{kSourceId, 1, false}, {3000, 0, true}, {3000, 1, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sourceId << " " << c.result);
        for (int id : {kHomunInfoWindow, kHomunSkillWindow})
            ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr);
        g_ownHomunInView = 1;
        g_sessionMgr.m_homun.skillPoints = 4;
        Effect(244, 1, c.sourceId, kTargetId, c.result);
        EXPECT_EQ(g_windowMgr.GetWindow(kHomunInfoWindow) == nullptr, c.vanished);
        EXPECT_EQ(g_windowMgr.GetWindow(kHomunSkillWindow) == nullptr, c.vanished);
        EXPECT_EQ(g_sessionMgr.m_homun.skillPoints, c.vanished ? 0 : 4);
        EXPECT_EQ(g_ownHomunInView, c.vanished ? 0 : 1);
    }
    for (int id : {kHomunInfoWindow, kHomunSkillWindow})
    {
        g_windowMgr.DeleteWindow(id);
        TestAccess<UIWindowFactory>::Remove(id);
    }
}

TEST_F(SkillPackets, NumbersShowTheAmountAndPickTheFlashBySize)
{
    const struct
    {
        int amount, flash;
    } heals[] = {{150, 7}, {200, 312}, {1999, 312}, {2000, 313}, {5000, 325}};
    for (const auto& h : heals)
        EXPECT_EQ(Rules(28, h.amount), (SkillLines{"T:" + std::to_string(h.flash), "msg T 88 " + std::to_string(h.amount) +
                                                                                " 4278255360 114"}))
            << h.amount;
    EXPECT_EQ(Rules(9, 25), (SkillLines{"msg T 88 25 4278190335 114"}));
    EXPECT_EQ(Rules(9, -3), (SkillLines{"msg T 88 1 4278190335 114"}));
    // One effect per level; a level far past the ids shows nothing.
    EXPECT_EQ(Rules(5213, 3), (SkillLines{"eS:1672 +" + std::to_string(static_cast<int>(S->GetFrameDelay() * 50 + 30))}));
    EXPECT_EQ(Rules(5213, 2147483647), SkillLines{});
}

TEST_F(SkillPackets, RowsThatLookAtEffectsAlreadyPresent)
{
    // 411: 442 once, nothing more until 443 is there, then 444.
    EXPECT_EQ(Rules(411, 1), SkillLines{"S:442"});
    EXPECT_EQ(Rules(411, 1), SkillLines{});
    S->LaunchEffect(443, 0, 0, 0, 0);
    log.Take();
    EXPECT_EQ(Rules(411, 1), SkillLines{"S:444"});

    // 425 at level 3: every copy of 461 and of 469 goes before each starts again.
    S->LaunchEffect(461, 0, 0, 0, 0);
    S->LaunchEffect(461, 0, 0, 0, 0);
    S->LaunchEffect(469, 0, 0, 0, 0);
    log.Take();
    EXPECT_EQ(Rules(425, 3), (SkillLines{"\"effect\\T_바람방출.wav\"", "msg S 109 461 0 0", "msg S 109 461 0 0", "S:461",
                                    "msg S 109 469 0 0", "S:469"}));

    // 5204 on the target: servant weapons only while the user owns effect 1694.
    EXPECT_EQ(Rules(5204, 1), SkillLines{});
    recording.host.running.insert({kSourceId, 1694});
    EXPECT_EQ(Rules(5204, 1), SkillLines{"weapons S 5204"});

    // 5280 on oneself gets the sound cue; on another the target effects once each.
    EXPECT_EQ(Rules(5280, 1, kSourceId, kSourceId), (SkillLines{"eS:1924 +400 cue 25 effect\\CD_DILECTIO_HEAL.wav"}));
    EXPECT_EQ(Rules(5280, 1), (SkillLines{"eS:1924 +400", "eT:1927", "eT:1928"}));
    EXPECT_EQ(Rules(5280, 1), (SkillLines{"eS:1924 +400"}));
}

TEST_F(SkillPackets, ComputedPlacesFollowTheDrawsAndTheFacing)
{
    // Meteor rain without a user: no sound, the target effects and four points, one per
    // quarter, each at least 10 and below 35 away on both axes.
    const SkillLines meteor = Rules(2218, 1, 9999);
    ASSERT_EQ(meteor.size(), 6u);
    EXPECT_EQ(meteor[0], "eT:1270");
    EXPECT_EQ(meteor[1], "eT:1266");
    const int signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int pass = 0; pass < 4; ++pass)
    {
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(meteor[static_cast<size_t>(pass) + 2].c_str(), "e:1278 @(%f,%f,%f)", &x, &y, &z), 3);
        const float dx = (x - T->position.x) * static_cast<float>(signs[pass][0]);
        const float dz = (z - T->position.z) * static_cast<float>(signs[pass][1]);
        EXPECT_GE(dx, 10.0f);
        EXPECT_LT(dx, 35.0f);
        EXPECT_GE(dz, 10.0f);
        EXPECT_LT(dz, 35.0f);
        EXPECT_FLOAT_EQ(y, T->position.y + 5.0f);
    }

    // Nine effects on a grid of (level + 2) cells around the user, when the id has a class.
    EXPECT_EQ(Rules(5007, 1), SkillLines{});
    recording.host.registered.insert(1059);
    const SkillLines grid = Rules(5007, 1);
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[0], "e:1059 @" + SkillEffectLog::Pos(S->position + Vec3f{-15.0f, 0.0f, 15.0f}));
    EXPECT_EQ(grid[4], "e:1059 @" + At(S));
    EXPECT_EQ(grid[8], "e:1059 @" + SkillEffectLog::Pos(S->position + Vec3f{15.0f, 0.0f, -15.0f}));

    // 2005 by the facing plus the camera.
    // (No target, so the user does not turn first.)
    S->angle = 100.0f;
    EXPECT_EQ(Rules(2005, 1, kSourceId, 9999), (SkillLines{"eS:1690", "eS:1691"}));
    S->angle = 200.0f;
    EXPECT_EQ(Rules(2005, 1, kSourceId, 9999), (SkillLines{"eS:1690", "eS:1692"}));
}

TEST_F(SkillPackets, AimsMotionsSoundsAndTheSimplifiedEffects)
{
    EXPECT_EQ(Rules(364, 1), (SkillLines{"action S 88 0 0", "S:378 >" + At(T), "T:379"}));
    EXPECT_EQ(S->GetActionParams().durationMs, 1000);
    EXPECT_EQ(Rules(374, 1), (SkillLines{"S:384 >(0,3002,0)", "S:385", "T:385", "S:407", "T:407"}));
    EXPECT_EQ(Rules(270, 1), (SkillLines{"shake", "\"effect\\mon_폭기.wav\"", "msg S 109 203 0 0", "S:203", "S:261", "action S 96 0 0"}));
    EXPECT_EQ(S->GetActionValue(), 30);
    EXPECT_EQ(Rules(5012, 1), (SkillLines{"\"effect\\Wl_Telekinesis_Intense.wav\" @" +
                                     SkillEffectLog::Pos(Vec3f{player->position.x - S->position.x, 0.0f,
                                                               player->position.z - S->position.z})}));
    EXPECT_EQ(Rules(2029, 1), (SkillLines{"shake", "\"effect\\mon_맹룡과강.wav\"", "eS:1392", "eS:1393"}));
    g_sessionMgr.m_isMinEffect = 1;
    EXPECT_EQ(Rules(2029, 1), (SkillLines{"shake", "\"effect\\mon_맹룡과강.wav\"", "eS:1392"}));
    EXPECT_EQ(Rules(2476, 1), (SkillLines{"S:1365", "eS:1501", "eS:1502"}));

    // The sphere counter: key 1 counts, key 0 keeps the facing of the first one.
    S->angle = 45.0f;
    EXPECT_EQ(Rules(2036, 1, kSourceId, 9999), (SkillLines{"eS:1466", "S:837"}));
    S->angle = 90.0f;
    Rules(2036, 1, kSourceId, 9999);
    EXPECT_EQ(S->GetStateValue(1), 2);
    EXPECT_EQ(S->GetStateValue(0), 45000);
}

TEST_F(SkillPackets, TheOwnChatLineOfSkill211IsOnlyForThePlayersUse)
{
    ScopedDataFolder data;
    NumberedMsgStrings texts{data, {{1617, " %s %d"}}};
    map.mode.GetNameCards().SetName(kTargetId, "Wenna");
    const SkillLines other = Rules(211, 4);
    EXPECT_EQ(other, (SkillLines{"T:274 >" + At(T), "T:268"}));
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());

    // The player's own use names the target's card and the level, then shows the same.
    EXPECT_EQ(Rules(211, 4, player->aid), (SkillLines{"T:274 >" + At(T), "T:268"}));
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].first, "m1617 Wenna 4");
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0xC8C8FFu);
}

TEST_F(SkillPackets, SkillUseOnAnObjectTellsTheUserRunsTheRulesAndAnnounces)
{
    std::vector<std::string> actions;
    g_skillActionHooks.onSkillUsed = [&actions](int skill, CGameActor* s, CGameActor* t, CGameActor* u) {
        actions.push_back(std::to_string(skill) + (s ? " s" : " -") + (t ? " t" : " -") + (u ? " u" : " -"));
    };
    const auto use = [this](int skill, int source, int target, int level) {
        Run(PacketWriter(0x01DE)
                .U16(static_cast<uint32_t>(skill))
                .U32(static_cast<uint32_t>(source))
                .U32(static_cast<uint32_t>(target))
                .U32(111)
                .U32(222)
                .U32(333)
                .U32(static_cast<uint32_t>(-44))
                .U16(static_cast<uint32_t>(level))
                .U16(3)
                .U8(8)
                .Done());
        return log.Take();
    };
    // Skill 5204: the second row depends on effect 1710 on the target.
    EXPECT_EQ(use(5204, kSourceId, kTargetId, 2),
              (SkillLines{"msg S 37", "eT:1716 +" + std::to_string(static_cast<int>(S->GetFrameDelay() * 100 + 100)),
                     "eT:1717 +" + std::to_string(static_cast<int>(S->GetFrameDelay() * 100 + 100)), "shout 5204 S 2"}));
    const SSkillUseInfo& r = S->lastUse;
    EXPECT_EQ((std::vector<int>{r.skillId, r.damage, r.hitType, r.targetId, r.startTime, r.level, r.count, r.cellX,
                                r.cellY, r.attackMotionTime, r.damageMotionTime}),
              (std::vector<int>{5204, -44, 8, kTargetId, 111, 2, 3, -1, -1, 222, 333}));
    recording.host.running.insert({kTargetId, 1710});
    const SkillLines second = use(5204, kSourceId, kTargetId, 2);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[1], "eT:1713");

    // 2242 aimed at the player is not reported at all.
    EXPECT_EQ(use(2242, kSourceId, player->aid, 1), SkillLines{});
    // 662 on oneself shows nothing; 749 between two others neither.
    EXPECT_EQ(use(662, kSourceId, kSourceId, 1), (SkillLines{"msg S 37", "shout 662 S 1"}));
    EXPECT_EQ(use(749, kSourceId, kTargetId, 1), (SkillLines{"msg S 37", "shout 749 S 1"}));
    EXPECT_EQ(use(749, player->aid, kTargetId, 1), (SkillLines{"msg P 37", "P:1121", "shout 749 P 1"}));
    // 141 shows its effect only at level -1.
    EXPECT_EQ(use(141, kSourceId, kTargetId, 5), (SkillLines{"msg S 37", "shout 141 S 5"}));
    EXPECT_EQ(use(141, kSourceId, kTargetId, 0xFFFF), (SkillLines{"msg S 37", "T:129", "shout 141 S -1"}));
    // 731 facing 0 with the camera at 0 takes the fourth quadrant; a second use keeps the
    // user's effect but repeats the target effects and the sound.
    S->angle = 0.0f;
    EXPECT_EQ(use(731, kSourceId, kTargetId, 1), (SkillLines{"msg S 37", "eS:1382 +200", "eT:1378 +350", "eT:1379 +350",
                                                       "\"effect\\폭염룡.wav\"", "shout 731 S 1"}));
    EXPECT_EQ(use(731, kSourceId, kTargetId, 1), (SkillLines{"msg S 37", "eT:1378 +350", "eT:1379 +350",
                                                       "\"effect\\폭염룡.wav\"", "shout 731 S 1"}));

    // From a skill unit: the unit is told, but no rule needs it and nobody announces.
    auto* unit = new LoggingActor(log);
    unit->aid = 3005;
    log.names[3005] = "U";
    ASSERT_TRUE(map.mode.GetWorld()->AddSkill(unit));
    EXPECT_EQ(use(2005, 3005, kTargetId, 1), (SkillLines{"msg U 37", "eT:1693"}));
    EXPECT_EQ(actions.back(), "2005 - t -");
}

TEST_F(SkillPackets, TheOlderSkillUsePacketsFillTheirRecords)
{
    Run(PacketWriter(0x0114).U16(28).U32(kSourceId).U32(kTargetId).U32(1).U32(2).U32(3).U16(static_cast<uint32_t>(-9))
            .U16(4).U16(5).U8(6).Done());
    EXPECT_EQ(log.Take(), (SkillLines{"msg S 37", "shout 28 S 4"}));
    EXPECT_EQ((std::vector<int>{S->lastUse.damage, S->lastUse.level, S->lastUse.count, S->lastUse.hitType,
                                S->lastUse.cellX, S->lastUse.cellY}),
              (std::vector<int>{-9, 4, 5, 6, -1, -1}));
    Run(PacketWriter(0x0115).U16(28).U32(kSourceId).U32(kTargetId).U32(1).U32(2).U32(3).U16(7).U16(8)
            .U16(static_cast<uint32_t>(-9)).U16(4).U16(5).U8(6).Done());
    EXPECT_EQ((std::vector<int>{S->lastUse.cellX, S->lastUse.cellY, S->lastUse.damage, S->lastUse.level,
                                S->lastUse.count, S->lastUse.hitType}),
              (std::vector<int>{7, 8, -9, 4, 5, 6}));
    EXPECT_EQ(log.Take(), (SkillLines{"msg S 37", "shout 28 S 4"}));
    // Nobody with that id: the shout still goes out, without an actor.
    Run(PacketWriter(0x0114).U16(28).U32(9999).U32(kTargetId).Zero(12).U16(0).U16(4).U16(1).U8(0).Done());
    EXPECT_EQ(log.Take(), (SkillLines{"shout 28 - 4"}));
}

// Job 1002 is named "wobbin" and the monster action table holds the given entries of it,
// while the object lives.
class SkillPacketsMonsterTable
{
public:
    explicit SkillPacketsMonsterTable(const std::string& entries)
    {
        m_lua.Open();
        const char* names = "function ReqJobName(id) if id == 1002 then return 'WOBBIN' end return nil end";
        EXPECT_TRUE(m_lua.RunBuffer(names, static_cast<int>(std::strlen(names))));
        g_sessionMgr.m_jobLooks.BuildJobNames(m_lua);
        const std::string table = "<Monster_Action_Table><wobbin>" + entries + "</wobbin></Monster_Action_Table>";
        EXPECT_TRUE(g_sessionMgr.m_talkTables.MonsterSkill().Parse(table.data(), table.data() + table.size()));
    }
    ~SkillPacketsMonsterTable()
    {
        const std::string none = "<Monster_Action_Table></Monster_Action_Table>";
        EXPECT_TRUE(g_sessionMgr.m_talkTables.MonsterSkill().Parse(none.data(), none.data() + none.size()));
    }
    SkillPacketsMonsterTable(const SkillPacketsMonsterTable&) = delete;
    SkillPacketsMonsterTable& operator=(const SkillPacketsMonsterTable&) = delete;

private:
    CLuaBridge m_lua;
    ScopedRestore<CJobLookTables> m_looks{g_sessionMgr.m_jobLooks};
};

TEST_F(SkillPackets, AMonsterTakesTheActionOfItsTableForTheSkill)
{
    const SkillPacketsMonsterTable monsters("<_28><action>3</action><loopType>0</loopType></_28>");
    S->SetJob(1002);
    const auto old = [this](uint16_t id) {
        PacketWriter w(id);
        w.U16(28).U32(kSourceId).U32(kTargetId).Zero(12);
        if (id == 0x0115)
            w.U16(1).U16(1);
        Run(w.U16(0).U16(1).U16(1).U8(0).Done());
        return log.Take();
    };
    EXPECT_EQ(old(0x0114), (SkillLines{"msg S 37", "action S 16 1 1"}));
    EXPECT_EQ(old(0x0115), (SkillLines{"msg S 37"}));
    // A skill report: the monster takes the action and announces; its use motion stays.
    EXPECT_EQ(Effect(28, 1, kSourceId, kTargetId, 0), (SkillLines{"action S 16 1 1", "shout 28 S 1"}));
}

TEST_F(SkillPackets, AMonsterUserAnnouncesOnlyByItsKindAndOnACellPlaysOnlyTheMonsterRows)
{
    const SkillPacketsMonsterTable monsters("<_28><action>3</action><loopType>0</loopType></_28>"
                                            "<_712><action>2</action><loopType>1</loopType></_712>");
    std::vector<int> groundActions;
    g_skillActionHooks.onGroundSkillUsed = [&groundActions](int skill, int, int, int, CGameActor*) {
        groundActions.push_back(skill);
    };
    const auto use = [this](int skill) {
        Run(PacketWriter(0x01DE).U16(static_cast<uint32_t>(skill)).U32(kSourceId).U32(kTargetId).Zero(16).U16(1)
                .U16(1).U8(0).Done());
        return log.Take();
    };
    const auto ground = [this](int skill) {
        Run(PacketWriter(0x0117).U16(static_cast<uint32_t>(skill)).U32(kSourceId).U16(1).U16(6).U16(7).U32(0).Done());
        return log.Take();
    };

    // On an object: a monster of kind 10, 13 or 14 announces and then takes its action;
    // every other monster only takes it; a player's body announces and takes none.
    const struct
    {
        int job, kind;
        SkillLines lines;
    } users[] = {
        {1002, 13, {"msg S 37", "shout 28 S 1", "action S 16 1 1"}},
        {1002, 10, {"msg S 37", "shout 28 S 1", "action S 16 1 1"}},
        {1002, 14, {"msg S 37", "shout 28 S 1", "action S 16 1 1"}},
        {1002, 5, {"msg S 37", "action S 16 1 1"}},
        {1002, 11, {"msg S 37", "action S 16 1 1"}},
        {0, 13, {"msg S 37", "shout 28 S 1"}},
    };
    for (const auto& u : users)
    {
        SCOPED_TRACE(testing::Message() << u.job << " kind " << u.kind);
        S->SetJob(u.job);
        S->objectType = static_cast<uint8_t>(u.kind);
        EXPECT_EQ(use(28), u.lines);
    }

    // On a cell, a monster neither announces nor takes its action: skill 712 shows its
    // launcher effect, a skill without a monster row shows nothing and runs no action.
    S->SetJob(1002);
    S->objectType = 5;
    EXPECT_EQ(ground(712), (SkillLines{"msg S 38", "S:409"}));
    EXPECT_EQ(ground(47), (SkillLines{"msg S 38"}));
    EXPECT_EQ(ground(362), (SkillLines{"msg S 38"}));
    EXPECT_TRUE(groundActions.empty());
    // Other users play the ground rows instead: 712 has none and goes to its action.
    S->SetJob(0);
    EXPECT_EQ(ground(712), (SkillLines{"msg S 38", "shout 712 S 1"}));
    EXPECT_EQ(groundActions, (std::vector<int>{712}));

    // Skill 2203 puts its user into state 7.
    S->ChangeState(0, 1);
    use(2203);
    EXPECT_EQ(S->GetStateKind(), 7);
}

TEST_F(SkillPackets, GroundSkillsTellTheUserAndPlayTheGroundRules)
{
    const auto ground = [this](int skill, int source, int level, int x, int y) {
        Run(PacketWriter(0x0117)
                .U16(static_cast<uint32_t>(skill))
                .U32(static_cast<uint32_t>(source))
                .U16(static_cast<uint32_t>(level))
                .U16(static_cast<uint32_t>(x))
                .U16(static_cast<uint32_t>(y))
                .U32(77)
                .Done());
        return log.Take();
    };
    float gx = 0.0f, gz = 0.0f;
    map.mode.CellToWorld(6, 7, &gx, &gz);
    const std::string point = SkillEffectLog::Pos(Vec3f{gx, map.mode.GetWorld()->GetHeight(gx, gz), gz});

    SkillLines wave = ground(736, kSourceId, 3, 6, 7);
    EXPECT_EQ((std::vector<int>{S->lastGround.skillId, S->lastGround.startTime, S->lastGround.cellX,
                                S->lastGround.cellY, S->lastGround.level}),
              (std::vector<int>{736, 77, 6, 7, 3}));
    ASSERT_EQ(wave.size(), 14u);
    EXPECT_EQ(wave[0], "msg S 38");
    EXPECT_EQ(wave[1], "shout 736 S 3");
    EXPECT_EQ(wave[3], "S:886");
    EXPECT_EQ(wave[4], "e:1288 @" + point);
    EXPECT_EQ(wave[12], "e:1288 @" + point + " +2000");
    EXPECT_EQ(wave[13], "e:1289 @" + point + " +2000");

    // Without a user the shout has no actor, and no arrows fly.
    EXPECT_EQ(ground(47, 9999, 1, 6, 7), (SkillLines{"shout 47 - 1"}));
    EXPECT_EQ(ground(47, kSourceId, 1, 6, 7).size(), 11u);

    // 2417 whose launcher effect cannot be made: no shake and no sound.
    recording.host.refused.insert(863);
    EXPECT_EQ(ground(2417, kSourceId, 1, 6, 7), (SkillLines{"msg S 38", "shout 2417 S 1", "S:863"}));
    recording.host.refused.clear();
    EXPECT_EQ(ground(2417, kSourceId, 1, 6, 7),
              (SkillLines{"msg S 38", "shout 2417 S 1", "S:863 >" + point, "shake", "\"effect\\invisibility.wav\""}));

    // A skill without a ground row goes to its action.
    std::vector<int> cells;
    g_skillActionHooks.onGroundSkillUsed = [&cells](int skill, int x, int y, int level, CGameActor*) {
        cells.insert(cells.end(), {skill, x, y, level});
    };
    ground(1, kSourceId, 2, 6, 7);
    EXPECT_EQ(cells, (std::vector<int>{1, 6, 7, 2}));
}

// 0x07FB: caster, target, cell, skill, element, cast time, no-announce flag.
std::vector<uint8_t> SkillPacketsCast(int caster, int target, int x, int y, int skill, uint32_t castTime, int flag)
{
    return PacketWriter(0x07FB)
        .U32(static_cast<uint32_t>(caster))
        .U32(static_cast<uint32_t>(target))
        .U16(static_cast<uint32_t>(x))
        .U16(static_cast<uint32_t>(y))
        .U16(static_cast<uint32_t>(skill))
        .U32(0)
        .U32(castTime)
        .U8(static_cast<uint32_t>(flag))
        .Done();
}

// The lines of a cast without the casting effect's own line, whose id the session's
// tables choose.
SkillLines SkillPacketsWithoutCastingEffect(SkillLines lines)
{
    std::erase_if(lines, [](const std::string& line) { return line.rfind("msg S 85 ", 0) == 0; });
    return lines;
}

TEST_F(SkillPackets, ACastAnnouncesShowsItsGaugeAndEffectsAndMarksItsTarget)
{
    std::vector<int> started;
    g_skillActionHooks.startCast = [&started](int skill, CGameActor*, CGameActor*) { started.push_back(skill); };
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 737, 1600, 0));
    EXPECT_EQ(SkillPacketsWithoutCastingEffect(log.Take()),
              (SkillLines{"shout 737 S 0", "msg S 82 1600 0 0", "eS:1425 play 1600", "eS:1426 play 1600", "msg T 86 60 100 0"}));
    EXPECT_EQ(started, std::vector<int>{737});

    // The flag keeps the announcement back, not the effects; 0x013E has no flag.
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 737, 1600, 1));
    EXPECT_EQ(SkillPacketsWithoutCastingEffect(log.Take()),
              (SkillLines{"msg S 82 1600 0 0", "eS:1425 play 1600", "eS:1426 play 1600", "msg T 86 60 100 0"}));
    Run(PacketWriter(0x013E).U32(kSourceId).U32(kTargetId).U16(0).U16(0).U16(737).U32(0).U32(1600).Done());
    EXPECT_EQ(log.Take().front(), "shout 737 S 0");

    // A cast time of 0 stops after the start of the cast, except for 271.
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 737, 0, 0));
    EXPECT_EQ(log.Take(), (SkillLines{"shout 737 S 0"}));
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 271, 0, 0));
    EXPECT_EQ(SkillPacketsWithoutCastingEffect(log.Take()), (SkillLines{"shout 271 S 0", "msg T 86 60 0 0"}));

    // 2564 at once: effect 1140 at the caster, restarted when it runs already.
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 2564, 0, 1));
    EXPECT_EQ(log.Take(), (SkillLines{"eS:1140 @" + At(S)}));
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 2564, 0, 1));
    EXPECT_EQ(log.Take(), (SkillLines{"restart eS:1140"}));

    // Skills 57 and 62 hold the caster for the cast time and show nothing else.
    const uint32_t before = platform::Clock::Milliseconds();
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 57, 3000, 0));
    EXPECT_EQ(S->holdFlag, 1);
    EXPECT_GE(S->holdEndTime, before + 3000);
    EXPECT_EQ(log.Take(), (SkillLines{"msg T 86 60 187 0"}));

    // Unknown casters are ignored.
    Run(SkillPacketsCast(9999, kTargetId, 0, 0, 737, 1600, 0));
    EXPECT_EQ(log.Take(), SkillLines{});
}

TEST_F(SkillPackets, TheNewestCastFormCarriesTheNoAnnounceFlagAndTheMotionValue)
{
    // 0x0B1A: the 0x07FB fields, then the motion value at 25.
    const auto cast = [](int skill, uint32_t castTime, int flag, int motion) {
        return PacketWriter(0x0B1A).U32(kSourceId).U32(kTargetId).U16(0).U16(0).U16(static_cast<uint32_t>(skill))
            .U32(0).U32(castTime).U8(static_cast<uint32_t>(flag)).U32(static_cast<uint32_t>(motion)).Done();
    };
    const struct
    {
        int flag;
        bool shouted;
    } flags[] = {{0, true}, {1, false}, {2, false}}; // only a flag of 0 announces
    for (const auto& c : flags)
    {
        Run(cast(737, 1600, c.flag, 0));
        const SkillLines lines = log.Take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front() == "shout 737 S 0", c.shouted) << c.flag;
    }
    // Skill 5203 sets the caster's motion speed from the motion value: 216 of the most
    // 432 is half speed. Any other skill leaves it.
    const float before = S->GetMotionSpeedFactor();
    Run(cast(737, 1600, 1, 216));
    EXPECT_FLOAT_EQ(S->GetMotionSpeedFactor(), before);
    log.Take();
    Run(cast(5203, 1600, 1, 216));
    EXPECT_FLOAT_EQ(S->GetMotionSpeedFactor(), before * 0.5f);
    const SkillLines lines = log.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "eT:1711 +600"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "eT:1712 +600"), lines.end());
}

TEST_F(SkillPackets, CastEffectsFollowTheFacingAndTheSimplifiedFlag)
{
    const auto cast = [this](int skill) {
        Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, skill, 800, 1));
        SkillLines lines = SkillPacketsWithoutCastingEffect(log.Take());
        std::erase_if(lines, [](const std::string& line) { return line.rfind("msg ", 0) == 0; });
        return lines;
    };
    S->angle = 0.0f;
    EXPECT_EQ(cast(2261), (SkillLines{"eS:1351", "eS:1352", "eS:1384", "eS:1385"}));
    S->angle = 45.0f;
    EXPECT_EQ(cast(2261), (SkillLines{"eS:1349", "eS:1350", "eS:1384", "eS:1385"}));
    EXPECT_EQ(cast(2317), (SkillLines{"eS:1687 play 800", "eS:1688 play 800"}));
    EXPECT_EQ(cast(5232), (SkillLines{"eS:1802", "eS:1803 +200 play 600"}));
    EXPECT_EQ(cast(5363), (SkillLines{"eS:2076 play 800", "eS:2077 frames 800"}));
    EXPECT_EQ(cast(5255), (SkillLines{"eS:2170 play 800", "eS:2171 play 800"})); // from the two effect maps
    g_sessionMgr.m_isMinEffect = 1;
    S->angle = 45.0f; // the casts above turned the caster to its target
    EXPECT_EQ(cast(2261), (SkillLines{"eS:1487", "eS:1492", "eS:1493"}));
    EXPECT_EQ(cast(2317), (SkillLines{"eS:1687 play 800"}));
    EXPECT_EQ(cast(2454), (SkillLines{"eS:1564 play 800"}));
}

TEST_F(SkillPackets, AGroundCastMarksItsCellForTheCastTime)
{
    const uint32_t before = platform::Clock::Milliseconds();
    Run(SkillPacketsCast(kSourceId, 0, 7, 3, 2447, 2000, 1));
    const CGroundScope* scope = nullptr;
    for (CGameObject* object : map.mode.GetWorld()->GetGameObjects())
        if (const auto* found = dynamic_cast<const CGroundScope*>(object))
            scope = found;
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetOwnerId(), kSourceId);
    EXPECT_EQ(scope->GetCellX(), 7);
    EXPECT_EQ(scope->GetCellY(), 3);
    EXPECT_EQ(scope->GetSkillId(), 2447);
    EXPECT_GE(scope->GetEndTime(), before + 2000);
    EXPECT_LE(scope->GetEndTime(), platform::Clock::Milliseconds() + 2000);
    float x = 0.0f, z = 0.0f;
    map.mode.CellToWorld(7, 3, &x, &z);
    const std::string point = SkillEffectLog::Pos(Vec3f{x, map.mode.GetWorld()->GetHeight(x, z), z});
    EXPECT_EQ(SkillPacketsWithoutCastingEffect(log.Take()), (SkillLines{"msg S 82 2000 0 0", "e:1284 @" + point + " play 2000"}));
}

// While a ground cast lasts its scope is drawn on the ground: the square of cells its
// skill covers, centred on the target cell, or that one cell when the skill gives no size.
TEST_F(SkillPackets, AGroundCastDrawsTheCellsItsSkillCovers)
{
    RenderRig rig(1, 160, 120);
    ASSERT_EQ(rig.result, S_OK);
    int size = 3;
    ScopedRestore<std::function<int(int)>> sizes{g_objectHooks.groundScopeSize, [&size](int) { return size; }};
    Matrix view;
    view.MakeLookAt({0, -80, -60}, {0, 0, 0}, {0, 1, 0});
    CWorld& world = *map.mode.GetWorld();
    CRenderer& r = *rig.renderer;
    // The screen corners of every quad drawn in the scope's colour.
    const auto drawn = [&r] {
        std::vector<std::vector<float>> quads;
        for (const auto& entry : r.twoPassList)
            if (entry.second->vertices[0].diffuse == CGroundScope::kScopeColour)
            {
                std::vector<float> corners;
                for (int i = 0; i < 4; ++i)
                    corners.insert(corners.end(), {entry.second->vertices[i].x, entry.second->vertices[i].y});
                quads.push_back(corners);
            }
        std::sort(quads.begin(), quads.end());
        r.ClearRenderLists();
        return quads;
    };
    const auto cells = [&](int fromX, int fromY, int side) {
        for (int y = fromY; y < fromY + side; ++y)
            for (int x = fromX; x < fromX + side; ++x)
                world.GetGround()->DrawCellQuad(view, x, y, CGroundScope::kScopeColour, nullptr);
        return drawn();
    };
    ASSERT_NE(world.GetGround(), nullptr);
    world.RenderGameObjects(view, nullptr);
    EXPECT_TRUE(drawn().empty());

    Run(SkillPacketsCast(kSourceId, 0, 4, 3, 2447, 2000, 1));
    world.RenderGameObjects(view, nullptr);
    const auto square = drawn();
    EXPECT_EQ(square.size(), 9u);
    EXPECT_EQ(square, cells(3, 2, 3));

    size = 0;
    Run(SkillPacketsCast(kSourceId, 0, 1, 5, 2447, 2000, 1));
    auto both = cells(3, 2, 3);
    const auto one = cells(1, 5, 1);
    both.insert(both.end(), one.begin(), one.end());
    std::sort(both.begin(), both.end());
    world.RenderGameObjects(view, nullptr);
    EXPECT_EQ(drawn(), both);
}

TEST_F(SkillPackets, TheBattleLogTellsOfThePlayersAndThePartysCastsOnly)
{
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    g_windowMgr.MakeWindow(WID_NEW_CHAT);
    RecordingChatWnd::s_lines.clear();
    Run(SkillPacketsCast(player->aid, kTargetId, 0, 0, 737, 0, 0));
    Run(SkillPacketsCast(player->aid, kTargetId, 0, 0, 737, 0, 1)); // not announced
    Run(SkillPacketsCast(kSourceId, kTargetId, 0, 0, 737, 0, 0));   // neither the player nor the party
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x00FFFFu);
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
}

} // namespace
