#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/QueuedPrimitives.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWorldAccess.h"
#include "world/CGameObject.h"
#include "world/CWorld.h"
#include "world/IWorldVideoList.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Counts its instances, so every test can see that each object is deleted exactly once
// (a second delete is an AddressSanitizer error, a missing one a leak and a count).
class FakeObject : public CGameObject
{
public:
    static int live;
    static std::vector<int> deletedIds;

    explicit FakeObject(int id = 0, int charId = 0)
    {
        aid = id;
        gid = charId;
        ++live;
    }
    ~FakeObject() override
    {
        --live;
        deletedIds.push_back(aid);
        if (onDelete)
            onDelete();
    }

    bool OnProcess() override
    {
        ++processed;
        return step ? step(*this) : true;
    }
    void Render(const Matrix&) override
    {
        ++drawn;
        if (queueQuad && g_renderer)
            g_renderer->AddRP(g_renderer->GetPooledQuad(), 0);
    }
    bool MustLinger() const override { return linger; }
    bool GetActorFacts(ActorFacts& out) const override
    {
        if (!actor)
            return false;
        out = facts;
        return true;
    }

    std::function<bool(FakeObject&)> step;
    std::function<void()> onDelete;
    // Drawing queues one quad on the renderer, as a sprite does.
    bool queueQuad = false;
    int processed = 0;
    int drawn = 0;
    bool linger = false;
    bool actor = true;
    ActorFacts facts;
};

int FakeObject::live = 0;
std::vector<int> FakeObject::deletedIds;

class WorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeObject::live = 0;
        FakeObject::deletedIds.clear();
        g_worldHooks = WorldHooks{};
        g_worldHooks.makePlayer = [] { return new FakeObject(kPlayerId, 77); };
    }
    void TearDown() override
    {
        g_worldHooks = WorldHooks{};
        EXPECT_EQ(FakeObject::live, 0);
    }

    static constexpr int kPlayerId = 1000;

    FakeObject* Actor(CWorld& world, int id, int charId = 0)
    {
        auto* actor = new FakeObject(id, charId);
        // As the entry handlers do: the object list first, the actor list second.
        world.AddGameObject(actor);
        world.AddActor(actor);
        return actor;
    }
    FakeObject* Item(CWorld& world, int id)
    {
        auto* item = new FakeObject(id);
        item->actor = false;
        world.AddItem(item);
        return item;
    }
    FakeObject* Unit(CWorld& world, int id)
    {
        auto* unit = new FakeObject(id);
        world.AddSkill(unit);
        return unit;
    }

    static bool Holds(const std::vector<CGameObject*>& list, const CGameObject* object)
    {
        return std::find(list.begin(), list.end(), object) != list.end();
    }
};

} // namespace

TEST_F(WorldTest, EveryObjectIsDeletedOnceWhicheverWayItLeaves)
{
    auto world = std::make_unique<CWorld>();
    ASSERT_NE(world->CreatePlayer(), nullptr);
    Actor(*world, 1);
    Actor(*world, 2);
    Item(*world, 3);
    Unit(*world, 4);
    FakeObject* leaving = Actor(*world, 5);
    leaving->step = [](FakeObject&) { return false; };
    Actor(*world, 6);
    EXPECT_EQ(FakeObject::live, 7);

    EXPECT_TRUE(world->DeleteActor(1));
    EXPECT_FALSE(world->DeleteActor(1));
    EXPECT_TRUE(world->DeleteItem(3));
    EXPECT_FALSE(world->DeleteItem(3));
    EXPECT_TRUE(world->DeleteSkill(4));
    EXPECT_FALSE(world->DeleteSkill(4));
    world->ProcessGameObjects();
    EXPECT_EQ(FakeObject::deletedIds, (std::vector<int>{1, 3, 4, 5}));

    world->ClearObjects();
    EXPECT_EQ(FakeObject::live, 0);
    EXPECT_EQ(world->GetPlayer(), nullptr);
    EXPECT_TRUE(world->GetGameObjects().empty());
    EXPECT_TRUE(world->GetActors().empty());

    // What is left when the world goes is deleted with it.
    Actor(*world, 7);
    Item(*world, 8);
    world->CreatePlayer();
    world.reset();
    EXPECT_EQ(FakeObject::deletedIds, (std::vector<int>{1, 3, 4, 5, kPlayerId, 2, 6, 7, 8, kPlayerId}));
}

