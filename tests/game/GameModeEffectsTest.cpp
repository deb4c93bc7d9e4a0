// Sprite animations over actors by kind, and the effects the game mode starts on actors:
// one effect toward a target, the effects of an item used, and their replacement.
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/CGameActor.h"
#include "actor/CMsgEffect.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/services/CGameSkillEffectHost.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "app/net/PacketReader.h"
#include "game/mode/GameModeGlobals.h"
#include "game/services/ItemUseEffects.h"
#include "game/services/MsgEffectKinds.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "resource/CActRes.h"
#include "resource/CSprRes.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/actor/StubVelEffect.h"
#include "tests/game/CGameModeAccess.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/SprWriter.h"
#include "tests/support/ActWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A launcher effect that records the messages it gets with the sender's id.
class EffectsTestVelEffect : public StubVelEffect
{
public:
    static std::vector<std::string>* messages;
    void HandleMsg(CGameObject* sender, int msg, int64_t a, int64_t, int64_t) override
    {
        if (messages)
            messages->push_back(std::to_string(effectId) + ": " + std::to_string(msg) + " " + std::to_string(a) +
                                " from " + std::to_string(sender ? sender->aid : 0));
    }
    void HandleMsgWithPayload(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c,
                              const CMsgPayload* payload) override
    {
        HandleMsg(sender, msg, a, b, c);
        const auto* points = CMsgPayload::As<CEffectMsgPayload>(payload);
        if (messages && points && points->hasFirst)
            messages->back() += " at " + std::to_string(static_cast<int>(points->first.x)) + "," +
                                std::to_string(static_cast<int>(points->first.z));
    }
    static VelEffectMade Make()
    {
        auto* effect = new EffectsTestVelEffect;
        return VelEffectMade{reinterpret_cast<CVelEffect*>(static_cast<IVelEffect*>(effect)), effect};
    }
};
std::vector<std::string>* EffectsTestVelEffect::messages = nullptr;

// An actor whose effects message 109 cannot remove.
class EffectsTestStuckActor : public CGameActor
{
public:
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override
    {
        if (msg == MSG_REMOVE_EFFECT)
        {
            ++removals;
            return;
        }
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
    int removals = 0;
};

class GameModeEffectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_actorHooks.currentWorld = [this] { return map.mode.GetWorld(); };
        g_actorHooks.makeVelEffect = &EffectsTestVelEffect::Make;
        EffectsTestVelEffect::messages = &messages;
        ASSERT_NE(map.mode.GetWorld(), nullptr);
    }
    void TearDown() override { EffectsTestVelEffect::messages = nullptr; }

    template <typename Actor = CGameActor> Actor* AddActor(int aid)
    {
        auto* actor = new Actor;
        actor->aid = aid;
        map.mode.GetWorld()->AddActor(actor);
        return actor;
    }

    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld};
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect};
    ScopedRestore<std::function<bool(int)>> registered{g_actorHooks.isRegisteredEffect};
    ScopedRestore<decltype(ActorEffectHooks::launchEffect)> launch{g_actorEffectHooks.launchEffect};
    ScopedRestore<decltype(ActorEffectHooks::setEffectParam)> setParam{g_actorEffectHooks.setEffectParam};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    std::vector<std::string> messages;
};

} // namespace

