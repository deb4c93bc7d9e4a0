#include "actor/CPlayer.h"
#include "actor/SGroundSkillOrder.h"
#include "actor/SMoveInfo.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/RecordingPcSpriteNames.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace
{

// A window that keeps what it was sent; the ground-skill record is copied at once, as the
// sender's record lives only during the call.
class RecordingWindow : public UIWindow
{
public:
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        msgs.push_back(msg);
        if (msg == CPlayer::kWindowGroundSkillMsg && a)
            orders.push_back(*reinterpret_cast<const SGroundSkillOrder*>(a));
        return 0;
    }
    std::vector<int> msgs;
    std::vector<SGroundSkillOrder> orders;
};

bool operator==(const SGroundSkillOrder& l, const SGroundSkillOrder& r)
{
    return std::tie(l.skillId, l.x, l.y, l.level) == std::tie(r.skillId, r.x, r.y, r.level);
}

class PlayerOrdersTest : public ActorWorldFixture
{
protected:
    struct Request
    {
        int msg;
        int64_t a, b;
        int64_t c = 0;
        bool operator==(const Request&) const = default;
    };

    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        g_actorHooks.gameModeMsg = [this](int msg, int64_t a, int64_t b, int64_t c, int64_t) {
            if (msg == CPlayer::kGameModeGroundSkill)
            {
                gameModeOrders.push_back(*reinterpret_cast<const SGroundSkillOrder*>(a));
                a = 0;
            }
            requests.push_back({msg, a, b, c});
        };
        g_actorHooks.makeWindow = [this](int id) -> UIWindow* {
            madeWindows.push_back(id);
            return &window;
        };
        g_actorHooks.checkArrival = [this](int x, int y) { arrivals.emplace_back(x, y); };
        player = Spawn<CPlayer>(1, 0, 5, 5);
        requests.clear();
    }

    RecordingPcSpriteNames names;
    CPlayer* player = nullptr;
    std::vector<Request> requests;
    std::vector<SGroundSkillOrder> gameModeOrders;
    std::vector<int> madeWindows;
    std::vector<std::pair<int, int>> arrivals;
    RecordingWindow window;
};

TEST_F(PlayerOrdersTest, OneWalkClickSendsOneWalkRequestAndChecksTheRoute)
{
    player->SendMsg(nullptr, CPlayer::MSG_WALK_TO_CELL, 9, 6);
    EXPECT_EQ(requests, (std::vector<Request>{{CPlayer::kGameModeWalk, 9, 6}}));
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, int>>{{5, 5}}));
    // The player walks only when the server's move comes back; that checks the route too.
    EXPECT_FALSE(player->IsWalking());
    SMoveInfo move;
    move.serverTick = ServerNow();
    move.srcX = 5;
    move.srcY = 5;
    move.subX = 8;
    move.subY = 8;
    move.dstX = 9;
    move.dstY = 6;
    player->SendMsg(nullptr, CGameActor::MSG_MOVE, 0, 0, 0, 0, &move);
    EXPECT_TRUE(player->IsWalking());
    EXPECT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PlayerOrdersTest, SitAndStandFollowTheActionStateUnlessBusy)
{
    struct Case
    {
        int state;
        uint8_t skillLock;
        uint8_t hold;
        std::vector<Request> expected;
    } cases[] = {
        {CGameActor::STATE_STAND, 0, 0, {{CPlayer::kGameModeAction, CPlayer::kActionSit, 0}}},
        {CGameActor::STATE_SIT, 0, 0, {{CPlayer::kGameModeAction, CPlayer::kActionStand, 0}}},
        {CGameActor::STATE_MOVE, 0, 0, {}},
        {CGameActor::STATE_DEAD, 0, 0, {}},
        {CGameActor::STATE_STAND, 1, 0, {}},
        {CGameActor::STATE_SIT, 0, 1, {}},
    };
    for (const Case& c : cases)
        for (int msg : {CPlayer::MSG_SIT, CPlayer::MSG_STAND})
        {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " msg " << msg);
            auto* p = new CPlayer;
            world.AddActor(p);
            p->ChangeState(c.state, 0);
            p->skillLock = c.skillLock;
            p->holdFlag = c.hold;
            p->holdEndTime = platform::Clock::Milliseconds() + 100000;
            requests.clear();
            p->SendMsg(nullptr, msg);
            EXPECT_EQ(requests, c.expected);
        }
}

