#include "actor/ACTSTRUCT.h"
#include "actor/ActorEffectHooks.h"
#include "actor/CActorSkillEffectHost.h"
#include "actor/CNumEffect.h"
#include "actor/VelEffectViewHooks.h"
#include "actor/CPlayer.h"
#include "actor/IVelEffect.h"
#include "actor/SActorMoveEntryInfo.h"
#include "actor/SActorStateInfo.h"
#include "actor/SMoveInfo.h"
#include "actor/SPositionInfo.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/StubVelEffect.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

class GameActorTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        g_actorHooks.gameModeMsg = [this](int msg, int64_t a, int64_t, int64_t, int64_t) {
            gameModeMsgs.emplace_back(msg, a);
        };
        g_actorHooks.removeActorWindow = [this](UIWindow* window) { removedWindows.push_back(window); };
        g_actorHooks.requestGuildEmblem = [this](int guild, int version) { emblems.emplace_back(guild, version); };
    }

    void Appear(CGameActor& actor, int msg, const SActorEntryInfo& entry, int mode = 0)
    {
        actor.SendMsg(nullptr, msg, 0, mode, 0, 0, &entry);
    }

    std::vector<std::pair<int, int64_t>> gameModeMsgs;
    std::vector<UIWindow*> removedWindows;
    std::vector<std::pair<int, int>> emblems;
};

TEST_F(GameActorTest, StandStatesGiveTheirKindsAndDirectionsTheirAngles)
{
    struct Case
    {
        int standState, kind, pcAction, monsterAction;
    } cases[] = {{0, 0, 0, 0}, {1, 3, 8 * 8, 4 * 8}, {2, 6, 2 * 8, 0}};
    int aid = 1;
    for (const Case& c : cases)
        for (int job : {0, 1002})
        {
            auto* actor = new CGameActor;
            world.AddActor(actor);
            SActorEntryInfo entry;
            entry.aid = aid++;
            entry.job = job;
            entry.x = 3;
            entry.y = 4;
            entry.standState = c.standState;
            Appear(*actor, CGameActor::MSG_APPEAR, entry, CGameActor::kAppearModeArrived);
            EXPECT_EQ(actor->GetStateKind(), c.kind) << c.standState;
            EXPECT_EQ(actor->GetActionState(), c.kind) << c.standState;
            EXPECT_EQ(actor->baseAction, job == 0 ? c.pcAction : c.monsterAction) << c.standState << " " << job;
            EXPECT_EQ(actor->GetCellX(), 3);
            EXPECT_EQ(actor->GetCellY(), 4);
        }

    CGameActor* actor = Spawn(50, 0, 5, 5);
    for (int dir = 0; dir < 16; ++dir)
    {
        SActorEntryInfo entry;
        entry.aid = 50;
        entry.x = 5;
        entry.y = 5;
        entry.dir = dir;
        Appear(*actor, CGameActor::MSG_APPEAR_KNOWN, entry);
        EXPECT_FLOAT_EQ(actor->angle, static_cast<float>(((dir & 7) + 4) * 45)) << dir;
    }
    // Direction 4 faces 360 degrees, as the turn packet sets it too.
    EXPECT_FLOAT_EQ(CGameActor::DirectionToAngle(4), 360.0f);
}

TEST_F(GameActorTest, UpdatesKeepTheObjectTypeAndTheDeadStayDead)
{
    auto* pet = new CGameActor;
    pet->objectType = 7;
    world.AddActor(pet);
    SActorEntryInfo entry;
    entry.aid = 70;
    entry.job = 1002;
    entry.x = 2;
    entry.y = 2;
    entry.standState = 1;
    for (int msg : {CGameActor::MSG_OBJECT_APPEAR, CGameActor::MSG_OBJECT_APPEAR_KNOWN, CGameActor::MSG_APPEAR_KNOWN})
    {
        Appear(*pet, msg, entry);
        EXPECT_EQ(pet->objectType, 7) << msg;
    }
    SActorMoveEntryInfo moving;
    moving.aid = 70;
    moving.dstX = 4;
    moving.dstY = 2;
    pet->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING_KNOWN, 0, 0, 0, 0, &moving);
    EXPECT_EQ(pet->objectType, 7);

    // Dead since the first entry: neither a standing update nor a state change raises it.
    EXPECT_EQ(pet->GetStateKind(), CGameActor::STATE_DEAD);
    entry.standState = 0;
    Appear(*pet, CGameActor::MSG_APPEAR_KNOWN, entry);
    EXPECT_EQ(pet->GetStateKind(), CGameActor::STATE_DEAD);
    for (int kind : {0, 1, 6, 10})
    {
        pet->ChangeState(kind, 1);
        EXPECT_EQ(pet->GetStateKind(), CGameActor::STATE_DEAD) << kind;
    }
    // Standing up (a resurrection) leaves death.
    pet->SendMsg(nullptr, CGameActor::MSG_STAND_UP);
    EXPECT_EQ(pet->GetStateKind(), CGameActor::STATE_STAND);
    EXPECT_EQ(pet->baseAction, 0);
}