TEST_F(WorldTest, AnObjectAnsweringFalseLeavesEveryListAndSideTableInThatTick)
{
    CWorld world;
    FakeObject* unit = Unit(world, 9);
    FakeObject* item = Item(world, 10);
    FakeObject* pc = Actor(world, 11);
    world.IndexPlayerPos(11, 5, 5);
    for (FakeObject* o : {unit, item, pc})
        o->step = [](FakeObject&) { return false; };
    FakeObject* stays = Actor(world, 12);

    world.ProcessGameObjects();
    EXPECT_EQ(FakeObject::live, 1);
    EXPECT_EQ(world.GetGameObjects(), (std::vector<CGameObject*>{stays}));
    EXPECT_EQ(world.GetActors(), (std::vector<CGameObject*>{stays}));
    EXPECT_TRUE(world.GetItems().empty());
    EXPECT_TRUE(world.GetSkills().empty());
    float x = 0, z = 0;
    EXPECT_FALSE(TestAccess<CWorld>::GetIndexedPlayerPos(world, 11, x, z));
    EXPECT_EQ(stays->processed, 1);
}

TEST_F(WorldTest, ObjectsFiledDuringThePassRunInIt)
{
    CWorld world;
    FakeObject* spawner = Actor(world, 1);
    FakeObject* spawned = nullptr;
    spawner->step = [&](FakeObject&) {
        if (!spawned)
        {
            spawned = new FakeObject(2);
            // Filed only in the actor list, like a motion-blur copy: still processed.
            world.AddActor(spawned);
        }
        return true;
    };
    world.ProcessGameObjects();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->processed, 1);
    EXPECT_TRUE(Holds(world.GetGameObjects(), spawned));

    Matrix view;
    world.RenderGameObjects(view);
    EXPECT_EQ(spawned->drawn, 1);
    EXPECT_EQ(spawner->drawn, 1);
}

TEST_F(WorldTest, AnActorDeletedByAnothersStepIsNotTouchedAgainNorLeaked)
{
    CWorld world;
    Actor(world, 1);
    FakeObject* killer = Actor(world, 2);
    FakeObject* later = Actor(world, 3);
    FakeObject* self = Actor(world, 4);
    int laterRuns = 0;
    later->step = [&](FakeObject&) {
        ++laterRuns;
        return true;
    };
    int liveInsideStep = -1;
    killer->step = [&](FakeObject&) {
        EXPECT_TRUE(world.DeleteActor(3));
        EXPECT_TRUE(world.DeleteActor(1));
        // Unlinked at once, destroyed only after the pass.
        EXPECT_EQ(world.GetActorByAID(3), nullptr);
        EXPECT_EQ(world.FindActor(1), nullptr);
        liveInsideStep = FakeObject::live;
        return true;
    };
    // An object that removes itself and still answers true.
    self->step = [&](FakeObject& me) {
        EXPECT_TRUE(world.DeleteActor(me.aid));
        me.processed += 100;
        return true;
    };
    world.ProcessGameObjects();
    EXPECT_EQ(liveInsideStep, 4);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(FakeObject::live, 1);
    EXPECT_EQ(world.GetGameObjects(), (std::vector<CGameObject*>{killer}));
    EXPECT_EQ(FakeObject::deletedIds, (std::vector<int>{3, 1, 4}));
}

