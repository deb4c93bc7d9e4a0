#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindow.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// A window that keeps the messages it gets, by window id.
class LookRecordingWnd : public UIWindow
{
public:
    inline static std::map<int, std::vector<std::vector<intptr_t>>> s_messages;
    explicit LookRecordingWnd(int id) : m_id(id) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t) override
    {
        s_messages[m_id].push_back({msg, a, b, c});
        return 0;
    }

private:
    int m_id;
};

constexpr int kLookOwnId = 7000;

// The map with a logging player whose effects and sounds are recorded, and recording
// windows 0, 307 and 349.
class LongParams : public testing::Test
{
protected:
    void SetUp() override
    {
        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        player = dynamic_cast<LoggingActor*>(world->GetPlayer());
        ASSERT_NE(player, nullptr);
        player->aid = kLookOwnId;
        log.names[kLookOwnId] = "P";
        LookRecordingWnd::s_messages.clear();
        for (int id : {0, 307, 349})
        {
            UIWindowFactory::Register(id, [id](const UIWindowIdRow&) { return new LookRecordingWnd(id); });
            g_windowMgr.DeleteWindow(id);
            ASSERT_NE(dynamic_cast<LookRecordingWnd*>(g_windowMgr.MakeWindow(id)), nullptr) << id;
        }
    }
    void TearDown() override
    {
        for (int id : {0, 307, 349, 21, 49})
            g_windowMgr.DeleteWindow(id);
        for (int id : {0, 307, 349})
            TestAccess<UIWindowFactory>::Remove(id);
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    void Param(int kind, int32_t value)
    {
        Run(PacketWriter(0x00B1).U16(static_cast<uint32_t>(kind)).U32(static_cast<uint32_t>(value)).Done());
    }
    static std::vector<int> Numbers(int windowId)
    {
        std::vector<int> out;
        for (const auto& m : LookRecordingWnd::s_messages[windowId])
            out.push_back(static_cast<int>(m[0]));
        return out;
    }

    SkillEffectLog log;
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [this] { return new LoggingActor(log); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    SkillEffectRecording recording{map.mode, log};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kLookOwnId};
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 0};
    ScopedRestore<int> baseLevel{g_sessionMgr.m_baseLevel, 0};
    ScopedRestore<int> jobLevel{g_sessionMgr.m_jobLevel, 0};
    ScopedRestore<SPlayerParams> params{g_playerParams};
    ScopedRestore<UIReplayHooks> replay{g_uiReplayHooks};
    LoggingActor* player = nullptr;
};

// The map with player-bodied actors: the player, two look-alikes and another player.
class LookChange : public testing::Test
{
protected:
    void SetUp() override
    {
        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        player = dynamic_cast<CPc*>(world->GetPlayer());
        ASSERT_NE(player, nullptr);
        player->aid = kLookOwnId;
        for (int id : {7001, 7002, 7003})
        {
            auto* pc = new CPc;
            pc->aid = id;
            ASSERT_TRUE(world->AddActor(pc));
            others[id] = pc;
        }
        map.mode.m_lookAlikeIds = {7002, 7001};
    }
    void Look(int aid, int kind, int32_t value, int32_t second = 0)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            map.mode, PacketReader(PacketWriter(0x01D7)
                                       .U32(static_cast<uint32_t>(aid))
                                       .U8(static_cast<uint32_t>(kind))
                                       .U32(static_cast<uint32_t>(value))
                                       .U32(static_cast<uint32_t>(second))
                                       .Done())));
    }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPc; }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kLookOwnId};
    ScopedRestore<int> hair{g_sessionMgr.m_headStyle, 0};
    ScopedRestore<int> robe{g_sessionMgr.m_robeId, 0};
    ScopedRestore<SPlayerLook> look{g_playerLook};
    CPc* player = nullptr;
    std::map<int, CPc*> others;
};

} // namespace

TEST_F(LongParams, JobLevelUpsShowTheirEffectByTheNewLevelAndEveryKindRefreshesTheBars)
{
    Param(55, 50);
    EXPECT_EQ(g_sessionMgr.m_jobLevel, 50);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"P:158"});
    EXPECT_NE(g_windowMgr.GetWindow(49), nullptr);
    Param(55, 51);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"P:337"});
    EXPECT_EQ(LookRecordingWnd::s_messages[307], (std::vector<std::vector<intptr_t>>{{6, 281, 191, 1}, {6, 281, 191, 1}}));

    LookRecordingWnd::s_messages.clear();
    Param(999, 1);
    EXPECT_EQ(Numbers(349), std::vector<int>{60});
    EXPECT_EQ(Numbers(0), std::vector<int>{60});
    EXPECT_TRUE(log.Take().empty());

    // 64-bit values: the narrow packet widens with its sign, the wide one keeps all bits.
    Param(1, -2);
    EXPECT_EQ(g_playerParams.baseExp, -2);
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        map.mode, PacketReader(PacketWriter(0x0ACB).U16(22).U64(0x123456789AULL).Done())));
    EXPECT_EQ(g_playerParams.nextBaseExp, 0x123456789A);
}