TEST_F(GameActorTest, AppearTakesIdentityJobStateWordsAndGuild)
{
    auto* pc = new CPc;
    world.AddActor(pc);
    SActorEntryInfo entry;
    entry.aid = 2000001;
    entry.gid = 150001;
    entry.job = 4008;
    entry.sex = 1;
    entry.speed = 120;
    entry.bodyState = 3;
    entry.healthState = 4;
    entry.option = 0x22; // hidden and riding
    entry.headDir = 2;
    entry.guildId = 77;
    entry.emblemVersion = 3;
    entry.sizeX = 5;
    entry.sizeY = 6;
    entry.actorFlag = 9;
    Appear(*pc, CGameActor::MSG_APPEAR, entry, CGameActor::kAppearModeArrived);
    EXPECT_EQ(pc->aid, 2000001);
    EXPECT_EQ(pc->gid, 150001);
    EXPECT_EQ(pc->GetJob(), 4008);
    EXPECT_EQ(pc->GetSpriteJob(), 4014);
    EXPECT_EQ(pc->sex, 1);
    EXPECT_EQ(pc->GetMoveSpeed(), 120);
    EXPECT_EQ(pc->bodyState, 3);
    EXPECT_EQ(pc->healthState, 4);
    EXPECT_EQ(pc->GetStateFlags(), 0x22);
    EXPECT_EQ(pc->isVisible2, 0);
    EXPECT_EQ(pc->headDir, 2);
    EXPECT_EQ(pc->sizeX, 5);
    EXPECT_EQ(pc->actorFlag, 9);
    EXPECT_EQ(pc->GetGuildId(), 77);
    ASSERT_EQ(emblems.size(), 1u);
    EXPECT_EQ(emblems[0], std::make_pair(77, 3));

    // The world's questions read the same values.
    CGameObject::ActorFacts facts;
    ASSERT_TRUE(pc->GetActorFacts(facts));
    EXPECT_EQ(facts.spriteJob, 4014);
    EXPECT_EQ(facts.guildId, 77);
    int job = 0;
    EXPECT_TRUE(world.GetActorSpriteJob(2000001, &job));
    EXPECT_EQ(job, 4014);

    // A head direction out of range is not kept.
    entry.headDir = 7;
    Appear(*pc, CGameActor::MSG_APPEAR_KNOWN, entry);
    EXPECT_EQ(pc->headDir, 0);
    pc->SendMsg(nullptr, CGameActor::MSG_HEAD_DIRECTION, 1);
    EXPECT_EQ(pc->headDir, 1);
    pc->SendMsg(nullptr, CGameActor::MSG_HEAD_DIRECTION, -1);
    EXPECT_EQ(pc->headDir, 0);
}

TEST_F(GameActorTest, RecordsAreReadOnlyWithTheirOwnKind)
{
    CGameActor* actor = Spawn(10, 0, 4, 4);
    SActorEntryInfo entry;
    entry.x = 9;
    entry.y = 9;
    SMoveInfo move;
    move.srcX = 4;
    move.srcY = 4;
    move.dstX = 9;
    move.dstY = 4;
    // Wrong records and missing ones change nothing.
    actor->SendMsg(nullptr, CGameActor::MSG_MOVE, 0, 0, 0, 0, &entry);
    actor->SendMsg(nullptr, CGameActor::MSG_MOVE);
    actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_KNOWN, 0, 0, 0, 0, &move);
    actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING_KNOWN, 0, 0, 0, 0, &entry);
    actor->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &move);
    actor->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &entry);
    actor->SendMsg(nullptr, CGameActor::MSG_QUEUE_HIT, 0, 0, 0, 0, &entry);
    actor->SendMsg(nullptr, CGameActor::MSG_MOVE_TO_POSITION, 0, 0, 0, 0, &entry);
    EXPECT_FALSE(actor->IsWalking());
    EXPECT_EQ(actor->GetCellX(), 4);
    EXPECT_EQ(actor->GetCellY(), 4);
    EXPECT_EQ(actor->bodyState, 0);
}

