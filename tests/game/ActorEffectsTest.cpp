#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SAnnouncement.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIWindow.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/CSessionMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace
{

// The map with a logging player and a logging member in view, effects recorded.
class ActorEffects : public testing::Test
{
protected:
    static constexpr int kOwnId = 6000;
    static constexpr int kOtherId = 6001;
    static constexpr int kAbsentId = 6009;

    void SetUp() override
    {
        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        player = dynamic_cast<LoggingActor*>(world->GetPlayer());
        ASSERT_NE(player, nullptr);
        player->aid = kOwnId;
        log.names[kOwnId] = "P";
        other = new LoggingActor(log);
        other->aid = kOtherId;
        log.names[kOtherId] = "A";
        ASSERT_TRUE(world->AddActor(other));
        player->position = Vec3f{};
        other->position = Vec3f{};
        g_sessionMgr.m_playerStatusList.clear();
        log.Take();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Sphere(int aid, int count)
    {
        return PacketWriter(0x01D0).U32(static_cast<uint32_t>(aid)).U16(static_cast<uint32_t>(count)).Done();
    }

    SkillEffectLog log;
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [this] { return new LoggingActor(log); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    SkillEffectRecording recording{map.mode, log};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnId};
    ScopedRestore<int> hp{g_sessionMgr.m_hp, 100};
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> icons{g_sessionMgr.m_playerStatusList};
    ScopedRestore<std::array<std::pair<int, int>, 6>> statusPairs{g_sessionMgr.m_statusPairs};
    ScopedRestore<std::map<int, int>> params{g_sessionMgr.m_intTable};
    ScopedRestore<std::array<int, 6>> statusBonuses{g_sessionMgr.m_statusValueBonuses};
    LoggingActor* player = nullptr;
    LoggingActor* other = nullptr;
};

} // namespace

TEST_F(ActorEffects, NumbersWithEffectsShowTheWideValueAndRaiseThePlayersValues)
{
    Run(PacketWriter(0x0B69).U32(kOwnId).U32(331).U32(0).U32(0).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 88 0 4278255360 114", "eP:331"}));
    EXPECT_EQ(g_sessionMgr.m_hp, 100);
    Run(PacketWriter(0x0B69).U32(kOwnId).U32(331).U32(25).U32(1).Done());
    EXPECT_EQ(log.Take().front(), "msg P 88 4294967321 4278255360 114");
    EXPECT_EQ(g_sessionMgr.m_hp, 125);
    // The narrow form widens the value with its sign.
    Run(PacketWriter(0x0284).U32(kOtherId).U32(659).U32(static_cast<uint32_t>(-5)).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg A 88 -5 4294901760 114", "eA:659"}));
    Run(PacketWriter(0x0284).U32(kAbsentId).U32(659).U32(1).Done());
    EXPECT_TRUE(log.Take().empty());

    // Recovery: the amount may be negative and still shows with its effect.
    Run(PacketWriter(0x013D).U16(5).U16(static_cast<uint32_t>(-7)).Done());
    EXPECT_EQ(g_sessionMgr.m_hp, 118);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 88 -7 4278255360 114", "P:331"}));
    Run(PacketWriter(0x013D).U16(6).U16(9).Done());
    EXPECT_TRUE(log.Take().empty()) << "only HP and SP";
}

TEST_F(ActorEffects, AHealPastTheLargestHpIsHeldThereInsteadOfWrapping)
{
    ScopedRestore<int> sp{g_sessionMgr.m_sp, 10};
    g_sessionMgr.m_hp = INT_MAX - 5;
    Run(PacketWriter(0x0B69).U32(kOwnId).U32(331).U32(100).U32(0).Done());
    EXPECT_EQ(g_sessionMgr.m_hp, INT_MAX);
    Run(PacketWriter(0x013D).U16(5).U16(100).Done());
    EXPECT_EQ(g_sessionMgr.m_hp, INT_MAX);
    g_sessionMgr.m_sp = INT_MIN + 3;
    Run(PacketWriter(0x0B69).U32(kOwnId).U32(332).U32(static_cast<uint32_t>(-50)).U32(0).Done());
    EXPECT_EQ(g_sessionMgr.m_sp, INT_MIN);
    log.Take();
}

TEST_F(ActorEffects, AHealThatRaisesHpOrSpDrawsTheSessionsRandomValuesAnew)
{
    using Blocks = std::array<std::array<uint8_t, 48>, 5>;
    ScopedRestore<Blocks> blocks{g_sessionMgr.m_randomBlocks};
    ScopedRestore<int> sp{g_sessionMgr.m_sp, 50};
    Blocks marked{};
    for (auto& block : marked)
        block.fill(7);
    const struct
    {
        uint32_t parameter;
        int amount;
        bool drawn;
    } cases[] = {{5, -3, false}, {7, 0, false}, {6, 9, false}, {5, 12, true}, {7, 4, true}};
    for (const auto& c : cases)
    {
        g_sessionMgr.m_randomBlocks = marked;
        Run(PacketWriter(0x013D).U16(c.parameter).U16(static_cast<uint32_t>(c.amount)).Done());
        EXPECT_EQ(g_sessionMgr.m_randomBlocks == Blocks{}, c.drawn) << c.parameter << " " << c.amount;
        log.Take();
    }
}

TEST_F(ActorEffects, NoticesEffectsAndRemovalsReachTheActorsTheyName)
{
    Run(PacketWriter(0x019B).U32(kOwnId).U32(8).Done());
    EXPECT_TRUE(log.Take().empty()) << "never the player";
    Run(PacketWriter(0x019B).U32(kOtherId).U32(8).Done());
    Run(PacketWriter(0x019B).U32(kOtherId).U32(4).Done());
    EXPECT_EQ(log.Take(), std::vector<std::string>{"A:337"});

    // Mode 1 starts the effect once; mode 0 starts it afresh; both take the number.
    Run(PacketWriter(0x0440).U32(kOtherId).U16(5).U16(1).Done());
    Run(PacketWriter(0x0440).U32(kOtherId).U16(6).U16(1).Done());
    EXPECT_EQ(log.Take(), std::vector<std::string>{"A:228 >(5,0,0)"});
    Run(PacketWriter(0x0440).U32(kOtherId).U16(7).U16(0).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg A 109 228 0 0", "A:228 >(7,0,0)"}));

    // Every copy goes, from the actor and from the effect manager.
    recording.host.running.insert({kOtherId, 900});
    Run(PacketWriter(0x0B0D).U32(kOtherId).U32(228).Done());
    Run(PacketWriter(0x0B0D).U32(kOtherId).U32(900).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg A 109 228 0 0", "remove eA:900"}));
    EXPECT_FALSE(other->HasEffect(228));

    Run(PacketWriter(0x018F).U16(2).U32(501).Done());
    Run(PacketWriter(0x018F).U16(2).U32(501).Done());
    Run(PacketWriter(0x018F).U16(8).U32(501).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"P:305", "msg P 109 305 0 0", "P:305"}));
}

TEST_F(ActorEffects, TheLevelUpStyleEffectNeedsTheEffectsSwitchAndAnActorThatIsNotNone)
{
    constexpr int kEffectSwitch = 8;
    const int saved = CCmdSwitchTable::Instance().Get(kEffectSwitch);
    // An object of id 0 in view is still no actor for this packet.
    auto* none = new LoggingActor(log);
    none->aid = 0;
    log.names[0] = "Z";
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(none));
    const struct
    {
        int effectsOn, aid;
        std::vector<std::string> shown;
    } cases[] = {
        {1, kOtherId, {"A:347"}}, {1, kOwnId, {"P:347"}}, {1, kAbsentId, {}}, {1, 0, {}}, {0, kOtherId, {}},
        {0, kOwnId, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.effectsOn << " " << c.aid);
        CCmdSwitchTable::Instance().Set(kEffectSwitch, c.effectsOn);
        Run(PacketWriter(0x01EA).U32(static_cast<uint32_t>(c.aid)).Done());
        EXPECT_EQ(log.Take(), c.shown);
    }
    CCmdSwitchTable::Instance().Set(kEffectSwitch, saved);
}

TEST_F(ActorEffects, AnEffectByIdTakesItsSimplifiedIdTheSmokeOfItsKindAndFallsBackOnTheActor)
{
    other->position = Vec3f{10.0f, 0.0f, 20.0f};
    const std::string at = " @(10,0,20)";
    const struct
    {
        int effectId, simplified;
        bool managerRefuses;
        std::vector<std::string> shown;
    } cases[] = {
        {1021, 0, false, {"e:974" + at + " smoke int 1250", "eA:1021" + at}}, // the smoke has no owner
        {90, 0, false, {"eA:90" + at}},
        {90, 1, false, {"eA:1162" + at}},
        {92, 1, false, {"eA:1163" + at}},
        {95, 1, false, {"eA:1161" + at}},
        {96, 1, false, {"eA:96" + at}},
        {90, 1, true, {"A:90"}}, // the actor starts the packet's own id
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.effectId << " " << c.simplified << " " << c.managerRefuses);
        ScopedRestore<int> simplified{g_sessionMgr.m_isMinEffect, c.simplified};
        recording.host.refusedManaged.clear();
        if (c.managerRefuses)
            recording.host.refusedManaged = {1162};
        Run(PacketWriter(0x01F3).U32(kOtherId).U32(static_cast<uint32_t>(c.effectId)).Done());
        EXPECT_EQ(log.Take(), c.shown);
    }
    recording.host.refusedManaged.clear();
    Run(PacketWriter(0x01F3).U32(kAbsentId).U32(1021).Done());
    EXPECT_TRUE(log.Take().empty());

    // Effect 568 on a homunculus raises its level by one; on another actor it does not.
    for (const int job : {6001, 1002})
    {
        other->SetJob(job);
        other->level = 4;
        Run(PacketWriter(0x01F3).U32(kOtherId).U32(568).Done());
        EXPECT_EQ(other->level, job == 6001 ? 5 : 4) << job;
        log.Take();
    }
}

TEST_F(ActorEffects, TwoSignedValuesReachThePlayerOrTheActorInView)
{
    const struct
    {
        int aid;
        std::vector<std::string> shown;
    } cases[] = {
        {kOwnId, {"msg P 144 -2 300 0"}}, {kOtherId, {"msg A 144 -2 300 0"}}, {kAbsentId, {}},
    };
    for (const auto& c : cases)
    {
        Run(PacketWriter(0x08D2).U32(static_cast<uint32_t>(c.aid)).U16(0xFFFE).U16(300).Done());
        EXPECT_EQ(log.Take(), c.shown) << c.aid;
    }
}

TEST_F(ActorEffects, TheTimedStatusPacketsHandTheirFieldsFromTheirOwnOffsets)
{
    // 0x08FF: actor, status, remaining time, three values; always on, the list form.
    const auto listed = [](int aid, int status, int remaining, int v1, int v2, int v3) {
        return PacketWriter(0x08FF).U32(static_cast<uint32_t>(aid)).U16(static_cast<uint32_t>(status))
            .U32(static_cast<uint32_t>(remaining)).U32(static_cast<uint32_t>(v1)).U32(static_cast<uint32_t>(v2))
            .U32(static_cast<uint32_t>(v3)).Done();
    };
    // 0x043F: status, actor, flag, remaining time, three values; the single form.
    const auto single = [](int status, int aid, int flag, int remaining, int v1, int v2, int v3) {
        return PacketWriter(0x043F).U16(static_cast<uint32_t>(status)).U32(static_cast<uint32_t>(aid))
            .U8(static_cast<uint32_t>(flag)).U32(static_cast<uint32_t>(remaining)).U32(static_cast<uint32_t>(v1))
            .U32(static_cast<uint32_t>(v2)).U32(static_cast<uint32_t>(v3)).Done();
    };
    struct Icon
    {
        int status, value, remaining;
        bool operator==(const Icon&) const = default;
    };
    const auto icons = [] {
        std::vector<Icon> out;
        for (const auto& s : g_sessionMgr.m_playerStatusList)
            out.push_back({s.statusId, s.value, s.remainingTime});
        return out;
    };
    // Status 339 shows its first value, 1244 its second.
    Run(listed(kOwnId, 339, 5000, 7, 8, 9));
    Run(single(1244, kOwnId, 1, 6000, 7, 8, 9));
    EXPECT_EQ(icons(), (std::vector<Icon>{{339, 7, 5000}, {1244, 8, 6000}}));
    // The single form's flag 0 takes the status off; another actor's status is no icon.
    Run(single(339, kOwnId, 0, 0, 0, 0, 0));
    Run(listed(kOtherId, 339, 5000, 7, 8, 9));
    EXPECT_EQ(icons(), (std::vector<Icon>{{1244, 8, 6000}}));
    log.Take();
    // Status 1192 on the player: the list form starts the actor's effect, the single form
    // the managed one (each after the managed one is taken off).
    Run(listed(kOwnId, 1192, 1000, 0, 0, 0));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"remove eP:1867", "P:1004", "msg P 110 1192 1 0"}));
    Run(single(1192, kOwnId, 1, 1000, 0, 0, 0));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"remove eP:1867", "eP:1867", "msg P 110 1192 1 0"}));
}