TEST_F(WorldTest, LookupsFollowTheirLists)
{
    CWorld world;
    CGameObject* player = world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    FakeObject* a = Actor(world, 20, 200);
    FakeObject* removing = Actor(world, 21, 300);
    removing->isRemoving = 1;
    FakeObject* b = Actor(world, 22, 300);
    FakeObject* item = Item(world, 23);
    FakeObject* unit = Unit(world, 24);

    struct Case
    {
        const char* what;
        CGameObject* got;
        CGameObject* expected;
    } cases[] = {
        {"the player is not an actor of the list", world.FindActor(kPlayerId), nullptr},
        {"the player by its own id", world.FindGameActor(kPlayerId), player},
        {"an actor by either lookup", world.FindGameActor(20), a},
        {"an actor by id", world.FindActor(20), a},
        {"by character id, skipping one being removed", world.FindPcByGID(300), b},
        {"by character id", world.FindPcByGID(200), a},
        {"the player is not found by character id", world.FindPcByGID(77), nullptr},
        {"an item", world.GetItem(23), item},
        {"an item is no actor", world.FindActor(23), nullptr},
        {"a skill unit", world.FindSkill(24), unit},
        {"a skill unit is in the actor list too", world.FindActor(24), unit},
        {"an actor is no skill unit", world.FindSkill(20), nullptr},
        {"an unknown id", world.FindGameActor(99), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // The player never joins the actor list.
    EXPECT_FALSE(world.AddActor(player));
    EXPECT_FALSE(world.DeleteActor(kPlayerId));
}

TEST_F(WorldTest, ALingeringUnitLeavesTheLookupsAndGoesWhenItsStepEnds)
{
    CWorld world;
    FakeObject* unit = Unit(world, 30);
    unit->linger = true;
    bool effectsRunning = true;
    unit->step = [&](FakeObject&) { return effectsRunning; };

    EXPECT_FALSE(world.DeleteSkill(30));
    EXPECT_EQ(world.FindSkill(30), nullptr);
    EXPECT_EQ(world.FindActor(30), nullptr);
    EXPECT_EQ(unit->isRemoving, 1);
    EXPECT_EQ(world.GetLingeringUnits(), (std::vector<CGameObject*>{unit}));
    EXPECT_FALSE(world.DeleteSkill(30));

    world.ProcessGameObjects();
    EXPECT_EQ(unit->processed, 1);
    EXPECT_EQ(FakeObject::live, 1);
    effectsRunning = false;
    world.ProcessGameObjects();
    EXPECT_EQ(FakeObject::live, 0);
    EXPECT_TRUE(world.GetLingeringUnits().empty());
}

TEST_F(WorldTest, CellToWorldGivesTheCellCornerWithIntegerHalves)
{
    // The game mode's own form gives the cell centre with float halves; for an odd
    // width the two agree, for an even one the centre is half a cell further.
    auto centre = [](int cell, int size)
    { return (static_cast<float>(cell) - static_cast<float>(size) * 0.5f) * 5.0f + 5.0f * 8.0f * 0.0625f; };
    struct Case
    {
        int width, height, cellX, cellY;
        float x, z;
    } cases[] = {{5, 4, 0, 0, -10.0f, -10.0f}, {5, 4, 3, 2, 5.0f, 0.0f}, {4, 5, 1, 4, -5.0f, 10.0f}};
    for (const Case& c : cases)
    {
        C3dAttr attr;
        ASSERT_TRUE(attr.Create(c.width, c.height));
        CWorld world;
        world.SetAttr(&attr);
        float x = 0, z = 0;
        world.CellToWorld(c.cellX, c.cellY, &x, &z);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(z, c.z);
        EXPECT_FLOAT_EQ(centre(c.cellX, c.width) - x, c.width % 2 ? 0.0f : 2.5f);
        EXPECT_FLOAT_EQ(centre(c.cellY, c.height) - z, c.height % 2 ? 0.0f : 2.5f);
    }
}

TEST_F(WorldTest, CellCentreToWorldGivesTheCentreWithFloatHalves)
{
    struct Case
    {
        int width, height;
        float cellX, cellY, x, z;
    } cases[] = {{10, 10, 0, 0, -22.5f, -22.5f}, {10, 10, 5, 5, 2.5f, 2.5f},   {11, 11, 5, 5, 0.0f, 0.0f},
                 {11, 4, 5.5f, 2.25f, 2.5f, 3.75f}, {0, 0, 2, -1, 12.5f, -2.5f}};
    for (const Case& c : cases)
    {
        C3dAttr attr;
        CWorld world;
        if (c.width > 0)
        {
            ASSERT_TRUE(attr.Create(c.width, c.height));
            world.SetAttr(&attr);
        }
        float x = 0, z = 0;
        world.CellCentreToWorld(c.cellX, c.cellY, &x, &z);
        EXPECT_FLOAT_EQ(x, c.x) << c.width << " " << c.cellX;
        EXPECT_FLOAT_EQ(z, c.z) << c.height << " " << c.cellY;
    }
}

TEST_F(WorldTest, ThePlayerIndexKeepsOneEntryPerId)
{
    C3dAttr attr;
    ASSERT_TRUE(attr.Create(10, 10));
    CWorld world;
    world.SetAttr(&attr);
    world.IndexPlayerCell(7, 6, 6);
    world.IndexPlayerCell(7, 2, 8);
    float x = 0, z = 0;
    ASSERT_TRUE(TestAccess<CWorld>::GetIndexedPlayerPos(world, 7, x, z));
    EXPECT_FLOAT_EQ(x, -15.0f);
    EXPECT_FLOAT_EQ(z, 15.0f);
    world.IndexPlayerPos(7, 1.5f, 2.5f);
    ASSERT_TRUE(TestAccess<CWorld>::GetIndexedPlayerPos(world, 7, x, z));
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(z, 2.5f);
    world.ClearObjects();
    EXPECT_FALSE(TestAccess<CWorld>::GetIndexedPlayerPos(world, 7, x, z));
}

TEST_F(WorldTest, ANewWorldHidesTheBattlefieldScores)
{
    g_sessionMgr.m_battlefieldScoreA = 3;
    g_sessionMgr.m_battlefieldScoreB = 4;
    CWorld world;
    EXPECT_EQ(g_sessionMgr.m_battlefieldScoreA, -1);
    EXPECT_EQ(g_sessionMgr.m_battlefieldScoreB, -1);
}

TEST_F(WorldTest, ClearingTellsTheOwnerAndDropsEffectsAndMapFlags)
{
    CWorld world;
    std::vector<std::string> calls;
    g_worldHooks.deleteAllEffects = [&] { calls.push_back("effects"); };
    world.SetObjectsClearedHandler([&] { calls.push_back("objects cleared"); });
    Actor(world, 1);
    world.pvpFlag = world.type2Flag = world.siegeFlag = world.battlefieldFlag = world.numberEffectFlag = 1;

    world.ClearObjects();
    EXPECT_EQ(calls, (std::vector<std::string>{"objects cleared"}));
    EXPECT_EQ(world.siegeFlag, 1);
    world.Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"objects cleared", "effects", "objects cleared"}));
    EXPECT_EQ(world.pvpFlag + world.type2Flag + world.siegeFlag + world.battlefieldFlag +
                  world.numberEffectFlag,
              0);
}