TEST_F(LongParams, MoneyEndsAnOpenExchangeFirstAndTakesTheLowHalf)
{
    ScopedRestore<int> trading{map.mode.m_tradingFlag, 1};
    ScopedRestore<CSessionMgr::TenItems> offered{g_sessionMgr.m_exchangeItems};
    ITEM_RECORD item;
    item.index = 5;
    item.count = 3;
    g_sessionMgr.m_exchangeItems[0] = item;
    Param(20, 5000);
    EXPECT_EQ(g_playerParams.money, 5000);
    EXPECT_EQ(map.mode.m_tradingFlag, 0);
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 0) << "the player's offer is taken back";
    // Without an open exchange the offer stays.
    g_sessionMgr.m_exchangeItems[0] = item;
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        map.mode, PacketReader(PacketWriter(0x0ACB).U16(20).U64(0x100000007ULL).Done())));
    EXPECT_EQ(g_playerParams.money, 7);
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 3);
}

TEST_F(LongParams, ABaseLevelUpPlaysItsSoundAndEffectAndMakesItsWindowUnlessAReplayPlays)
{
    g_uiReplayHooks.isPlaying = [] { return true; };
    Param(11, 42);
    EXPECT_EQ(player->level, 42);
    // The sound and the effect, then the job effects start afresh.
    std::vector<std::string> lines = log.Take();
    lines.resize(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"\"levelup.wav\"", "P:371"}));
    EXPECT_EQ(g_windowMgr.GetWindow(21), nullptr);
    EXPECT_EQ(LookRecordingWnd::s_messages[307], (std::vector<std::vector<intptr_t>>{{6, 281, 187, 1}}));

    g_uiReplayHooks.isPlaying = nullptr;
    g_sessionMgr.m_jobId = 4047;
    Param(11, 43);
    lines = log.Take();
    lines.resize(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"\"levelup.wav\"", "P:582"}));
    EXPECT_NE(g_windowMgr.GetWindow(21), nullptr);
}

TEST_F(LookChange, ThePlayersLookChangeIsKeptAndRepeatedOnItsLookAlikes)
{
    Look(kLookOwnId, 1, 17);
    EXPECT_EQ(g_sessionMgr.m_headStyle, 17);
    EXPECT_EQ(player->GetLook().hairStyle, 17);
    EXPECT_EQ(others[7001]->GetLook().hairStyle, 17);
    EXPECT_EQ(others[7002]->GetLook().hairStyle, 17);
    EXPECT_EQ(others[7003]->GetLook().hairStyle, 0) << "not a look-alike";

    // Another actor's change stays with that actor.
    Look(7003, 12, 5);
    EXPECT_EQ(others[7003]->GetLook().robe, 5);
    EXPECT_EQ(player->GetLook().robe, 0);
    EXPECT_EQ(g_sessionMgr.m_robeId, 0);

    Look(kLookOwnId, 3, 501);
    Look(kLookOwnId, 11, 0);
    EXPECT_EQ(g_playerLook.headgear, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(others[7002]->GetLook().headgear[0], 0);
}

TEST_F(LookChange, ASkillUnitOfTheIdTakesOnlyAJobChange)
{
    SkillEffectLog log;
    auto* unit = new LoggingActor(log);
    unit->aid = 7100;
    log.names[7100] = "U";
    ASSERT_TRUE(map.mode.GetWorld()->AddSkill(unit));
    Look(7100, 1, 17);
    EXPECT_TRUE(log.Take().empty());
    Look(7100, 0, 4001, 2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg U 47 4001 2 0"});
}

TEST_F(LookChange, TheLeftHandItemBecomesTheShieldOnlyWhenItHasNoViewOrIsEmpty)
{
    // 2101 is an item without a view of its own: a shield. 5000 has a view: no shield.
    ASSERT_EQ(g_sessionMgr.GetItemViewId(2101), -1);
    ASSERT_NE(g_sessionMgr.GetItemViewId(5000), -1);
    Look(7003, 2, 1201, 2101);
    EXPECT_EQ(others[7003]->GetLook().weapon, 1201);
    EXPECT_EQ(others[7003]->GetLook().shield, 2101);
    Look(7003, 2, 1202, 5000);
    EXPECT_EQ(others[7003]->GetLook().shield, 2101);
    Look(7003, 2, 1202, 0);
    EXPECT_EQ(others[7003]->GetLook().shield, 0);

    Look(kLookOwnId, 2, 1203, 2102);
    EXPECT_EQ((std::vector<int>{g_playerLook.weapon, g_playerLook.leftHand, g_playerLook.shield}),
              (std::vector<int>{1203, 2102, 2102}));
}