TEST_F(GameActorTest, ChangeStateShowsTheStateMotionAndKeepsOtherKinds)
{
    struct Case
    {
        int kind, pcAction, monsterAction;
    } cases[] = {{6, 16, 0}, {1, 8, 8}, {0, 0, 0}, {3, 64, 32}};
    CGameActor* pc = Spawn(1, 0, 3, 3);
    CGameActor* monster = Spawn(2, 1002, 5, 3);
    for (const Case& c : cases)
    {
        pc->ChangeState(c.kind, 0);
        monster->ChangeState(c.kind, 0);
        EXPECT_EQ(pc->baseAction, c.pcAction) << c.kind;
        EXPECT_EQ(monster->baseAction, c.monsterAction) << c.kind;
        EXPECT_EQ(pc->GetPlayMode(), c.kind == 3 ? CRenderObject::kPlayOnce : 1) << c.kind;
    }
    // Other kinds are kept; the action state and the motion stay.
    CGameActor* caster = Spawn(3, 0, 7, 3);
    caster->ChangeState(6, 0);
    caster->ChangeState(10, 1);
    EXPECT_EQ(caster->GetStateKind(), 10);
    EXPECT_EQ(caster->GetActionState(), CGameActor::STATE_SIT);
    EXPECT_EQ(caster->baseAction, 16);
}

TEST_F(GameActorTest, PetsIgnoreActionsPastTheirActionFile)
{
    ActorTestFiles files;
    const std::string name = files.Write("pet", std::vector<int>(16, 1));
    // Goes before the files do.
    auto holder = std::make_unique<CGameActor>();
    CGameActor* pet = holder.get();
    pet->objectType = 7;
    pet->SetAct(("sprite\\" + name + ".act").c_str());
    ASSERT_NE(pet->GetAct(), nullptr);
    pet->SetAction(8, 0, 1);
    EXPECT_EQ(pet->baseAction, 8);
    EXPECT_FLOAT_EQ(pet->GetAttackFrame(), -1.0f);
    pet->SetAction(16, 0, 1);
    EXPECT_EQ(pet->baseAction, 8);
    // Any other kind takes it.
    pet->objectType = 0;
    pet->SetAction(16, 0, 1);
    EXPECT_EQ(pet->baseAction, 16);
}

TEST_F(GameActorTest, MotionSpeedIsTheMotionTimeOver432)
{
    CGameActor* actor = Spawn(1, 0, 3, 3);
    struct Case
    {
        int value;
        float factor;
    } cases[] = {{0, 0.0f}, {216, 0.5f}, {432, 1.0f}, {1000, 1.0f}, {-50, 0.0f}};
    for (const Case& c : cases)
    {
        actor->SetMotionSpeed(c.value);
        EXPECT_FLOAT_EQ(actor->GetMotionSpeed(), c.factor) << c.value;
        EXPECT_FLOAT_EQ(actor->GetMotionSpeedFactor(), c.factor) << c.value;
    }
    // The action-speed factor multiplies in, when positive.
    actor->SetMotionSpeed(216);
    actor->SetActionSpeed(2.0f);
    EXPECT_FLOAT_EQ(actor->GetMotionSpeedFactor(), 1.0f);
    actor->SetActionSpeed(0.0f);
    actor->SetActionSpeed(-1.0f);
    EXPECT_FLOAT_EQ(actor->GetMotionSpeedFactor(), 1.0f);
}

TEST_F(GameActorTest, ActionParamsShowTheirActionUntilTheirEndTime)
{
    CGameActor* actor = Spawn(1, 0, 3, 3);
    actor->SetActionParams(96, 5, 5, 96, 5, 1, 25, 0);
    EXPECT_EQ(actor->baseAction, 96);
    EXPECT_EQ(actor->GetActionParams().durationMs, 25);
    EXPECT_EQ(actor->GetActionParams().action2, 96);
    clock.Advance(24);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->baseAction, 96);
    clock.Advance(1);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->baseAction, 0);
    // Without the end-time flag the action stays.
    actor->SetActionParams(96, 2, 2, 96, 2, 0, 25, 0);
    clock.Advance(1000);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->baseAction, 96);
    actor->SetActionValue(7);
    EXPECT_EQ(actor->GetActionValue(), 7);
}

