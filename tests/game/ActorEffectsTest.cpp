#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CCooltimerMgr.h"
#include "game/mode/CGameMode.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/packets/CPacketDispatch.h"
#include "resource/C3dAttr.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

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
    ScopedRestore<std::array<std::pair<int, int>, 6>> statusPairs{effect_packets::g_statusPairs};
    ScopedRestore<std::map<int, int>> statusValues{effect_packets::g_statusValues};
    ScopedRestore<std::array<int, 6>> statusBonuses{effect_packets::g_statusBonuses};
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

    Run(PacketWriter(0x0141).U32(15).U32(40).U32(7).Done());
    Run(PacketWriter(0x0141).U32(221).U32(12).U32(3).Done());
    EXPECT_EQ(effect_packets::g_statusPairs[2], (std::pair<int, int>{40, 7}));
    EXPECT_EQ(effect_packets::g_statusValues[221], 12);
    EXPECT_EQ(effect_packets::g_statusBonuses[2], 3);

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
    platform::ManualClock clock(1000);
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
    CCooltimerMgr::DestroyInstance();
}
