// The objects the game mode makes for the world: the actor class of a job, the click
// marker, bodies, arrows and effects at a place, each filed in the world and started.
#include "actor/C3dGrannyGameActor.h"
#include "actor/CArrowEffect.h"
#include "actor/CCharacterNpc.h"
#include "actor/CCorpse.h"
#include "actor/CDummyEffectLauncher.h"
#include "actor/CGrannyCorpse3d.h"
#include "actor/CMandraAttackEffect.h"
#include "actor/CNpc.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/support/CNpcAccess.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

bool CreatorsFiled(const CGameMode& mode, const CGameObject* object)
{
    const auto& objects = mode.GetWorld()->GetGameObjects();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace

TEST(GameModeCreators, TheActorClassFollowsTheJob)
{
    // Job 1003's files are a 3D model; every other job is named as a sprite.
    TestAccess<CNpc>::SetJobNameSource(
        [](int job) { return job == 1003 ? std::string("golem.gr2") : std::string("slime"); });
    enum Kind { CHARACTER_NPC, GRANNY, SPRITE_NPC };
    const struct
    {
        int job;
        Kind kind;
    } cases[] = {{0, CHARACTER_NPC}, {30, CHARACTER_NPC}, {4001, CHARACTER_NPC}, {5999, CHARACTER_NPC},
                 {31, SPRITE_NPC},   {1002, SPRITE_NPC},  {6000, SPRITE_NPC},    {1003, GRANNY}};
    CGameMode mode;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.job);
        std::unique_ptr<CGameActor> actor(mode.NewNpcActor(c.job));
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(dynamic_cast<CCharacterNpc*>(actor.get()) != nullptr, c.kind == CHARACTER_NPC);
        EXPECT_EQ(dynamic_cast<C3dGrannyGameActor*>(actor.get()) != nullptr, c.kind == GRANNY);
        EXPECT_EQ(dynamic_cast<CNpc*>(actor.get()) != nullptr, c.kind == SPRITE_NPC);
        EXPECT_EQ(actor->GetWorld(), nullptr); // the caller files it
    }
    std::unique_ptr<CGameActor> made(mode.NewNpcActor(1003));
    auto* model = dynamic_cast<C3dGrannyGameActor*>(made.get());
    EXPECT_EQ(model ? model->GetModelName() : std::string(), "golem.gr2");
    TestAccess<CNpc>::SetJobNameSource(nullptr);
}

TEST(GameModeCreators, TheMarkerIsMadeOnEntryAndAgainWhenTheWorldIsCleared)
{
    int made = 0;
    ScopedRestore<std::function<CGameObject*(CWorld&)>> hook(g_gameModeHooks.makeMousePointer,
                                                             [&made](CWorld&) -> CGameObject* {
                                                                 ++made;
                                                                 return new CGameObject;
                                                             });
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    ASSERT_EQ(made, 1);
    ASSERT_NE(mode.GetMousePointer(), nullptr);
    EXPECT_TRUE(CreatorsFiled(mode, mode.GetMousePointer()));

    mode.ClearWorldObjects();
    EXPECT_EQ(made, 2);
    ASSERT_NE(mode.GetMousePointer(), nullptr);
    EXPECT_TRUE(CreatorsFiled(mode, mode.GetMousePointer()));
    EXPECT_EQ(std::count_if(mode.GetWorld()->GetGameObjects().begin(), mode.GetWorld()->GetGameObjects().end(),
                            [](const CGameObject* o) { return typeid(*o) == typeid(CGameObject); }),
              1);
}

TEST(GameModeCreators, EffectObjectsAreFiledAndStarted)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    CWorld& world = *mode.GetWorld();

    // A target standing in the world.
    CGameActor* target = mode.NewNpcActor(1002);
    target->aid = 5001;
    target->position = Vec3f(10.0f, -2.0f, 20.0f);
    ASSERT_TRUE(world.AddActor(target));
    const size_t before = world.GetGameObjects().size();

    // No arrow without a target; no launcher without an effect or a lifetime.
    EXPECT_EQ(mode.NewArrowEffectToActor(Vec3f(1, 2, 3), nullptr, 300.0f, 7), nullptr);
    EXPECT_EQ(mode.SpawnEffectLauncher(Vec3f(1, 0, 1), 0, 100, 0), nullptr);
    EXPECT_EQ(mode.SpawnEffectLauncher(Vec3f(1, 0, 1), 537, 0, 0), nullptr);
    EXPECT_EQ(world.GetGameObjects().size(), before);

    CArrowEffect* toPoint = mode.NewArrowEffect(Vec3f(1, 2, 3), Vec3f(4, 5, 6), 300.0f);
    ASSERT_NE(toPoint, nullptr);
    EXPECT_EQ(toPoint->GetStart(), Vec3f(1, 2, 3));
    EXPECT_EQ(toPoint->GetEnd(), Vec3f(4, 5, 6));
    EXPECT_FLOAT_EQ(toPoint->GetFlightMs(), 300.0f);

    CArrowEffect* toActor = mode.NewArrowEffectToActor(Vec3f(1, 2, 3), target, 250.0f, 11);
    ASSERT_NE(toActor, nullptr);
    EXPECT_EQ(toActor->GetEnd(), target->position);
    EXPECT_EQ(toActor->GetJob(), 11);
    EXPECT_EQ(toActor->GetOwnerId(), 5001);

    CDummyEffectLauncher* launcher = mode.SpawnEffectLauncher(Vec3f(7, 0, 8), 537, 100, 90);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->GetEffectId(), 537);
    EXPECT_EQ(launcher->GetLifeFrames(), 100);
    EXPECT_EQ(launcher->GetParam(), 90);
    EXPECT_EQ(launcher->position, Vec3f(7, 0, 8));

    CMandraAttackEffect* mandra = mode.NewMandraAttackEffect(target, 42, 1.5f);
    ASSERT_NE(mandra, nullptr);
    EXPECT_EQ(mandra->GetValue(), 42);
    EXPECT_FLOAT_EQ(mandra->GetParam(), 1.5f);
    EXPECT_EQ(mandra->GetOwnerId(), 5001);

    CCorpse* corpse = mode.NewCorpse(3, -1, 4, "", "", 2, 0, 90.0f);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->position, Vec3f(3, -1, 4));

    CGrannyCorpse3d* body = mode.NewGrannyCorpse3d(5, 0, 6, 45.0f, "golem.gr2");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetModelName(), "golem.gr2");
    EXPECT_EQ(body->position, Vec3f(5, 0, 6));

    for (const CGameObject* made :
         std::vector<const CGameObject*>{toPoint, toActor, launcher, mandra, corpse, body})
        EXPECT_TRUE(CreatorsFiled(mode, made));
    EXPECT_EQ(world.GetGameObjects().size(), before + 6);
}