TEST_F(GameActorTest, TheHoldFlagClearsOnceItsTimeHasPassed)
{
    CGameActor* actor = Spawn(1, 0, 3, 3);
    actor->holdFlag = 1;
    actor->holdEndTime = clock.Now() + 100;
    clock.Advance(100);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->holdFlag, 1);
    clock.Advance(1);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->holdFlag, 0);
    EXPECT_EQ(actor->holdEndTime, 0u);
}

TEST_F(GameActorTest, SpriteJobFollowsTransformationMountAndCostume)
{
    CGameActor* actor = Spawn(1, 4008, 3, 3);
    EXPECT_EQ(actor->GetSpriteJob(), 4008);
    EXPECT_EQ(actor->GetDisguiseIndex(), -1);
    actor->option = 0x20; // riding
    EXPECT_EQ(actor->GetSpriteJob(), 4014);
    EXPECT_EQ(actor->GetSpriteJob(7), 13);
    EXPECT_EQ(actor->GetRidingType(), 3);
    EXPECT_FLOAT_EQ(actor->GetMountHeightOffset(), 6.0f);

    // Transformation slots: 2 before 1 before 0, the override before all; only the
    // actor's own job is replaced.
    actor->SetTransformJob(1002, 0);
    EXPECT_EQ(actor->GetSpriteJob(), 1002);
    actor->SetTransformJob(1500, 2);
    actor->SetTransformJob(1400, 1);
    EXPECT_EQ(actor->GetSpriteJob(), 1500);
    EXPECT_EQ(actor->GetDisguiseJob(), 1500);
    actor->SetTransformOverride(1600);
    EXPECT_EQ(actor->GetSpriteJob(), 1600);
    EXPECT_EQ(actor->GetSpriteJob(7), 13);
    EXPECT_FALSE(actor->HasPcBody());
    actor->SetTransformOverride(-1);
    actor->SetTransformJob(-1, 2);
    EXPECT_EQ(actor->GetSpriteJob(), 1400);
    actor->SetTransformJob(-1, 1);
    actor->SetTransformJob(-1, 0);
    actor->SetTransformJob(999, 3); // no such slot
    EXPECT_EQ(actor->GetSpriteJob(), 4014);
    EXPECT_TRUE(actor->HasPcBody());

    // The general mount gives the all-jobs mount of a job without a mount of its own.
    CGameActor* novice = Spawn(2, 0, 4, 3);
    novice->generalMount = 1;
    EXPECT_EQ(novice->GetSpriteJob(), 4124);
    EXPECT_EQ(novice->GetRidingType(), 5);
    novice->generalMount = 0;
    EXPECT_EQ(novice->GetRidingType(), 0);

    // The local player's slots are the session's.
    const int account = g_sessionMgr.m_accountId;
    g_sessionMgr.m_accountId = 2;
    g_sessionMgr.ClearTransformJobs(true, true, true);
    novice->SetTransformJob(1300, 1);
    EXPECT_EQ(g_sessionMgr.GetTransformJob(), 1300);
    EXPECT_EQ(novice->GetSpriteJob(), 1300);
    g_sessionMgr.ClearTransformJobs(true, true, true);
    EXPECT_EQ(novice->GetSpriteJob(), 0);
    g_sessionMgr.m_accountId = account;
}

// The costume bits of the state word draw a player as the costume's job.
TEST_F(GameActorTest, CostumeBitsDrawAPlayerAsTheCostumeJob)
{
    CGameActor* actor = Spawn(1, 4008, 3, 3);
    const struct
    {
        int job;
        uint32_t option;
        int drawn;
    } cases[] = {
        {4008, 0x1000, 22},           // wedding
        {4008, 0x10000, 26},          // santa
        {4008, 0x40000, 27},          // summer
        {4008, 0x8000000, 28},        // hanbok
        {4008, 0x10000000, 29},       // festival
        {4008, 0x1020, 22},           // riding under the wedding dress
        {4008, 0x18000, 4008},        // the second-sprite bit takes the seasonal costume off
        {4008, 0x8048000, 4008},
        {4008, 0x9000, 22},           // but not the wedding dress
        {4047, 0x18000, 4048},        // and selects the job's second sprite
        {4008, 0x20, 4014},           // no costume: the mount
        {1002, 0x1000, 1002},         // monsters wear no costume
        {1002, 0x10000, 1002},
    };
    for (const auto& c : cases)
    {
        actor->SetJob(c.job);
        actor->option = c.option;
        EXPECT_EQ(actor->GetSpriteJob(), c.drawn) << c.job << " option " << std::hex << c.option;
    }
}