TEST_F(PlayerOrdersTest, GroundSkillsThatAskForATextOpenTheirWindowOthersGoToTheGameMode)
{
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_LEVEL, 3);
    struct Case
    {
        int skill;
        int window; // 0: the game mode gets it
    } cases[] = {{CPlayer::kTalkBoxSkill, CPlayer::kTalkBoxWindow},
                 {CPlayer::kGraffitiSkill, CPlayer::kGraffitiWindow},
                 {83, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skill);
        madeWindows.clear();
        window.orders.clear();
        gameModeOrders.clear();
        player->SendMsg(nullptr, CPlayer::MSG_GROUND_SKILL, c.skill, 7, 8);
        const SGroundSkillOrder order{c.skill, 7, 8, 3};
        if (c.window)
        {
            EXPECT_EQ(madeWindows, std::vector<int>{c.window});
            ASSERT_EQ(window.orders.size(), 1u);
            EXPECT_TRUE(window.orders[0] == order);
            EXPECT_TRUE(gameModeOrders.empty());
        }
        else
        {
            EXPECT_TRUE(madeWindows.empty());
            ASSERT_EQ(gameModeOrders.size(), 1u);
            EXPECT_TRUE(gameModeOrders[0] == order);
        }
    }
    // Without a window manager the text skills do nothing.
    g_actorHooks.makeWindow = nullptr;
    requests.clear();
    player->SendMsg(nullptr, CPlayer::MSG_GROUND_SKILL, CPlayer::kTalkBoxSkill, 1, 1);
    EXPECT_TRUE(requests.empty());
}

TEST_F(PlayerOrdersTest, APickUpAndASkillOnATargetBecomeTheirRequestsWithTheLevelTheyCarry)
{
    // The game mode's order: target, skill, level; the level message follows.
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_LEVEL, 9);
    player->SendMsg(nullptr, CPlayer::MSG_PICK_UP, 7001);
    EXPECT_EQ(player->rememberedActorId, 7001);
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_ON_TARGET, 300, 28, 3);
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_LEVEL, 3);
    EXPECT_EQ(player->rememberedActorId, 300);
    // Without a level of its own the order takes the level last set.
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_ON_TARGET, 301, 29, 0);
    EXPECT_EQ(requests, (std::vector<Request>{{CPlayer::kGameModePickUp, 7001, 0, 0},
                                              {CPlayer::kGameModeUseSkill, 28, 300, 3},
                                              {CPlayer::kGameModeUseSkill, 29, 301, 3}}));

    // A ground skill carries its level the same way.
    player->SendMsg(nullptr, CPlayer::MSG_SKILL_LEVEL, 9);
    gameModeOrders.clear();
    player->SendMsg(nullptr, CPlayer::MSG_GROUND_SKILL, 83, 7, 8, 4);
    ASSERT_EQ(gameModeOrders.size(), 1u);
    EXPECT_TRUE(gameModeOrders[0] == (SGroundSkillOrder{83, 7, 8, 4}));
}

TEST_F(PlayerOrdersTest, AttacksAndTurnsBecomeTheirRequests)
{
    player->SendMsg(nullptr, CPlayer::MSG_ATTACK, 300, 1);
    player->SendMsg(nullptr, CPlayer::MSG_ATTACK, 301, 0);
    player->SendMsg(nullptr, CPlayer::MSG_ATTACK_UNIT, 302);
    EXPECT_EQ(player->rememberedActorId, 302);
    player->SendMsg(nullptr, CGameActor::MSG_TURN_TO_CELL, 5, 7);
    const std::vector<Request> expected = {
        {CPlayer::kGameModeAction, CPlayer::kActionAttack, 300},
        {CPlayer::kGameModeAction, CPlayer::kActionAttackRepeat, 301},
        {CPlayer::kGameModeAction, CPlayer::kActionAttack, 302},
        {CPlayer::kGameModeTurn, 0, 0},
    };
    ASSERT_EQ(requests.size(), expected.size());
    for (size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_EQ(requests[i], expected[i]) << i;
    EXPECT_EQ(requests.back().msg, CPlayer::kGameModeTurn);
}

TEST_F(PlayerOrdersTest, StatusesOnThePlayerAreKeptAndADeathEndsDead)
{
    CPlayer::ActiveStatuses().clear();
    player->SendMsg(nullptr, 110, 35, 1, 3);
    player->SendMsg(nullptr, 110, 40, 1, 7);
    player->SendMsg(nullptr, 110, 35, 0);
    EXPECT_EQ(CPlayer::ActiveStatuses(), (std::map<int, int32_t>{{40, 7}}));
    CPlayer::ActiveStatuses().clear();
    player->SendMsg(nullptr, CPlayer::MSG_DYING);
    player->SendMsg(nullptr, CGameActor::MSG_DIE);
    EXPECT_EQ(player->GetStateKind(), CGameActor::STATE_DEAD);
    EXPECT_TRUE(requests.empty());
}

} // namespace