TEST_F(WorldTest, RemovedObjectsOutliveTheFrameTheyWereDrawnIn)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    g_rendererHooks.flushDeletedEffects = [] { CWorld::FlushAllFrames(); };
    CWorld world;
    Actor(world, 1);
    Actor(world, 2);
    Matrix view;
    world.RenderGameObjects(view);
    // Cleared between the drawing and the renderer's flush: the queued quads may still
    // point into the objects.
    world.ClearObjects();
    EXPECT_TRUE(world.GetGameObjects().empty());
    EXPECT_EQ(FakeObject::live, 2);
    rig.renderer->DrawScene();
    EXPECT_EQ(FakeObject::live, 0);

    // Outside a drawn frame removal is immediate.
    Actor(world, 3);
    EXPECT_TRUE(world.DeleteActor(3));
    EXPECT_EQ(FakeObject::live, 0);
}

TEST_F(WorldTest, AWorldDeletedBeforeTheFlushTakesTheQueuedQuadsWithIt)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    g_rendererHooks.flushDeletedEffects = [] { CWorld::FlushAllFrames(); };
    auto* world = new CWorld;
    FakeObject* drawn = Actor(*world, 1);
    drawn->queueQuad = true;
    bool queuedWhenFreed = true;
    drawn->onDelete = [&] { queuedWhenFreed = HasQueuedPrimitives(*rig.renderer); };
    Matrix view;
    world->RenderGameObjects(view);
    ASSERT_TRUE(HasQueuedPrimitives(*rig.renderer));
    delete world;
    EXPECT_EQ(FakeObject::live, 0);
    EXPECT_FALSE(queuedWhenFreed) << "an object was freed while a quad of the frame was still queued";
    EXPECT_TRUE(rig.renderer->DrawScene());
}