TEST_F(GameActorTest, GuildEmblemsAreAskedForTheJobsThatShowThem)
{
    struct Case
    {
        int job, guild, version;
        bool stored, asked;
    } cases[] = {
        {0, 0, 1, false, false},      {0, -4, 1, false, false},     {20269, 5, 0, true, true},
        {722, 5, 0, true, true},      {1288, 5, 0, true, false},    {1288, 5, 2, true, true},
        {0, 5, 0, true, false},       {4008, 5, 1, true, true},     {1002, 5, 1, true, false},
    };
    int aid = 1;
    for (const Case& c : cases)
    {
        CGameActor* actor = Spawn(aid++, c.job, 3, 3);
        emblems.clear();
        actor->SetGuildIdAndEmblem(c.guild, c.version);
        EXPECT_EQ(actor->GetGuildId(), c.stored ? c.guild : 0) << c.job << " " << c.guild << " " << c.version;
        EXPECT_EQ(emblems.size(), c.asked ? 1u : 0u) << c.job << " " << c.guild << " " << c.version;
    }
}

TEST_F(GameActorTest, AnAttackSwingsAndHitsTheTargetAsTheSwingEnds)
{
    CGameActor* attacker = Spawn(1, 0, 5, 5);
    CGameActor* target = Spawn(2, 1002, 8, 5);
    ACTSTRUCT act;
    act.action = 0;
    act.targetId = 2;
    act.damage = 40;
    act.startTime = ServerNow();
    act.sourceMotionTime = 300;
    act.targetMotionTime = 200;
    attacker->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
    EXPECT_EQ(attacker->baseAction, 10 * 8);
    EXPECT_NEAR(attacker->angle, 90.0f, 1e-3); // toward +x
    EXPECT_EQ(attacker->GetPlayMode(), CRenderObject::kPlayOnce);

    clock.Advance(299);
    ASSERT_TRUE(target->OnProcess());
    EXPECT_EQ(target->baseAction, 0);
    clock.Advance(1);
    ASSERT_TRUE(attacker->OnProcess());
    ASSERT_TRUE(target->OnProcess());
    EXPECT_EQ(attacker->baseAction, 0);  // the swing is over
    EXPECT_EQ(target->baseAction, 3 * 8); // a monster's hit action
    // The damage rises over the target as a number, once.
    const auto numbers = [this] {
        std::vector<int> values;
        for (CGameObject* object : world.GetGameObjects())
            if (auto* number = dynamic_cast<CNumEffect*>(object))
                values.push_back(number->GetValue());
        return values;
    };
    EXPECT_EQ(numbers(), std::vector<int>{40});
    clock.Advance(200);
    ASSERT_TRUE(target->OnProcess());
    EXPECT_EQ(target->baseAction, 0);

    // A miss does not make the target flinch; sitting down and standing up are states.
    act.damage = 0;
    attacker->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
    clock.Advance(300);
    ASSERT_TRUE(target->OnProcess());
    EXPECT_EQ(target->baseAction, 0);
    EXPECT_EQ(numbers(), std::vector<int>{40}) << "a miss shows no number";
    act.action = ACTSTRUCT::kSitDown;
    attacker->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
    EXPECT_EQ(attacker->GetActionState(), CGameActor::STATE_SIT);
    act.action = ACTSTRUCT::kStandUp;
    attacker->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
    EXPECT_EQ(attacker->GetActionState(), CGameActor::STATE_STAND);

    // The dead neither act nor flinch.
    target->SendMsg(nullptr, CGameActor::MSG_DIE);
    act.action = 0;
    act.damage = 10;
    act.targetId = 1;
    target->SendMsg(nullptr, CGameActor::MSG_ACTION, 0, 0, 0, 0, &act);
    EXPECT_EQ(target->baseAction, 4 * 8);
}