TEST(GameModeMsgEffectKinds, RowsGiveFilesTypeAndAction)
{
    const struct
    {
        int kind;
        const char* spr;
        const char* act;
        int type;
        int action;
        int skinName;
    } cases[] = {
        {0, "이팩트\\mvp.spr", "이팩트\\mvp.act", 2, 0, 0},
        {2, "이팩트\\emotion.spr", "이팩트\\emotion.act", 4, 8, 0},
        {13, "%s.spr", "%s.act", 17, 3, 2},
        {22, "%s.spr", "%s.act", 25, 2, 3},
        {24, "이팩트\\매.spr", "이팩트\\베이비매.act", 18, 0, 0},
        {31, "cursors.spr", "cursors.act", 26, 10, 0},
        {42, "몬스터\\워그.spr", "몬스터\\베이비워그.act", 31, 0, 0},
        {68, "이팩트\\emotion.spr", "이팩트\\emotion.act", 38, 28, 0},
        {70, "이팩트\\WINDHAWK_WOLF.spr", "이팩트\\WINDHAWK_WOLF.act", 27, 0, 0},
        // Kinds without a row of their own show the plain message sprite.
        {15, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
        {65, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
        {66, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
        {71, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
        {-1, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const MsgEffectKind& row = FindMsgEffectKind(c.kind);
        EXPECT_STREQ(row.spr, c.spr);
        EXPECT_STREQ(row.act, c.act);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.action, c.action);
        EXPECT_EQ(row.skinName, c.skinName);
    }
    int listed = 0;
    for (int kind = 0; kind <= 70; ++kind)
        listed += FindMsgEffectKind(kind).kind == kind;
    EXPECT_EQ(listed, 68); // 0..70 without 15, 65 and 66
}

TEST_F(GameModeEffectsTest, AMessageEffectIsFiledBoundToItsOwnerAndStarted)
{
    CGameActor* owner = AddActor(700);
    CMsgEffect* effect = map.mode.NewMsgEffect(14, 3, owner, 5);
    ASSERT_NE(effect, nullptr);
    const auto& objects = map.mode.GetWorld()->GetGameObjects();
    EXPECT_NE(std::find(objects.begin(), objects.end(), effect), objects.end());
    EXPECT_EQ(effect->GetType(), 18);
    EXPECT_EQ(effect->GetOwnerId(), 700);
    EXPECT_EQ(effect->GetAnchor(), 3);
    EXPECT_EQ(effect->flag, 5);
    EXPECT_TRUE(effect->IsStarted());

    // An emotion without its script plays action 0 with type 1; a skin number keeps its
    // value and clears its start flag.
    CMsgEffect* emotion = map.mode.NewEmotionEffect(1, 9, owner);
    ASSERT_NE(emotion, nullptr);
    EXPECT_EQ(emotion->GetType(), 1);
    CMsgEffect* number = map.mode.NewDamageSkinEffect(2, 1234, owner);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetType(), 13);
    EXPECT_EQ(number->keptValue, 1234);
    EXPECT_EQ(number->startFlag, 0);
}

TEST_F(GameModeEffectsTest, AnItemUsedAgainReplacesItsEffectButDirectLaunchesStack)
{
    CGameActor* actor = AddActor(800);
    map.mode.ShowItemUseEffect(501, 800);
    map.mode.ShowItemUseEffect(501, 800);
    EXPECT_EQ(CountEffects(*actor, 204), 1);

    // 684 launches 261 straight away (stacking) and replaces its 220.
    map.mode.ShowItemUseEffect(684, 800);
    map.mode.ShowItemUseEffect(684, 800);
    EXPECT_EQ(CountEffects(*actor, 261), 2);
    EXPECT_EQ(CountEffects(*actor, 220), 1);

    // 12043 lies in a range of effect 593; 100150 brings a main and a second effect.
    map.mode.ShowItemUseEffect(12043, 800);
    map.mode.ShowItemUseEffect(100150, 800);
    EXPECT_EQ(CountEffects(*actor, 593), 1);
    EXPECT_EQ(CountEffects(*actor, 1595), 1);
    EXPECT_EQ(CountEffects(*actor, 1596), 1);

    // Items that only sound, unknown items and unknown actors start nothing.
    const size_t before = actor->GetEffects().size();
    map.mode.ShowItemUseEffect(522, 800);
    map.mode.ShowItemUseEffect(12027, 800);
    map.mode.ShowItemUseEffect(999999, 800);
    map.mode.ShowItemUseEffect(501, 801);
    EXPECT_EQ(actor->GetEffects().size(), before);
}

TEST_F(GameModeEffectsTest, AnEffectThatCannotBeRemovedEndsTheReplacement)
{
    auto* actor = AddActor<EffectsTestStuckActor>(810);
    map.mode.ShowItemUseEffect(501, 810);
    map.mode.ShowItemUseEffect(501, 810); // must not spin on the copy that stays
    EXPECT_EQ(actor->removals, 1);
    EXPECT_EQ(CountEffects(*actor, 204), 2);
}

TEST(GameModeItemUseEffects, SoundsAndPairedRows)
{
    const struct
    {
        int item;
        int main;
        int second;
        const char* sound;
    } cases[] = {
        {522, 0, 0, "_heal_effect.wav"},      {554, 491, 0, "_heal_effect.wav"},
        {12027, 0, 0, "wraith_die.wav"},      {22669, 0, 0, "wraith_die.wav"},
        {12028, 576, 0, nullptr},             {12033, 581, 0, nullptr},
        {12119, 51, 0, "evil_cloud_hermit_attack.wav"},
        {12251, 596, 0, nullptr},             {12255, 595, 0, nullptr},
        {14550, 686, 0, nullptr},             {100148, 1597, 1598, nullptr},
        {12317, 706, 0, "effect\\storm.wav"}, {11582, 7, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        const ItemUseEffect* use = FindItemUseEffect(c.item);
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(use->main, c.main);
        EXPECT_EQ(use->second, c.second);
        EXPECT_STREQ(use->sound ? use->sound : "", c.sound ? c.sound : "");
    }
    const ItemUseEffect* both = FindItemUseEffect(12218);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->direct[0], 375);
    EXPECT_EQ(both->direct[1], 440);
    EXPECT_EQ(both->main, 0);
    for (int none : {500, 524, 12040, 12101, 100151})
        EXPECT_EQ(FindItemUseEffect(none), nullptr) << none;
}

TEST_F(GameModeEffectsTest, StartEffectGoesThroughTheManagerOrTheSourcesLauncher)
{
    CGameActor* source = AddActor(900);
    CGameActor* target = AddActor(901);
    EXPECT_FALSE(map.mode.StartEffect(30, nullptr, target, -1));
    EXPECT_FALSE(map.mode.StartEffect(30, source, nullptr, -1));
    EXPECT_TRUE(messages.empty());

    // An unregistered id: the source launches it and the effect learns its target's
    // position and the parameter.
    target->position = Vec3f{12.0f, 0.0f, 34.0f};
    EXPECT_TRUE(map.mode.StartEffect(30, source, target, 7));
    EXPECT_EQ(messages, (std::vector<std::string>{"30: 14 0 from 901 at 12,34", "30: 44 7 from 901"}));

    // A registered id goes to the effect manager; 539 brings 980 along.
    std::vector<std::string> launched;
    g_actorHooks.isRegisteredEffect = [](int id) { return id == 539 || id == 600; };
    g_actorEffectHooks.launchEffect = [&launched](int owner, int id, const Vec3f&, int targetId, int colour) {
        launched.push_back(std::to_string(owner) + " " + std::to_string(id) + " -> " + std::to_string(targetId) +
                           " " + std::to_string(colour));
        return id != 600;
    };
    std::vector<std::string> params;
    g_actorEffectHooks.setEffectParam = [&params](int owner, int id, int param) {
        params.push_back(std::to_string(owner) + " " + std::to_string(id) + " " + std::to_string(param));
    };
    EXPECT_TRUE(map.mode.StartEffect(539, source, target, -1));
    EXPECT_FALSE(map.mode.StartEffect(600, source, target, -1));
    EXPECT_EQ(launched, (std::vector<std::string>{"900 539 -> 901 -1", "900 980 -> 901 -1", "900 600 -> 901 -1"}));
    EXPECT_TRUE(params.empty());
    // A parameter goes into the new effect once it runs, not into its launch.
    launched.clear();
    EXPECT_TRUE(map.mode.StartEffect(539, source, target, 3));
    EXPECT_EQ(launched, (std::vector<std::string>{"900 539 -> 901 -1", "900 980 -> 901 -1"}));
    EXPECT_EQ(params, (std::vector<std::string>{"900 539 3"}));
}

// The skill-effect rows that start a game-mode effect reach the running map's game mode;
// without one they start nothing.
TEST_F(GameModeEffectsTest, TheSkillEffectHostStartsEffectsThroughTheRunningGameMode)
{
    CGameActor* source = AddActor(900);
    CGameActor* target = AddActor(901);
    target->position = Vec3f{12.0f, 0.0f, 34.0f};
    CGameSkillEffectHost host;
    host.StartEffect(30, source, target, 7);
    EXPECT_TRUE(messages.empty()) << "no game mode runs";
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    host.StartEffect(30, source, target, 7);
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    EXPECT_EQ(messages, (std::vector<std::string>{"30: 14 0 from 901 at 12,34", "30: 44 7 from 901"}));
}

// The player's HUD effect hears of the player only while the interface shows.
TEST_F(GameModeEffectsTest, ThePlayersHudEffectIsSignalledUnlessTheInterfaceIsHidden)
{
    ScopedRestore<int> own{g_sessionMgr.m_accountId, 900};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* made = new CGameActor;
                                                                made->aid = 900;
                                                                return static_cast<CGameObject*>(made);
                                                            }};
    CGameObject* made = map.mode.GetWorld()->CreatePlayer();
    ASSERT_NE(made, nullptr);
    CGameActor* me = made->AsActor();
    ASSERT_TRUE(me->LaunchEffect(164, 0.0f, 0.0f, 0.0f, 0));
    me->effect164 = me->GetEffects().back();
    ScopedRestore<int> hidden{g_windowMgr.m_hideState, 2};
    map.mode.PingPlayerEffect(900);
    EXPECT_TRUE(messages.empty());
    g_windowMgr.m_hideState = 1;
    map.mode.PingPlayerEffect(900);
    map.mode.PingPlayerEffect(901);
    EXPECT_EQ(messages, (std::vector<std::string>{"164: 44 1 from 900"}));
}

// A character whose state says it carries a falcon gets the falcon following it; the
// falcon flies off when the state no longer says so.
TEST_F(GameModeEffectsTest, AFalconFollowsACharacterWhileItsStateCarriesOne)
{
    ScopedRestore<decltype(ActorHooks::newMsgEffect)> hook{
        g_actorHooks.newMsgEffect,
        [this](int kind, int64_t anchor, CGameObject* owner, uint8_t flag) {
            return map.mode.NewMsgEffect(kind, anchor, owner, flag);
        }};
    CGameActor* hunter = AddActor(710);
    hunter->isPc = 1;
    const auto state = [this](int option) {
        const auto bytes = PacketWriter(0x0229).U32(710).U16(0).U16(0).U32(static_cast<uint32_t>(option)).U8(0).Done();
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    };
    const auto falcons = [this] {
        int n = 0;
        for (CGameObject* object : map.mode.GetWorld()->GetGameObjects())
            if (const auto* e = dynamic_cast<const CMsgEffect*>(object); e && e->GetOwnerId() == 710 && e->GetType() == 18)
                ++n;
        return n;
    };
    state(0x20);
    EXPECT_EQ(falcons(), 0);
    state(0x10 | 0x20);
    state(0x10);
    EXPECT_EQ(falcons(), 1) << "one falcon however often the state says so";
    state(0);
    map.mode.GetWorld()->ProcessGameObjects();
    EXPECT_EQ(falcons(), 0);
}

// The player's cart follows the cart number the session keeps: the cart of the chosen
// look, its baby-sized form for a baby job, another cart when the number changes, none at
// 0. Other characters pull none of the player's carts.
TEST_F(GameModeEffectsTest, ThePlayersCartFollowsTheCartNumberTheSessionKeeps)
{
    std::vector<int> asked;
    ScopedRestore<decltype(ActorHooks::newMsgEffect)> hook{
        g_actorHooks.newMsgEffect, [this, &asked](int kind, int64_t anchor, CGameObject* owner, uint8_t flag) {
            asked.push_back(kind);
            return map.mode.NewMsgEffect(kind, anchor, owner, flag);
        }};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* made = new CGameActor;
                                                                made->aid = 2000001;
                                                                return static_cast<CGameObject*>(made);
                                                            }};
    ASSERT_NE(map.mode.GetWorld()->CreatePlayer(), nullptr);
    CGameActor* player = map.mode.GetWorld()->GetPlayer()->AsActor();
    ASSERT_NE(player, nullptr);
    ScopedRestore<int> account{g_sessionMgr.m_accountId, player->aid};
    ScopedRestore<int> cart{g_sessionMgr.m_equipWindowValue, 0};
    CGameActor* other = AddActor(player->aid + 1);
    other->isPc = 1;
    const auto carts = [this] {
        int n = 0;
        for (CGameObject* object : map.mode.GetWorld()->GetGameObjects())
            if (const auto* e = dynamic_cast<const CMsgEffect*>(object); e && e->GetType() == 3)
                ++n;
        return n;
    };
    const auto frame = [this] { map.mode.GetWorld()->ProcessGameObjects(); };

    player->SetJob(5);
    frame();
    EXPECT_TRUE(asked.empty());
    g_sessionMgr.m_equipWindowValue = 3;
    frame();
    frame();
    EXPECT_EQ(asked, (std::vector<int>{17}));
    EXPECT_EQ(carts(), 1);
    g_sessionMgr.m_equipWindowValue = 10;
    frame();
    frame();
    EXPECT_EQ(asked, (std::vector<int>{17, 54}));
    EXPECT_EQ(carts(), 1);
    g_sessionMgr.m_equipWindowValue = 99; // a look the client does not know: the plain cart
    frame();
    player->SetJob(4023);
    g_sessionMgr.m_equipWindowValue = 1;
    frame();
    EXPECT_EQ(asked, (std::vector<int>{17, 54, 1, 25}));
    g_sessionMgr.m_equipWindowValue = 0;
    frame();
    frame();
    EXPECT_EQ(carts(), 0);
    EXPECT_EQ(asked.size(), 4u);
}