TEST_F(ActorEffects, TheHoldNeedsBothActorsButAReleaseFreesWhoeverIsThere)
{
    Run(PacketWriter(0x01D1).U32(kOtherId).U32(kAbsentId).U32(1).Done());
    EXPECT_EQ(other->holdFlag, 0);
    Run(PacketWriter(0x01D1).U32(kOtherId).U32(kOwnId).U32(1).Done());
    EXPECT_EQ((std::vector<int>{other->holdFlag, other->GetStateValue(3), player->holdFlag, player->frameFreeze}),
              (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(other->GetArgb() & 0xFFFFFF, 0x404040u);
    Run(PacketWriter(0x01D1).U32(kAbsentId).U32(kOwnId).U32(0).Done());
    EXPECT_EQ((std::vector<int>{player->holdFlag, player->frameFreeze, player->GetStateValue(3)}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player->GetArgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(other->holdFlag, 1) << "not named by the release";
}

TEST_F(ActorEffects, SpheresAndServantWeaponsFollowTheCountWithinTheirCap)
{
    Run(Sphere(kOtherId, 3));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg A 109 228 0 0", "A:228 >(3,0,0)"}));
    Run(Sphere(kOtherId, 0));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg A 109 228 0 0"});

    other->SetJob(4252);
    Run(Sphere(kOtherId, 0x7FFF));
    EXPECT_EQ(recording.host.servantWeapons, 32);
    std::vector<std::string> lines = log.Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\"effect\\DK_SERVANTWEAPON.wav\"");
    EXPECT_EQ(lines[1], "eA:1694");
    Run(Sphere(kOtherId, 0));
    EXPECT_EQ(recording.host.servantWeapons, 0);
    EXPECT_EQ(log.Take().back(), "weapon used 5202");

    // A hidden servant-weapon actor loses the effect without a sound.
    other->option = 0x2;
    Run(Sphere(kOtherId, 4));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"kill eA:1694"});

    // 0x01E1: a running sphere effect keeps its count.
    other->option = 0;
    other->SetJob(0);
    Run(PacketWriter(0x01E1).U32(kOtherId).U16(2).Done());
    Run(PacketWriter(0x01E1).U32(kOtherId).U16(5).Done());
    EXPECT_EQ(log.Take(), std::vector<std::string>{"A:228 >(2,0,0)"});
}

TEST_F(ActorEffects, ACounterShowsItsEffectOnlyWhenItRises)
{
    for (int value : {5, 5, 3, 6})
        Run(PacketWriter(0x0B68).U32(kOtherId).U32(0).U16(static_cast<uint32_t>(value)).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A:677", "A:677"}));
}

TEST_F(ActorEffects, AStatusValueListHandsEachValueToTheTimedStatus)
{
    // Length 13: two values; the odd byte is left.
    Run(PacketWriter(0x0A3B).LengthField().U32(kOwnId).U8(1).U16(4).U16(9).Done());
    std::vector<int> values;
    for (const auto& s : g_sessionMgr.m_playerStatusList)
        if (s.statusId == 895)
            values.push_back(s.value);
    EXPECT_EQ(values, (std::vector<int>{4, 9}));
}

TEST_F(ActorEffects, StatePacketsWriteCellsMarkersValuesAndTexts)
{
    C3dAttr* attr = map.mode.GetWorld()->GetAttr();
    ASSERT_NE(attr, nullptr);
    Run(PacketWriter(0x0192).U16(2).U16(3).U16(5).Zero(16).Done());
    Run(PacketWriter(0x0192).U16(8).U16(3).U16(5).Zero(16).Done());
    Run(PacketWriter(0x0192).U16(static_cast<uint32_t>(-1)).U16(0).U16(5).Zero(16).Done());
    EXPECT_EQ(attr->GetCell(2, 3)->type, 5);
    int changed = 0;
    for (const auto& cell : attr->GetCells())
        changed += cell.type == 5;
    EXPECT_EQ(changed, 1) << "cells outside the map are not written";

    Run(PacketWriter(0x0144).U32(0).U32(1).U32(10).U32(20).U8(3).U32(0x123456).Done());
    ASSERT_EQ(map.mode.m_minimapMarkers.count(3), 1u);
    EXPECT_EQ(map.mode.m_minimapMarkers[3].colour, 0xFF123456u);
    Run(PacketWriter(0x0144).U32(0).U32(2).U32(0).U32(0).U8(4).U32(0).Done());
    Run(PacketWriter(0x0144).U32(0).U32(2).U32(0).U32(0).U8(3).U32(0).Done());
    EXPECT_TRUE(map.mode.m_minimapMarkers.empty());

    // Status values: the paired types and the mapped ones land in the session; the types
    // just outside either range change nothing.
    struct StatusCase
    {
        uint32_t type;
        int base, bonus;
    };
    for (const StatusCase& c : {StatusCase{13, 9, 1}, StatusCase{15, 40, 7}, StatusCase{18, -2, 5},
                                StatusCase{219, 30, 2}, StatusCase{221, 12, 3}, StatusCase{224, 8, -1},
                                StatusCase{12, 77, 77}, StatusCase{19, 77, 77}, StatusCase{218, 77, 77},
                                StatusCase{225, 77, 77}, StatusCase{0xFFFFFFFF, 77, 77}})
        Run(PacketWriter(0x0141).U32(c.type).U32(static_cast<uint32_t>(c.base)).U32(static_cast<uint32_t>(c.bonus)).Done());
    const CSessionMgr& s = g_sessionMgr;
    EXPECT_EQ(s.GetStatusPair(13), (std::pair<int, int>{9, 1}));
    EXPECT_EQ(s.GetStatusPair(14), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(s.GetStatusPair(15), (std::pair<int, int>{40, 7}));
    EXPECT_EQ(s.GetStatusPair(18), (std::pair<int, int>{-2, 5}));
    // The trait values are the ones the status window draws.
    EXPECT_EQ((std::vector<int>{g_sessionMgr.GetParamValue(219), g_sessionMgr.GetParamValue(221),
                                g_sessionMgr.GetParamValue(224)}),
              (std::vector<int>{30, 12, 8}));
    EXPECT_EQ((std::vector<int>{s.GetStatusValueBonus(219), s.GetStatusValueBonus(221), s.GetStatusValueBonus(224)}),
              (std::vector<int>{2, 3, -1}));
    EXPECT_EQ(
        (std::vector<int>{TestAccess<CSessionMgr>::StatusValue(s, 218),
                          TestAccess<CSessionMgr>::StatusValue(s, 225), g_sessionMgr.GetParamValue(225)}),
        (std::vector<int>{0, 0, 0}))
        << "no other type reaches the value map";
    for (const auto& [base, bonus] : s.m_statusPairs)
        EXPECT_NE(base, 77);

    Run(PacketWriter(0x01E4).Done());
    EXPECT_EQ((std::vector<int>{map.mode.m_targeting.mode, map.mode.m_targeting.skillId,
                                map.mode.m_targeting.skillLevel}),
              (std::vector<int>{2, 20000, 5}));
}

TEST_F(ActorEffects, TextsOverActorsAreBoundedByThePacketAndCutAtWholeCharacters)
{
    auto* speaker = new RecordingActor(6100);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(speaker));
    // Length 8: no text, no balloon.
    Run(PacketWriter(0x08B3).LengthField().U32(6100).Done());
    EXPECT_TRUE(speaker->messages.empty());
    // 300 bytes of double-byte characters: cut to 254 bytes, never inside a character.
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "\xB0\xA1";
    Run(PacketWriter(0x08B3).LengthField().U32(6100).Text(text, text.size()).Done());
    ASSERT_NE(speaker->Last(CGameActor::MSG_SAY), nullptr);
    EXPECT_EQ(speaker->Last(CGameActor::MSG_SAY)->text->text.size(), 254u);

    // A skill unit's 21-byte text without its terminator stays whole.
    auto* unit = new RecordingActor(6200);
    ASSERT_TRUE(map.mode.GetWorld()->AddSkill(unit));
    Run(PacketWriter(0x0191).U32(6200).Text(std::string(21, 'w'), 21).Done());
    ASSERT_NE(unit->Last(CGameActor::MSG_SAY), nullptr);
    EXPECT_EQ(unit->Last(CGameActor::MSG_SAY)->text->text, std::string(21, 'w'));
}

TEST(Cooldowns, OneRecordPerSkillTheOldRecordMergesOverlaysByPlaceAndTheListReplacesAll)
{
    testsupport::ManualClock clock(1000);
    ASSERT_TRUE(CCooltimerMgr::CreateInstance());
    CCooltimerMgr& mgr = *CCooltimerMgr::GetInstance();
    mgr.ShortcutIcons() = {{28, {1, 0, 0}}, {28, {2, 0, 0}}, {29, {3, 0, 0}}};
    mgr.QuickSlotIcons() = {{30, {4, 0, 0}}};
    CGameMode mode;
    const auto run = [&mode](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    };

    // 0x0A3A: a running cooldown stays; a skill on no bar still gets its record.
    run(PacketWriter(0x0A3A).U16(29).U32(4000).U32(10000).Done());
    run(PacketWriter(0x0A3A).U16(29).U32(9000).U32(9000).Done());
    run(PacketWriter(0x0A3A).U16(31).U32(500).U32(500).Done());
    ASSERT_EQ(mgr.Cooldowns().size(), 2u);
    const CCooltimerMgr::Cooldown& first = mgr.Cooldowns()[0];
    EXPECT_EQ(first.endTime, 5000);
    ASSERT_EQ(first.shortcutGauges.size(), 1u);
    EXPECT_EQ(first.shortcutGauges[0].GetElapsedMs(), 6000);
    EXPECT_TRUE(mgr.Cooldowns()[1].shortcutGauges.empty());

    // 0x043D for a skill on two slots: one record with two overlays; none for a skill on
    // no bar; a repeat on the same place starts the record afresh.
    run(PacketWriter(0x043D).U16(28).U32(3000).Done());
    run(PacketWriter(0x043D).U16(32).U32(3000).Done());
    ASSERT_EQ(mgr.Cooldowns().size(), 3u);
    EXPECT_EQ(mgr.FindCooldown(28)->shortcutGauges.size(), 2u);
    EXPECT_EQ(mgr.FindCooldown(28)->totalMs, 3000);
    run(PacketWriter(0x043D).U16(30).U32(3000).Done());
    EXPECT_EQ(mgr.FindCooldown(30)->quickSlotGauges.size(), 1u);

    // 0x0985 replaces the list, reading only the whole records within the packet.
    run(PacketWriter(0x0985).LengthField().U16(29).U32(8000).U32(2000).U16(33).U32(1).U32(1).U8(7).Done());
    ASSERT_EQ(mgr.Cooldowns().size(), 2u);
    EXPECT_EQ(mgr.Cooldowns()[0].endTime, 3000);
    EXPECT_EQ(mgr.Cooldowns()[0].shortcutGauges[0].GetElapsedMs(), 6000);
    run(PacketWriter(0x0985).LengthField().Done());
    EXPECT_TRUE(mgr.Cooldowns().empty());
    run(PacketWriter(0x043E).LengthField().U16(40).U32(700).Done());
    ASSERT_EQ(mgr.Cooldowns().size(), 1u);
    EXPECT_EQ(mgr.Cooldowns()[0].endTime, 1700);

    // While a replay plays the records run on the playback's time, except the old list's,
    // which stays on the system timer.
    {
        ScopedRestore<int> playing{g_replayPlaying, 1};
        const int64_t playback = CReplayStream::GetInstance()->GetElapsed();
        ASSERT_NE(playback, 1000) << "the playback's time must differ from the system's here";
        run(PacketWriter(0x0985).LengthField().U16(41).U32(800).U32(300).Done());
        run(PacketWriter(0x043E).LengthField().U16(42).U32(700).Done());
        ASSERT_EQ(mgr.Cooldowns().size(), 2u);
        EXPECT_EQ(mgr.Cooldowns()[0].endTime, playback + 300);
        EXPECT_EQ(mgr.Cooldowns()[1].endTime, 1700);
    }
    CCooltimerMgr::DestroyInstance();
}

TEST_F(ActorEffects, ASkillAreaWarnsOverEveryCellOfTheScriptsSizeUntilItsDuration)
{
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.IsOpen());
    const std::string script = "function GetSkillScale(id, second)\n"
                               "  if id == 2000 and second == -1 then return 3, 1 end\n"
                               "  if id == 2001 then return 100000, 2 end\n"
                               "  error('no scale')\n"
                               "end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge(g_sessionMgr.m_sessionLua, &lua);
    testsupport::ManualClock clock(5000);
    const auto area = [](int aid, int skill, int second, int x, int y, uint32_t ms) {
        return PacketWriter(0x0A41).U32(static_cast<uint32_t>(aid)).U16(static_cast<uint32_t>(skill))
            .U16(static_cast<uint32_t>(second)).U16(static_cast<uint32_t>(x)).U16(static_cast<uint32_t>(y)).U32(ms)
            .Done();
    };

    // Width 3 and height 1 around cell (100, 50): cells 99, 100 and 101 of row 50.
    Run(area(kOtherId, 2000, -1, 100, 50, 1500));
    std::string expected = "eA:1114";
    for (int x : {99, 100, 101})
    {
        float wx = 0.0f;
        float wz = 0.0f;
        map.mode.CellToWorld(x, 50, &wx, &wz);
        expected += " pt" + SkillEffectLog::Pos(Vec3f{wx, map.mode.GetWorld()->GetHeight(wx, wz), wz});
    }
    EXPECT_EQ(log.Take(), (std::vector<std::string>{expected + " end 6500"}));

    // An actor out of view or a failing script starts nothing.
    Run(area(kAbsentId, 2000, -1, 100, 50, 1500));
    Run(area(kOtherId, 2002, 0, 100, 50, 1500));
    EXPECT_TRUE(log.Take().empty());

    // A side past the cap is cut to 128 cells.
    Run(area(kOwnId, 2001, 0, 10, 10, 0));
    const std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    size_t points = 0;
    for (size_t at = lines[0].find(" pt"); at != std::string::npos; at = lines[0].find(" pt", at + 1))
        ++points;
    EXPECT_EQ(points, 128u * 2u);
    EXPECT_NE(lines[0].find(" end 5000"), std::string::npos);
}

// The notice balloon at the top of the screen, the actor position and the old one-byte
// look change.
namespace
{

// The effects' map with the notice balloon recorded, its message strings and the player's
// name.
class ActorNotices : public ActorEffects
{
protected:
    void SetUp() override
    {
        ActorEffects::SetUp();
        ASSERT_TRUE(texts.loaded);
        m_savedName = g_sessionMgr.GetCharName();
        g_sessionMgr.SetCharName("Ava");
        g_gameModeHooks.showAnnouncement = [this](UIWindow* balloon, const SAnnouncement& a) {
            shown.push_back(a);
            return balloon ? balloon : &noticeBalloon;
        };
    }
    void TearDown() override { g_sessionMgr.SetCharName(m_savedName.c_str()); }
    static std::vector<uint8_t> Notice(const std::string& name, int value, int which, int kind)
    {
        return PacketWriter(0x020E).Text(name, 24).U32(static_cast<uint32_t>(value)).U8(static_cast<uint32_t>(which))
            .U8(static_cast<uint32_t>(kind)).Done();
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks};
    NumberedMsgStrings texts{map.data, {{837, " %s %s"}, {838, " %s %s"}, {840, " %s %s"}, {843, " %s %s"},
                                        {927, " %s %d"}, {1190, " %s"}, {1265, " %s"}}};
    std::string m_savedName;
    UIWindow noticeBalloon;
    std::vector<SAnnouncement> shown;
};

} // namespace

TEST_F(ActorNotices, TheNoticeBalloonShowsItsKindsTextWithItsEffectsAndAlwaysTakesItsPlace)
{
    const std::string sound = "\"effect\\T_피링.wav\" @(0,-250,0)";
    const struct
    {
        int kind, which, value;
        const char* name;
        std::string text;
        std::vector<std::string> effects;
    } cases[] = {
        {0, 1, 0, "Tal", "m838 Ava Tal", {}},
        {1, 0, 0, "Tal", "m840 Ava Tal", {"P:543", sound}},
        {0, 3, 0, "Tal", "", {}},                 // no text for a fourth "which"
        {20, 2, 0, "Tal", "m927 Tal 2", {"P:543"}},
        {21, 0, 0, "Tal", "m1190 Tal", {"P:543"}},
        {22, 0, 501, "", "m1265 501", {"P:543"}}, // the item's name by its id
        {30, 0, 0, "", "m1033", {"P:432"}},
        {40, 0, 1234, "", "Target HP : 1234", {}},
        {5, 0, 0, "Tal", "", {}},                 // an unknown kind is only placed
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        shown.clear();
        Run(Notice(c.name, c.value, c.which, c.kind));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].colour, 0xFFC8C8u);
        EXPECT_EQ(shown[0].fontSize, 14);
        EXPECT_EQ(shown[0].above, nullptr);
        EXPECT_EQ(log.Take(), c.effects);
    }
    EXPECT_EQ(map.mode.m_noticeBalloon, &noticeBalloon);

    // The recognition of a target without a name names the job of the value.
    shown.clear();
    Run(Notice("", 4, 0, 10));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, std::string("m843 Ava ") + g_sessionMgr.m_jobLooks.GetJobName(4, -1, g_sessionMgr.m_sex));
}

