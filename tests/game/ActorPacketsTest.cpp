#include "actor/ACTSTRUCT.h"
#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "app/CSoundMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "session/CJobLookTables.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/ChatSilence.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// The map with a recording actor as the player and one recording monster in view.
class ActorPackets : public testing::Test
{
protected:
    static constexpr int kOwnId = 2000001;
    static constexpr int kMonsterId = 110005;

    void SetUp() override
    {
        player = World().GetPlayer() ? dynamic_cast<RecordingActor*>(World().GetPlayer()) : nullptr;
        ASSERT_NE(player, nullptr);
        player->messages.clear();
        monster = new RecordingActor(kMonsterId, 1002);
        World().AddActor(monster);
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
    }
    void TearDown() override
    {
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    CWorld& World() { return *map.mode.GetWorld(); }
    static std::vector<uint8_t> Chat(uint16_t id, int speaker, const std::string& text)
    {
        return PacketWriter(id).LengthField().U32(static_cast<uint32_t>(speaker)).Text(text, text.size()).Done();
    }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(kOwnId, 1); }};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnId};
    ScopedRestore<int> petId{g_sessionMgr.m_petId, -1};
    ScopedRestore<int> mercId{g_sessionMgr.m_mercId, -1};
    ChatSilence silence;
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RecordingActor* player = nullptr;
    RecordingActor* monster = nullptr;
};

} // namespace

TEST_F(ActorPackets, WalksGoToTheirActorAndAdjustTheClockEvenWithoutOne)
{
    ScopedRestore<int> tickBase{g_sessionMgr.m_serverTickBase, 0};
    const uint8_t move[6] = {0x00, 0x40, 0x11, 0x02, 0x05, 0xA3};
    Run(PacketWriter(0x0086).U32(kMonsterId).Bytes(move, 6).U32(7000).Done());
    Run(PacketWriter(0x0087).U32(7100).Bytes(move, 6).Done());
    ASSERT_TRUE(monster->Last(CGameActor::MSG_MOVE));
    const SMoveInfo& m = *monster->Last(CGameActor::MSG_MOVE)->move;
    EXPECT_EQ((std::vector<int>{m.serverTick, m.srcX, m.srcY, m.subX, m.subY, m.dstX, m.dstY}),
              (std::vector<int>{7000, 1, 1, 10, 3, 64, 517}));
    ASSERT_TRUE(player->Last(CGameActor::MSG_MOVE));
    EXPECT_EQ(player->Last(CGameActor::MSG_MOVE)->move->serverTick, 7100);

    const int before = g_sessionMgr.m_serverTickBase;
    testsupport::ManualClock clock(50000);
    Run(PacketWriter(0x0086).U32(999).Bytes(move, 6).U32(90000).Done()); // nobody in view
    EXPECT_NE(g_sessionMgr.m_serverTickBase, before);
}

TEST_F(ActorPackets, ACellActionCarriesItsFixedMotionTimesAndANoActionValueIsDropped)
{
    Run(PacketWriter(0x008B).U32(kOwnId).U32(kMonsterId).U32(800).U16(4).U16(6).U16(static_cast<uint32_t>(-30000))
            .U16(1).U8(8).Done());
    EXPECT_TRUE(player->messages.empty());
    Run(PacketWriter(0x008B).U32(kOwnId).U32(kMonsterId).U32(800).U16(4).U16(6).U16(55).U16(0xFFFF).U8(8).Done());
    ASSERT_TRUE(player->Last(CGameActor::MSG_ACTION));
    const ACTSTRUCT& a = *player->Last(CGameActor::MSG_ACTION)->act;
    EXPECT_EQ((std::vector<int>{a.damage, a.damage2, a.action, a.targetId, a.startTime, a.hitCount, a.targetCellX,
                                a.targetCellY, a.sourceMotionTime, a.targetMotionTime, a.flag}),
              (std::vector<int>{55, 0, 8, kMonsterId, 800, -1, 4, 6, 432, 288, 0}));
}