// The skin numbers over actors show the skin the options saved from the first frame on:
// the names come from the options as they were loaded, before any equipment window ran.
TEST_F(GameModeEffectsTest, SkinNumbersShowTheSavedSkinAsTheOptionsLoadedIt)
{
    auto sprite = [this](const std::string& name) {
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = image.height = 4;
        image.indexes.assign(16, 1);
        spr.paletteImages.push_back(image);
        fixtures::ActWriter act;
        fixtures::ActWriter::Motion motion;
        motion.clips.emplace_back();
        act.actions.assign(8, {motion});
        act.delays.assign(8, 4.0f);
        const auto sprBytes = spr.Bytes();
        const auto actBytes = act.Bytes();
        map.data.Write("data\\sprite\\" + name + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
        map.data.Write("data\\sprite\\" + name + ".act", std::string(actBytes.begin(), actBytes.end()));
    };
    sprite("crit2");
    CLuaBridge lua;
    lua.Open();
    const char* script = "function GetDamageSkinSize() return 3 end\n"
                         "function GetDamageResourceName(i) return 'num' .. i, 'crit' .. i, 'miss' .. i end\n"
                         "function GetDamageMillionUnit(i) return 1000 end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(std::strlen(script))));
    std::unique_ptr<CSessionOptions> saved = std::move(g_sessionMgr.m_options);
    ScopeExit restore([&saved] { g_sessionMgr.m_options = std::move(saved); });
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    // The option file kept skin 2; loading the options reads its names.
    g_sessionMgr.Options()->damageSkin = 2;
    g_sessionMgr.Options()->LoadDamageSkinInfo();

    CMsgEffect* number = map.mode.NewDamageSkinEffect(2, 1234, AddActor(701));
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->GetSpr(), nullptr);
    EXPECT_NE(std::string(number->GetSpr()->GetName()).find("crit2"), std::string::npos);
    EXPECT_NE(number->GetAct(), nullptr);
}