TEST_F(GameActorTest, HitsQueuedFromOutsideAreBoundedInCountAndTime)
{
    CGameActor* actor = Spawn(1, 0, 5, 5);
    SHitInfo hit;
    hit.damage = 5;
    hit.motionTime = 100;
    // Far in the future: it lands within the longest delay all the same.
    hit.time = clock.Now() + 0x70000000u;
    actor->SendMsg(nullptr, CGameActor::MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
    clock.Advance(CGameActor::kMaxHitDelayMs);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->baseAction, 6 * 8);

    // A flood keeps only the latest ones.
    for (int i = 0; i < 1000; ++i)
    {
        hit.time = clock.Now() + 5000;
        actor->SendMsg(nullptr, CGameActor::MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
    }
    clock.Advance(5000);
    ASSERT_TRUE(actor->OnProcess());
}

TEST_F(GameActorTest, LeavingTheViewReportsRemovesWindowsAndEndsTheActor)
{
    CGameActor* actor = Spawn(44, 0, 5, 5);
    // Windows the window manager no longer lists are not touched.
    auto* emblem = reinterpret_cast<UIWindow*>(0x1000);
    actor->emblemWnd = emblem;
    actor->SendMsg(nullptr, CGameActor::MSG_LEAVE_VIEW);
    EXPECT_EQ(actor->isRemoving, 1);
    ASSERT_EQ(gameModeMsgs.size(), 1u);
    EXPECT_EQ(gameModeMsgs[0], std::make_pair(13, int64_t{44}));
    ASSERT_EQ(removedWindows.size(), 1u);
    EXPECT_EQ(removedWindows[0], emblem);
    EXPECT_EQ(actor->emblemWnd, nullptr);
    world.ProcessGameObjects();
    EXPECT_EQ(world.GetActorByAID(44), nullptr);
}

// Either sight bit of the state word turning on plays the sight sound at the actor, once.
TEST_F(GameActorTest, ASightBitTurningOnSoundsAtTheActor)
{
    ScopedRestore hooks{g_actorEffectHooks};
    std::vector<std::string> played;
    g_actorEffectHooks.playSound = [&played](const char* name, const Vec3f&) { played.emplace_back(name); };
    auto* pc = Spawn<CPc>(1, 0, 5, 5);
    const struct
    {
        int option;
        size_t sounds; // played so far
    } steps[] = {
        {0x2, 0},    {0x3, 1},    // bit 0 on
        {0x3, 1},    {0x2003, 2}, // unchanged; bit 13 on
        {0x2000, 2}, {0x0, 2},    // bits turning off
        {0x2001, 3},              // both at once: one sound
    };
    SActorStateInfo state;
    for (const auto& step : steps)
    {
        state.option = step.option;
        pc->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &state);
        EXPECT_EQ(played.size(), step.sounds) << std::hex << step.option;
    }
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played[0], "effect\\EF_Sight.wav");
}