TEST_F(ActorPackets, ActionFormsFillTheRecordAndDefaultTheirMotionTimes)
{
    const struct
    {
        const char* form;
        std::vector<uint8_t> bytes;
        std::vector<int> want; // damage, damage2, action, target, start, hits, source/target motion, flag
    } cases[] = {
        {"0x008A, source motion 0 becomes 1440",
         PacketWriter(0x008A).U32(kMonsterId).U32(kOwnId).U32(900).U32(0).U32(300).U16(25).U16(0xFFFE).U8(0)
             .U16(7).Done(),
         {25, 7, 0, kOwnId, 900, -2, 1440, 300, 0}},
        {"0x02E1, action 4 keeps a target motion of 0",
         PacketWriter(0x02E1).U32(kMonsterId).U32(kOwnId).U32(901).U32(500).U32(0).U32(70000).U16(2).U8(4)
             .U32(9).Done(),
         {70000, 9, 4, kOwnId, 901, 2, 500, 0, 0}},
        {"0x08C8, action 10 gives a target motion of 0 1440 and carries the flag",
         PacketWriter(0x08C8).U32(kMonsterId).U32(kOwnId).U32(902).U32(500).U32(0).U32(12).U8(3).U16(1).U8(10)
             .U32(0).Done(),
         {12, 0, 10, kOwnId, 902, 1, 500, 1440, 1}},
        {"0x008A, action 2 (sitting down) with target motion 0",
         PacketWriter(0x008A).U32(kMonsterId).U32(0).U32(903).U32(1).U32(0).U16(0).U16(0).U8(2).U16(0).Done(),
         {0, 0, 2, 0, 903, 0, 1, 1440, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.form);
        monster->messages.clear();
        Run(c.bytes);
        ASSERT_TRUE(monster->Last(CGameActor::MSG_ACTION));
        const ACTSTRUCT& a = *monster->Last(CGameActor::MSG_ACTION)->act;
        EXPECT_EQ((std::vector<int>{a.damage, a.damage2, a.action, a.targetId, a.startTime, a.hitCount,
                                    a.sourceMotionTime, a.targetMotionTime, a.flag}),
                  c.want);
        EXPECT_EQ(a.targetCellX, -1);
    }
    // Damage -30000 is no action; an unknown source drops the packet.
    monster->messages.clear();
    Run(PacketWriter(0x02E1).U32(kMonsterId).U32(kOwnId).U32(904).U32(1).U32(1).U32(static_cast<uint32_t>(-30000))
            .U16(1).U8(0).U32(0).Done());
    Run(PacketWriter(0x02E1).U32(424242).U32(kOwnId).U32(904).U32(1).U32(1).U32(5).U16(1).U8(0).U32(0).Done());
    EXPECT_TRUE(monster->messages.empty());
}

TEST_F(ActorPackets, ThePetSpeaksOnAQuarterOfThePlayersAttacksAtMostOnceAMinute)
{
    ScopedRestore<int> pet{g_sessionMgr.m_petId, 110009};
    ScopedRestore<int> stamp{g_sessionMgr.m_petTalkStamp, 0};
    World().AddActor(new RecordingActor(110009, 1002));
    platform::Random::Seed(7);
    testsupport::ManualClock clock(1000000);
    const auto attack = [this](int target) {
        Run(PacketWriter(0x008A).U32(kOwnId).U32(static_cast<uint32_t>(target)).U32(1).U32(1).U32(1).U16(5).U16(1)
                .U8(0).U16(0).Done());
    };
    // Within one minute at most one line, however many attacks.
    int talks = 0;
    for (int i = 0; i < 40; ++i)
    {
        const int before = g_sessionMgr.m_petTalkStamp;
        attack(500 + i);
        talks += g_sessionMgr.m_petTalkStamp != before;
    }
    EXPECT_LE(talks, 1);
    // A minute apart, about a quarter of the attacks on new targets make it speak.
    talks = 0;
    for (int i = 0; i < 400; ++i)
    {
        clock.Advance(60001);
        const int before = g_sessionMgr.m_petTalkStamp;
        attack(1000 + i);
        talks += g_sessionMgr.m_petTalkStamp != before;
    }
    EXPECT_GT(talks, 60);
    EXPECT_LT(talks, 140);
    // The same target again is no new attack: no line.
    clock.Advance(60001);
    const int before = g_sessionMgr.m_petTalkStamp;
    for (int i = 0; i < 20; ++i)
        attack(1399);
    EXPECT_EQ(g_sessionMgr.m_petTalkStamp, before);
}

TEST_F(ActorPackets, ThePetWorriesAboutThePlayersLowHpOnHalfTheNoticesAtMostEveryFiveSeconds)
{
    RequestCapture requests;
    ASSERT_TRUE(requests.connected);
    ScopedRestore<int> pet{g_sessionMgr.m_petId, 110009};
    ScopedRestore<int> petClass{g_sessionMgr.m_petClass, 7};
    ScopedRestore<int> hunger{g_sessionMgr.m_petHunger, 80};
    ScopedRestore<int> intimacy{g_sessionMgr.m_petIntimacy, 950};
    ScopedRestore<int> stamp{g_sessionMgr.m_petTalkStamp, 0};
    ScopedRestore<int> hp{g_sessionMgr.m_hp, 1000};
    ScopedRestore<int> maxHp{g_sessionMgr.m_maxHp, 1000};
    World().AddActor(new RecordingActor(110009, 1002));
    platform::Random::Seed(11);
    testsupport::ManualClock clock(1000000);
    const auto hpNotice = [this](int value) {
        Run(PacketWriter(0x00B0).U16(5).U32(static_cast<uint32_t>(value)).Done());
    };
    // The pet's acts the server hears of: its talk, then its emotion.
    const auto acts = [this, &requests] {
        std::vector<uint32_t> out;
        for (const auto& p : requests.Sent(map.mode))
            if (p.size() == 6 && p[0] == 0xA9 && p[1] == 0x01)
                out.push_back(PacketReader(p).U32(2));
        return out;
    };
    const int hungerLevel = CSessionMgr::GetHungerLevel(80);
    std::vector<uint32_t> worry{static_cast<uint32_t>(g_sessionMgr.GetPetTalkKey(7, 2, hungerLevel))};
    // An emotion of -1 (none for these levels) is never sent.
    if (const int emotion = g_sessionMgr.GetPetEmotionValue(hungerLevel, CSessionMgr::GetIntimacyLevel(950), 2);
        emotion != -1)
        worry.push_back(static_cast<uint32_t>(emotion));

    // A quarter of the HP or more: never.
    for (int i = 0; i < 40; ++i)
    {
        clock.Advance(5001);
        hpNotice(250);
    }
    EXPECT_TRUE(acts().empty());
    // Below it, five seconds apart, about half of the notices make it speak.
    int spoke = 0;
    for (int i = 0; i < 200; ++i)
    {
        clock.Advance(5001);
        hpNotice(249);
        const std::vector<uint32_t> said = acts();
        if (!said.empty())
        {
            EXPECT_EQ(said, worry);
            ++spoke;
        }
    }
    EXPECT_GT(spoke, 70);
    EXPECT_LT(spoke, 130);
    // Within five seconds at most once, however many notices.
    clock.Advance(5001);
    for (int i = 0; i < 30; ++i)
        hpNotice(100);
    EXPECT_LE(acts().size(), worry.size());
    // Without the pet in view it stays silent.
    World().DeleteActor(110009);
    for (int i = 0; i < 20; ++i)
    {
        clock.Advance(5001);
        hpNotice(100);
    }
    EXPECT_TRUE(acts().empty());
}

TEST_F(ActorPackets, TurnsEmotionsHpStatesAndSignsReachTheirActor)
{
    Run(PacketWriter(0x009C).U32(kMonsterId).U16(2).U8(4).Done());
    EXPECT_FLOAT_EQ(monster->angle, 360.0f);
    ASSERT_TRUE(monster->Last(CGameActor::MSG_HEAD_DIRECTION));
    EXPECT_EQ(monster->Last(CGameActor::MSG_HEAD_DIRECTION)->a, 2);

    Run(PacketWriter(0x00C0).U32(kMonsterId).U8(9).Done());
    ASSERT_TRUE(monster->Last(21));
    EXPECT_EQ(monster->Last(21)->a, 9);

    // HP: the own mercenary's and owned actors' values are dropped.
    g_sessionMgr.m_mercId = kMonsterId;
    Run(PacketWriter(0x0106).U32(kMonsterId).U16(10).U16(20).Done());
    EXPECT_FALSE(monster->Last(CGameActor::MSG_STATUS_VALUES));
    Run(PacketWriter(0x0A0E).U32(kMonsterId).U32(10).U32(20).Done());
    EXPECT_FALSE(monster->Last(CGameActor::MSG_STATUS_VALUES));
    g_sessionMgr.m_mercId = -1;
    Run(PacketWriter(0x080E).U32(kMonsterId).U32(70000).U32(90000).Done());
    ASSERT_TRUE(monster->Last(CGameActor::MSG_STATUS_VALUES));
    EXPECT_EQ(monster->Last(CGameActor::MSG_STATUS_VALUES)->a, 70000);
    EXPECT_EQ(monster->Last(CGameActor::MSG_STATUS_VALUES)->b, 90000);
    Run(PacketWriter(0x02E0).U32(kMonsterId).Zero(24).U16(3).U16(4).Done());
    EXPECT_EQ(monster->Last(CGameActor::MSG_STATUS_VALUES)->a, 3);

    // State words: the player keeps its own.
    Run(PacketWriter(0x0229).U32(kOwnId).U16(1).U16(2).U32(0x20000).U8(1).Done());
    ASSERT_TRUE(player->Last(CGameActor::MSG_STATE));
    const SActorStateInfo& s = *player->Last(CGameActor::MSG_STATE)->state;
    EXPECT_EQ((std::vector<int>{s.bodyState, s.healthState, s.option, s.flag}), (std::vector<int>{1, 2, 0x20000, 1}));
    EXPECT_EQ(g_sessionMgr.m_playerOption, 0x20000u);
    Run(PacketWriter(0x0119).U32(kMonsterId).U16(3).U16(4).U16(5).U8(0).Done());
    EXPECT_EQ(monster->Last(CGameActor::MSG_STATE)->state->option, 5);

    // Shop sign: exactly 80 characters of title.
    Run(PacketWriter(0x0131).U32(kMonsterId).Text(std::string(90, 'k'), 80).Done());
    ASSERT_TRUE(monster->Last(CGameActor::MSG_SHOP_TITLE));
    EXPECT_EQ(monster->Last(CGameActor::MSG_SHOP_TITLE)->text->text, std::string(80, 'k'));
    Run(PacketWriter(0x0132).U32(kMonsterId).Done());
    EXPECT_TRUE(monster->Last(CGameActor::MSG_SHOP_TITLE_OFF));
}

TEST_F(ActorPackets, ThePlayersBodyAndHealthStatesShowAsStatusIcons)
{
    ScopedRestore<int> body{g_playerBodyState, 0};
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> icons{g_sessionMgr.m_playerStatusList, {}};
    const auto shown = [] {
        std::vector<int> ids;
        for (const auto& s : g_sessionMgr.m_playerStatusList)
            ids.push_back(s.statusId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Body 2, health bits 0x001, 0x010 (sent by the server on its own) and 0x100.
    Run(PacketWriter(0x0229).U32(kOwnId).U16(2).U16(0x111).U32(0).U8(0).Done());
    EXPECT_EQ(shown(), (std::vector<int>{876, 883, 891}));
    // The next state turns the old body icon off and the cleared health bits with it.
    Run(PacketWriter(0x0229).U32(kOwnId).U16(6).U16(0x002).U32(0).U8(0).Done());
    EXPECT_EQ(shown(), (std::vector<int>{880, 884}));
    // Body state 5 has no icon; a monster's states and the short form touch no icons.
    Run(PacketWriter(0x0229).U32(kOwnId).U16(5).U16(0).U32(0).U8(0).Done());
    EXPECT_EQ(shown(), std::vector<int>{});
    Run(PacketWriter(0x0229).U32(kMonsterId).U16(1).U16(1).U32(0).U8(0).Done());
    Run(PacketWriter(0x0119).U32(kOwnId).U16(1).U16(1).U16(0).U8(0).Done());
    EXPECT_EQ(shown(), std::vector<int>{});
}

TEST_F(ActorPackets, AStateChangeWithoutTheCartStatusEmptiesTheCartAndClosesItsWindow)
{
    ScopedRestore<int> cart{g_sessionMgr.m_equipWindowValue, 0};
    ScopedRestore<CSessionMgr::ItemList> cartItems{g_sessionMgr.m_cart, {}};
    // The cart status starts with its value and ends with the plain status change.
    const auto cartStatus = [this](int value) {
        if (value > 0)
            Run(PacketWriter(0x0983).U16(673).U32(kOwnId).U8(1).U32(9999).U32(9999).U32(static_cast<uint32_t>(value))
                    .U32(0).U32(0).Done());
        else
            Run(PacketWriter(0x0196).U16(673).U32(kOwnId).U8(0).Done());
    };
    ITEM_RECORD wheel;
    wheel.index = 2;
    wheel.SetItemId(501);
    wheel.count = 3;
    const auto pushCart = [&] {
        g_sessionMgr.m_cart = {wheel};
        ASSERT_NE(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM), nullptr);
    };

    // With the cart status on, state changes of either form leave the cart alone.
    cartStatus(1);
    pushCart();
    Run(PacketWriter(0x0119).U32(kOwnId).U16(0).U16(0).U16(0).U8(0).Done());
    Run(PacketWriter(0x0229).U32(kOwnId).U16(0).U16(0).U32(0).U8(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(WID_MERCHANT_ITEM), nullptr);
    EXPECT_EQ(g_sessionMgr.GetCartCount(), 1);

    // Another actor's state change never touches the player's cart.
    cartStatus(0);
    Run(PacketWriter(0x0119).U32(kMonsterId).U16(0).U16(0).U16(0).U8(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(WID_MERCHANT_ITEM), nullptr);

    // Once the status ended, the player's next state change of either form empties it.
    for (const uint16_t form : {uint16_t{0x0119}, uint16_t{0x0229}})
    {
        pushCart();
        PacketWriter change(form);
        change.U32(kOwnId).U16(0).U16(0);
        Run((form == 0x0119 ? change.U16(0) : change.U32(0)).U8(0).Done());
        EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_ITEM), nullptr) << std::hex << form;
        EXPECT_EQ(g_sessionMgr.GetCartCount(), 0) << std::hex << form;
    }
}

TEST_F(ActorPackets, ATargetOutOfReachPlacesBothAndTheResurrectedPlayerMayActAgain)
{
    Run(PacketWriter(0x0139).U32(kMonsterId).U16(5).U16(6).U16(1).U16(2).U16(9).Done());
    EXPECT_EQ(g_attackRange, 9);
    ASSERT_TRUE(monster->Last(CGameActor::MSG_PLACE_AT_CELL));
    EXPECT_EQ(monster->Last(CGameActor::MSG_PLACE_AT_CELL)->a, 5);
    EXPECT_EQ(player->Numbers(), (std::vector<int>{CGameActor::MSG_PLACE_AT_CELL, 60}));
    EXPECT_EQ(player->messages[1].a, kMonsterId);

    map.mode.m_playerDead = 1;
    map.mode.m_npcDialogActive = 1;
    Run(PacketWriter(0x0148).U32(kOwnId).U16(0).Done());
    EXPECT_TRUE(player->Last(CGameActor::MSG_STAND_UP));
    EXPECT_EQ(map.mode.m_playerDead, 0);
    EXPECT_EQ(map.mode.m_npcDialogActive, 0);
}

// The sound manager runs its music fades on a thread of its own.
class ActorPacketsMusicThreads : public ActorPackets
{
};

TEST_F(ActorPacketsMusicThreads, BackOnTheSameMapAfterDyingTheMapsMusicStartsAgain)
{
    // The game mode's answer to the player's state: 3 while dead.
    class StateHost : public CSessionHost
    {
    public:
        bool IsGameMode() override { return true; }
        bool GetLocalPlayerState(int* out) override
        {
            *out = state;
            return true;
        }
        int state = 0;
    } host;
    CSessionHost* before = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ScopedRestore<int> soundMode{g_soundSettings.soundMode, 0};
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    struct Restore
    {
        CSessionHost* host;
        ~Restore()
        {
            CSoundMgr::DestroyInstance();
            g_sessionMgr.SetHost(host);
        }
    } restore{before};
    ScopedRestore<std::string> current{g_sessionMgr.m_currentMapName, "cells"};
    const auto backHere = [this] { Run(PacketWriter(0x0091).Text("cells.gat", 16).U16(3).U16(4).Done()); };

    backHere();
    EXPECT_EQ(g_soundMgr->RequestedMusic(), "") << "alive: the music goes on";
    host.state = 3;
    backHere();
    EXPECT_EQ(g_soundMgr->RequestedMusic(), "bgm\\01.mp3") << "the map's music (none listed: the first)";
}

TEST_F(ActorPackets, ALookAlikeLeavesTheListOnlyWhenItIsDeleted)
{
    auto* unit = new RecordingActor(300001, 0);
    World().AddActor(unit);
    map.mode.m_lookAlikeIds = {300001, 300002};
    Run(PacketWriter(0x0120).U32(300001).Done());
    EXPECT_EQ(World().GetActorByAID(300001), nullptr);
    Run(PacketWriter(0x0120).U32(300002).Done()); // listed, but already gone
    EXPECT_EQ(map.mode.m_lookAlikeIds, std::vector<int>{300002});
}

TEST_F(ActorPackets, MemberPositionsMarkTheMinimapAndTheBattlefieldFormSkipsThePlayer)
{
    map.mode.m_partyMemberCells.clear();
    Run(PacketWriter(0x0107).U32(kMonsterId).U16(12).U16(34).Done());
    EXPECT_EQ(map.mode.m_partyMemberCells.at(kMonsterId), std::make_pair(12, 34));
    // The party form marks the player too; the battlefield form never does.
    Run(PacketWriter(0x0107).U32(kOwnId).U16(5).U16(6).Done());
    EXPECT_EQ(map.mode.m_partyMemberCells.at(kOwnId), std::make_pair(5, 6));
    Run(PacketWriter(0x02DF).U32(kOwnId).Zero(26).U16(7).U16(8).Done());
    EXPECT_EQ(map.mode.m_partyMemberCells.at(kOwnId), std::make_pair(5, 6));
    Run(PacketWriter(0x02DF).U32(kMonsterId).Zero(26).U16(70).U16(80).Done());
    EXPECT_EQ(map.mode.m_partyMemberCells.at(kMonsterId), std::make_pair(70, 80));
    map.mode.m_partyMemberCells.clear();
    map.mode.m_partyMemberColours.clear();
}

TEST_F(ActorPackets, TheMvpMarkReachesTheActorOrThePlayerAndASlidePlacesTheActorAtOnce)
{
    Run(PacketWriter(0x010C).U32(kMonsterId).Done());
    EXPECT_TRUE(monster->Last(36));
    EXPECT_FALSE(player->Last(36));
    Run(PacketWriter(0x010C).U32(kOwnId).Done());
    EXPECT_TRUE(player->Last(36));

    Run(PacketWriter(0x01FF).U32(kMonsterId).U16(3).U16(5).Done());
    float x = 0, z = 0;
    map.mode.CellToWorld(3, 5, &x, &z);
    EXPECT_FLOAT_EQ(monster->position.x, x);
    EXPECT_FLOAT_EQ(monster->position.z, z);
    int cellX = -1, cellY = -1;
    map.mode.WorldToCell(monster->position.x, monster->position.z, &cellX, &cellY);
    EXPECT_EQ(std::make_pair(cellX, cellY), std::make_pair(3, 5));
}

TEST_F(ActorPackets, AnOtherTeamsActorShowsItsWordWindowAndLosesItOnJoiningTheOwnTeam)
{
    ScopedRestore<int> team{g_playerTeam, 0};
    Run(PacketWriter(0x02DD).U32(kOwnId).Zero(24).U8(1).Done());
    EXPECT_EQ(g_playerTeam, 1);
    Run(PacketWriter(0x02DD).U32(kMonsterId).Zero(24).U8(2).Done());
    EXPECT_EQ(monster->team, 2);
    EXPECT_NE(monster->wordDisplayWnd, nullptr);
    Run(PacketWriter(0x02DD).U32(kMonsterId).Zero(24).U8(1).Done());
    EXPECT_EQ(monster->wordDisplayWnd, nullptr);
}

TEST_F(ActorPackets, TheProgressBarRunsInMillisecondsAndItsEndStandsTheWaitingPlayerUp)
{
    ScopedRestore<int> active{g_progressBarActive, 0};
    Run(PacketWriter(0x02F0).U32(0xFF).U32(3).Done());
    EXPECT_EQ(player->Last(CGameActor::MSG_SHOW_CAST_GAUGE)->a, 3000);
    EXPECT_EQ(g_progressBarActive, 1);
    Run(PacketWriter(0x09D1).U32(kMonsterId).U32(0xFF).U32(2).Done());
    EXPECT_EQ(monster->Last(CGameActor::MSG_SHOW_CAST_GAUGE)->a, 2000);
    player->ChangeState(8, 0);
    Run(PacketWriter(0x02F2).Done());
    EXPECT_TRUE(player->Last(83));
    EXPECT_EQ(player->GetStateKind(), CGameActor::STATE_STAND);
}

TEST_F(ActorPackets, ChatLinesAcceptOnlyTheirLengthsAndGoWhereThePlayerCanSeeThem)
{
    // Lengths: 8 (no text) and 370 are refused, 9 and 369 taken.
    Run(Chat(0x008D, kMonsterId, ""));
    Run(Chat(0x008D, kMonsterId, std::string(362, 'x')));
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
    EXPECT_FALSE(monster->Last(CGameActor::MSG_SAY));
    Run(Chat(0x008D, kMonsterId, "a"));
    Run(Chat(0x008D, kMonsterId, std::string(361, 'y')));
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 2u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], (std::pair<std::string, uint32_t>{"a", 0xFFFFFF}));
    EXPECT_EQ(RecordingChatWnd::s_lines[1].first.size(), 361u);
    ASSERT_TRUE(monster->Last(CGameActor::MSG_SAY));
    EXPECT_EQ(monster->Last(CGameActor::MSG_SAY)->text->text.size(), 361u);

    // Silenced: only the balloon.
    RecordingChatWnd::s_lines.clear();
    ChatSilence::Set(1, 1);
    Run(Chat(0x008D, kMonsterId, "quiet"));
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(monster->Last(CGameActor::MSG_SAY)->text->text, "quiet");
    ChatSilence::Set(1, 0);

    // A highlighted account is shown even then, in its service's colour.
    ChatSilence::Set(0, 1);
    ScopedRestore<std::vector<int>> yellow{g_clientConfig.yellowAids, {kMonsterId}};
    ScopedRestore<int> service{g_serviceType, 0};
    for (const auto& [type, colour] : std::vector<std::pair<int, uint32_t>>{{5, 0xFFFF00}, {10, 0x1D8DFF}, {0, 0x00FFFF}})
    {
        RecordingChatWnd::s_lines.clear();
        g_serviceType = type;
        Run(Chat(0x008D, kMonsterId, "hear"));
        EXPECT_EQ(RecordingChatWnd::s_lines, (std::vector<std::pair<std::string, uint32_t>>{{"hear", colour}}));
    }
    ChatSilence::Set(0, 0);
    g_clientConfig.yellowAids.clear();

    // In a chat room the line goes to the room only: no balloon.
    monster->messages.clear();
    ASSERT_NE(g_windowMgr.MakeWindow(28), nullptr);
    Run(Chat(0x008D, kMonsterId, "room"));
    EXPECT_FALSE(monster->Last(CGameActor::MSG_SAY));
    g_windowMgr.DeleteWindow(28);

    // The second form: own lines and others' in their colours, with balloons.
    RecordingChatWnd::s_lines.clear();
    Run(Chat(0x0109, kOwnId, "mine"));
    Run(Chat(0x0109, kMonsterId, "yours"));
    EXPECT_EQ(RecordingChatWnd::s_lines, (std::vector<std::pair<std::string, uint32_t>>{{"mine", 0x00C8FF},
                                                                                       {"yours", 0xC8C8FF}}));
    EXPECT_EQ(player->Last(CGameActor::MSG_SAY)->text->text, "mine");
    EXPECT_EQ(monster->Last(CGameActor::MSG_SAY)->text->text, "yours");
}