TEST_F(WorldTest, ObjectsRetiredAfterAnUndrawnFrameGoAtTheEndOfTheTickOnceNothingIsQueued)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    g_rendererHooks.flushDeletedEffects = [] { CWorld::FlushAllFrames(); };
    CWorld world;
    Actor(world, 1);
    FakeObject* sprite = Actor(world, 2);
    Matrix view;

    // Drawn, but the frame is never presented, and nothing was queued: the tick that
    // removes an object frees it.
    world.RenderGameObjects(view);
    EXPECT_TRUE(world.DeleteActor(1));
    EXPECT_EQ(FakeObject::live, 2);
    world.ProcessGameObjects();
    EXPECT_EQ(FakeObject::live, 1);

    // A quad still queued keeps the removed object until the renderer lets go of it.
    sprite->queueQuad = true;
    world.RenderGameObjects(view);
    EXPECT_TRUE(world.DeleteActor(2));
    world.ProcessGameObjects();
    EXPECT_EQ(FakeObject::live, 1);
    rig.renderer->ClearRenderLists();
    EXPECT_EQ(FakeObject::live, 0);
}

TEST_F(WorldTest, TheVideoListRunsFirstEachTickAndIsClearedWithTheWorld)
{
    struct Videos : IWorldVideoList
    {
        std::vector<std::string>* log;
        explicit Videos(std::vector<std::string>* l) : log(l) {}
        void Register(const std::string&, const Vec3f&) override {}
        void UpdateAll() override { log->push_back("videos"); }
        void Clear() override { log->push_back("clear"); }
    };
    std::vector<std::string> log;
    {
        CWorld world;
        world.SetVideoList(std::make_unique<Videos>(&log));
        Actor(world, 1)->step = [&](FakeObject&) {
            log.push_back("object");
            return true;
        };
        world.ProcessGameObjects();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"videos", "object", "clear"}));
}

TEST_F(WorldTest, AnObjectDeletedBehindTheWorldsBackIsForgotten)
{
    CWorld world;
    FakeObject* actor = Actor(world, 1);
    Item(world, 2);
    delete actor;
    EXPECT_EQ(world.FindActor(1), nullptr);
    EXPECT_EQ(world.GetGameObjects().size(), 1u);
    // Filing an object twice, or in a second world, is refused.
    CWorld other;
    auto* item = static_cast<FakeObject*>(world.GetItem(2));
    EXPECT_FALSE(world.AddGameObject(item));
    EXPECT_FALSE(other.AddActor(item));
    EXPECT_EQ(world.GetGameObjects().size(), 1u);
}

TEST_F(WorldTest, TheSessionsWorldQuestionsReadTheActors)
{
    CWorld world;
    auto* player = static_cast<FakeObject*>(world.CreatePlayer());
    player->facts.guildId = 55;
    FakeObject* monster = Actor(world, 40, 400);
    monster->facts.objectKind = 1;
    monster->facts.job = 1002;
    monster->facts.spriteJob = 1003;
    monster->facts.level = 12;

    EXPECT_TRUE(world.HasActor(40));
    EXPECT_FALSE(world.HasActor(kPlayerId));
    EXPECT_EQ(world.GetActorKind(40), 1);
    EXPECT_EQ(world.GetActorKind(99), -1);
    int job = 0;
    EXPECT_TRUE(world.GetActorSpriteJob(40, &job));
    EXPECT_EQ(job, 1003);
    EXPECT_FALSE(world.GetActorSpriteJob(99, &job));
    const CSessionHost::ActorInfo info = world.GetActorInfo(40);
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.charId, 400);
    EXPECT_EQ(info.level, 12);
    EXPECT_EQ(info.job, 1002);
    EXPECT_FALSE(world.GetActorInfo(99).found);
    int guild = 0;
    EXPECT_TRUE(world.GetLocalPlayerGuildId(&guild));
    EXPECT_EQ(guild, 55);

    EXPECT_FALSE(world.AllowsPartyMarks());
    world.siegeFlag = 1;
    EXPECT_TRUE(world.AllowsPartyMarks());
    EXPECT_EQ(world.GetWorldMapFlag(), 1);
    EXPECT_FALSE(world.IsBattlefieldMap());
    world.battlefieldFlag = 1;
    EXPECT_EQ(world.GetWorldBattlefieldFlag(), 1);
    world.siegeFlag = 0;
    world.pvpFlag = 1;
    EXPECT_TRUE(world.AllowsPartyMarks());
}