TEST_F(ActorNotices, PositionsReachThePlayerOrTheActorInView)
{
    Run(PacketWriter(0x0088).U32(kOtherId).U16(10).U16(20).Done());
    Run(PacketWriter(0x08CD).U32(kOwnId).U16(3).U16(4).Done());
    Run(PacketWriter(0x0088).U32(kAbsentId).U16(1).U16(1).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg A 19 10 20 0", "msg P 19 3 4 1"}));
}

TEST_F(ActorNotices, TheOldLookChangeKeepsThePlayersLookValuesAndChangesTheActor)
{
    ScopedRestore<SPlayerLook> look(g_playerLook);
    ScopedRestore<int> job(g_sessionMgr.m_jobId, 0);
    ScopedRestore<int> bodyPalette(g_sessionMgr.m_bodyPalette, 1);
    ScopedRestore<int> hair(g_sessionMgr.m_headStyle, 0);
    const auto change = [](int aid, int kind, int value) {
        return PacketWriter(0x00C3).U32(static_cast<uint32_t>(aid)).U8(static_cast<uint32_t>(kind))
            .U8(static_cast<uint32_t>(value)).Done();
    };
    g_playerLook.leftHand = 9;
    Run(change(kOwnId, 2, 200));
    EXPECT_EQ(g_playerLook.weapon, 200) << "a byte read unsigned";
    EXPECT_EQ(g_playerLook.leftHand, 0);
    Run(change(kOwnId, 8, 5));
    EXPECT_EQ(g_playerLook.shield, 5);
    Run(change(kOwnId, 1, 7));
    EXPECT_EQ(g_sessionMgr.m_headStyle, 7);
    Run(change(kOwnId, 0, 12));
    EXPECT_EQ(g_sessionMgr.m_jobId, 12);
    EXPECT_EQ(g_sessionMgr.m_bodyPalette, 0) << "a palette below 2 goes back to 0 with the job";
    EXPECT_EQ(player->GetJob(), 12);
    Run(change(kOtherId, 0, 13));
    EXPECT_EQ(other->GetJob(), 13);
    Run(change(kOtherId, 9, 14));
    EXPECT_EQ(other->GetJob(), 13);
    EXPECT_EQ(g_sessionMgr.m_jobId, 12) << "another actor's change leaves the player's values";
}