TEST_F(GameActorTest, StateWordsValuesAndSmallMessages)
{
    auto* pc = Spawn<CPc>(1, 0, 5, 5);
    SActorStateInfo state;
    state.bodyState = 1;
    state.healthState = 2;
    state.option = 0x2;
    state.flag = 1;
    pc->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &state);
    EXPECT_EQ(pc->bodyState, 1);
    EXPECT_EQ(pc->healthState, 2);
    EXPECT_EQ(pc->option, 0x2u);
    EXPECT_EQ(pc->stateFlag, 1);
    EXPECT_EQ(pc->isVisible2, 0);
    state.option = 0;
    pc->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &state);
    EXPECT_EQ(pc->isVisible2, 1);

    // HP and SP: a player character takes 34 as its four values, 145 as HP and maximum;
    // -1 takes only the gauge away.
    pc->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 80, 100, 30, 40);
    EXPECT_TRUE(pc->hasStatus);
    EXPECT_EQ(std::tie(pc->hp, pc->maxHp, pc->sp, pc->maxSp), std::make_tuple(80, 100, 30, 40));
    pc->SendMsg(nullptr, CGameActor::MSG_SET_HP, 60, 120, 0);
    pc->SendMsg(nullptr, CGameActor::MSG_SET_HP, -1, -1, 0);
    EXPECT_EQ(std::tie(pc->hp, pc->maxHp), std::make_tuple(60, 120));
    // Other kinds get an id with 34, not values.
    CGameActor* monster = Spawn(2, 1002, 6, 5);
    monster->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 150001);
    EXPECT_FALSE(monster->hasStatus);

    // The state-value map: missing keys are 0, values are 64-bit and read as ints.
    EXPECT_EQ(pc->GetStateValue(12), 0);
    pc->SetStateValue(12, 34);
    pc->SetStateValue(13, int64_t{1} << 33 | 5);
    EXPECT_EQ(pc->GetStateValue(12), 34);
    EXPECT_EQ(pc->GetStateValue(13), 5);

    EXPECT_FALSE(pc->CheckCounterRise(0));
    EXPECT_TRUE(pc->CheckCounterRise(10));
    EXPECT_FALSE(pc->CheckCounterRise(10));
    EXPECT_FALSE(pc->CheckCounterRise(3));
    EXPECT_TRUE(pc->CheckCounterRise(4));

    // 29 moves the object to the position; the linked object is found by id.
    pc->SetLinkedObject(2);
    EXPECT_EQ(pc->GetLinkedObject(), monster);
    SPositionInfo place;
    place.position = CellCentre(9, 9);
    monster->SendMsg(nullptr, CGameActor::MSG_MOVE_TO_POSITION, 0, 0, 0, 0, &place);
    EXPECT_FLOAT_EQ(monster->GetCellPosX(), 9.0f);
    EXPECT_FLOAT_EQ(monster->GetCellPosY(), 9.0f);
    pc->SetLinkedObject(99);
    EXPECT_EQ(pc->GetLinkedObject(), nullptr);

    std::vector<std::pair<int, int>> tracked;
    g_actorHooks.setTrackedValues = [&](int a, int b) { tracked.emplace_back(a, b); };
    pc->ProcessState(3, -1);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0], std::make_pair(3, -1));

    float value = 2.0f;
    pc->bodyScale = 0.5f;
    pc->ApplyBodyScale(&value);
    EXPECT_FLOAT_EQ(value, 2.0f);
    pc->objectFlags = 0x10;
    pc->ApplyBodyScale(&value);
    EXPECT_FLOAT_EQ(value, 1.0f);
    float head[2] = {5, 5};
    pc->GetHeadOffset(head);
    EXPECT_FLOAT_EQ(head[0], 0.0f);
    EXPECT_FLOAT_EQ(head[1], 0.0f);
}

TEST_F(GameActorTest, TheKeptEffect164IsForgottenWhenItsEffectGoes)
{
    g_actorHooks.currentWorld = [this] { return &world; };
    g_actorHooks.makeVelEffect = &StubVelEffect::Make;
    CGameActor* actor = Spawn(5, 0, 3, 3);
    ASSERT_NE(actor->LaunchEffect(164, 0, 0, 0, 0), nullptr);
    actor->effect164 = actor->FindEffect(164);
    EXPECT_TRUE(actor->HasEffect(164));
    // The effect ends and tells its master; so does a removal by id and a release of all.
    actor->SendMsg(&actor->effect164->Object(), CAbleToMakeEffect::MSG_EFFECT_ENDED);
    EXPECT_EQ(actor->effect164, nullptr);
    EXPECT_FALSE(actor->HasEffect(164));
    for (int msg : {CAbleToMakeEffect::MSG_REMOVE_EFFECT, CAbleToMakeEffect::MSG_RELEASE_EFFECTS})
    {
        ASSERT_NE(actor->LaunchEffect(164, 0, 0, 0, 0), nullptr);
        actor->effect164 = actor->FindEffect(164);
        actor->SendMsg(nullptr, msg, 164);
        EXPECT_EQ(actor->effect164, nullptr) << msg;
    }
}