TEST_F(ActorPackets, AMonsterSaysItsLineOnANewTargetAndTheChatShowsItUnlessSilenced)
{
    // The session finds the monster's name card through its host and its talk name from
    // the job names.
    class TalkHost : public CSessionHost
    {
    public:
        ActorInfo GetActorInfo(int id) override
        {
            ActorInfo info;
            info.found = id == kMonsterId;
            info.nameCardName = "Wobbin";
            return info;
        }
    };
    TalkHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    ScopedRestore<int> service{g_serviceType, 1};
    ScopedRestore<CJobLookTables> jobs{g_sessionMgr.m_jobLooks};
    CLuaBridge lua;
    lua.Open();
    const std::string names = "function ReqJobName(id) if id == 1002 then return 'WOBBIN' end return nil end";
    ASSERT_TRUE(lua.RunBuffer(names.c_str(), static_cast<int>(names.size())));
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    const std::string table = "<enemy_monster_talk_table><wobbin><attack>grr</attack></wobbin></enemy_monster_talk_table>";
    ASSERT_TRUE(g_sessionMgr.m_talkTables.MonsterTalk().Parse(table.data(), table.data() + table.size()));
    const auto attack = [this](int target) {
        Run(PacketWriter(0x008A).U32(kMonsterId).U32(static_cast<uint32_t>(target)).U32(1).U32(1).U32(1).U16(5)
                .U16(1).U8(0).U16(0).Done());
    };
    const auto said = [this] {
        int count = 0;
        for (const auto& m : monster->messages)
            count += m.msg == CGameActor::MSG_SAY && m.text && m.text->text == "Wobbin : grr";
        return count;
    };

    attack(kOwnId);
    EXPECT_EQ(said(), 1);
    EXPECT_EQ(RecordingChatWnd::s_lines,
              (std::vector<std::pair<std::string, uint32_t>>{{"Wobbin : grr", 0xFAFAFA}}));
    // The same target again is the same fight: nothing more is said.
    attack(kOwnId);
    EXPECT_EQ(said(), 1);
    // Silenced, the balloon still shows but the chat takes no line.
    ChatSilence::Set(1, 1);
    attack(kOwnId + 1);
    EXPECT_EQ(said(), 2);
    EXPECT_EQ(RecordingChatWnd::s_lines.size(), 1u);

    const std::string empty = "<enemy_monster_talk_table/>";
    g_sessionMgr.m_talkTables.MonsterTalk().Parse(empty.data(), empty.data() + empty.size());
    g_sessionMgr.SetHost(previousHost);
}