// The festival town the client-info file names lights up around the player on arrival on
// the two festival services, while the effects switch is on; elsewhere, on other services,
// with it off or with no town named, it does not.
TEST_F(GameModeEffectsTest, TheFestivalTownLightsUpAroundThePlayerOnTheFestivalServices)
{
    ScopedRestore<int> service(g_serviceType, 0);
    ScopedRestore<std::string> festival(g_clientConfig.festivalMap, "lanternfair.rsw");
    ScopedRestore<decltype(g_shellHooks.scripts.getCmdOnOff)> switches(g_shellHooks.scripts.getCmdOnOff);
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* made = new CGameActor;
                                                                made->aid = 900;
                                                                return static_cast<CGameObject*>(made);
                                                            }};
    CGameObject* object = map.mode.GetWorld()->CreatePlayer();
    CGameActor* player = object ? object->AsActor() : nullptr;
    ASSERT_NE(player, nullptr);
    const struct
    {
        int service;
        const char* festivalMap;
        const char* map;
        int effectSwitch;
        int once;
        int sparks;
    } cases[] = {
        {8, "lanternfair.rsw", "lanternfair.rsw", 1, 1, 160}, {9, "lanternfair.rsw", "lanternfair.rsw", 1, 1, 160},
        {0, "lanternfair.rsw", "lanternfair.rsw", 1, 0, 0},   {10, "lanternfair.rsw", "lanternfair.rsw", 1, 0, 0},
        {8, "lanternfair.rsw", "lanternfair.rsw", 0, 0, 0},   {8, "lanternfair.rsw", "cells.rsw", 1, 0, 0},
        {8, "", "lanternfair.rsw", 1, 0, 0},                  {8, "", "", 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.service) + " " + c.map + " " + std::to_string(c.effectSwitch));
        g_serviceType = c.service;
        g_clientConfig.festivalMap = c.festivalMap;
        const int effectSwitch = c.effectSwitch;
        g_shellHooks.scripts.getCmdOnOff = [effectSwitch](const std::string& name) {
            return name == "/effect" ? effectSwitch : -1;
        };
        TestAccess<CGameMode>::SetWorldName(map.mode, c.map);
        const int onceBefore = CountEffects(*player, 301), sparksBefore = CountEffects(*player, 297);
        map.mode.ResetMapState();
        EXPECT_EQ(CountEffects(*player, 301) - onceBefore, c.once);
        EXPECT_EQ(CountEffects(*player, 297) - sparksBefore, c.sparks);
    }
    TestAccess<CGameMode>::SetWorldName(map.mode, "cells.rsw");
}