TEST_F(GameActorTest, APlayerCharacterArrivingInViewShowsItsArrivalOnce)
{
    g_actorHooks.currentWorld = [this] { return &world; };
    g_actorHooks.makeVelEffect = &StubVelEffect::Make;
    const auto arrivals = [](const CGameActor& actor) { return CountEffects(actor, CGameActor::kArrivalEffectId); };
    struct Case
    {
        bool pc;
        int msg;
        int mode;
        int32_t option;
        int expected;
    };
    const Case cases[] = {
        {true, CGameActor::MSG_APPEAR, CGameActor::kAppearModeArrived, 0, 1},
        {true, CGameActor::MSG_OBJECT_APPEAR, CGameActor::kAppearModeArrived, 0, 1},
        {true, CGameActor::MSG_APPEAR, CGameActor::kAppearModeArrived, 0x40, 0}, // option bit 6
        {true, CGameActor::MSG_APPEAR, 1, 0, 0},
        {true, CGameActor::MSG_APPEAR, 0, 0, 0},
        {true, CGameActor::MSG_APPEAR_KNOWN, CGameActor::kAppearModeArrived, 0, 0},
        {false, CGameActor::MSG_APPEAR, CGameActor::kAppearModeArrived, 0, 0},
    };
    int aid = 300;
    for (const Case& c : cases)
    {
        CGameActor* actor = c.pc ? new CPc : new CGameActor;
        world.AddActor(actor);
        SActorEntryInfo entry;
        entry.aid = ++aid;
        entry.job = c.pc ? 0 : 1002;
        entry.option = c.option;
        Appear(*actor, c.msg, entry, c.mode);
        EXPECT_EQ(arrivals(*actor), c.expected) << "message " << c.msg << " mode " << c.mode;
        // The handler may start the effect as well, or send the message twice: one stays.
        Appear(*actor, c.msg, entry, c.mode);
        EXPECT_EQ(arrivals(*actor), c.expected) << "message " << c.msg << " mode " << c.mode;
    }
}

TEST_F(GameActorTest, TheChampionManagerIsAskedInEveryStep)
{
    CGameActor* actor = Spawn(7, 1002, 5, 5);
    std::vector<std::tuple<int, CGameActor*, int>> asked;
    g_actorHooks.championApplyEffects = [&](int job, CGameActor& a, int aid) { asked.emplace_back(job, &a, aid); };
    ASSERT_TRUE(actor->OnProcess());
    ASSERT_TRUE(actor->OnProcess());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_tuple(1002, actor, 7));
}

TEST_F(GameActorTest, TheSkillEffectHostAnswersForActors)
{
    g_worldHooks.makePlayer = [] { return new CPlayer; };
    g_actorHooks.currentWorld = [this] { return &world; };
    CGameObject* player = world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    CGameActor* actor = Spawn(9, 1002, 6, 5);
    actor->angle = 45.0f;
    CActorSkillEffectHost host;
    EXPECT_EQ(host.GetActorGid(actor), 9);
    EXPECT_FLOAT_EQ(host.GetActorPosition(actor).x, actor->position.x);
    EXPECT_FLOAT_EQ(host.GetActorFacing(actor), 45.0f);
    EXPECT_FALSE(host.ActorHasEffect(actor, 5));
    EXPECT_EQ(host.GetLocalPlayer(), player->AsActor());
    EXPECT_EQ(host.GetActorGid(nullptr), 0);
    EXPECT_EQ(host.LaunchActorEffect(nullptr, 5, Vec3f{}, 0), nullptr);

    // The handle is the launcher effect the carrier made; start-up's conversion turns it
    // back into the effect the carrier holds, and a message reaches that effect.
    g_actorHooks.makeVelEffect = &StubVelEffect::Make;
    CVelEffect* handle = host.LaunchActorEffect(actor, 5, Vec3f{}, 0);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(actor->GetEffects().size(), 1u);
    auto* held = static_cast<StubVelEffect*>(actor->GetEffects()[0]);
    host.SendEffectAim(handle, Vec3f{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(held->messages.empty()) << "no conversion wired: the handle reaches nothing";
    std::vector<CVelEffect*> asked;
    g_velEffectViewHooks.carrierView = [&](CVelEffect* effect) -> IVelEffect* {
        asked.push_back(effect);
        return held;
    };
    host.SendEffectAim(handle, Vec3f{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(asked, std::vector<CVelEffect*>{handle});
    ASSERT_EQ(held->messages.size(), 1u);
    EXPECT_EQ(held->messages[0][0], CActorSkillEffectHost::kEffectMsgAim);
    host.SendEffectAim(nullptr, Vec3f{});
    EXPECT_EQ(asked.size(), 1u);
    g_velEffectViewHooks = VelEffectViewHooks{};
    g_actorHooks.makeVelEffect = nullptr;
    g_worldHooks = WorldHooks{};
}

} // namespace
