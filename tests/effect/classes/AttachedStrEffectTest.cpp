#include "actor/ActorEffectHooks.h"
#include "effect/EffectClassCalls.h"
#include "effect/classes/auras/CChangeSizeEffect.h"
#include "effect/classes/auras/CClimaxEffect.h"
#include "effect/classes/auras/CCurseOfCubeEffect.h"
#include "effect/classes/ground/CCompetentia.h"
#include "effect/classes/ground/CNyanggrassEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <set>
#include <string>

namespace
{

class AttachedStrEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 400;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {20.0f, 0.0f, 30.0f});
    }
    template <typename T> T* Start(int id, int colour = -1)
    {
        return StartOn<T>(kOwner, id, {20.0f, 0.0f, 30.0f}, colour);
    }
    void Stop(int id) { StopOn(kOwner, id); }
    CGameActor* owner = nullptr;
};

TEST_F(AttachedStrEffectTest, TheGrassFieldGrowsWithTheLevelAndStaysWhereItStarted)
{
    struct Case
    {
        int level;
        int grid;
    };
    for (const Case c :
         {Case{1, 5}, Case{2, 5}, Case{3, 7}, Case{4, 7}, Case{5, 9}, Case{0, 0}, Case{6, 0}, Case{-1, 0}})
    {
        auto* grass = Start<CNyanggrassEffect>(1125, c.level);
        ASSERT_NE(grass, nullptr);
        EXPECT_EQ(grass->GetGridSize(), c.grid) << c.level;
        EXPECT_EQ(grass->GetParticles().size(), static_cast<size_t>(c.grid * c.grid)) << c.level;
        if (c.level == 5)
        {
            std::set<float> xs, zs;
            for (const CEZ2STRParticle* p : grass->GetParticles())
            {
                xs.insert(p->position.x - 20.0f);
                zs.insert(p->position.z - 30.0f);
                EXPECT_TRUE(p->loop);
                EXPECT_EQ(p->renderFlags, 1);
            }
            EXPECT_EQ(xs, (std::set<float>{-20, -15, -10, -5, 0, 5, 10, 15, 20}));
            EXPECT_EQ(zs, xs);
            // Rows outer: the first row lies at the lowest z, left to right.
            EXPECT_EQ(grass->GetParticles()[1]->position, (Vec3f{-15.0f + 20.0f, 0.0f, -20.0f + 30.0f}));
            owner->position = {90.0f, 0.0f, 90.0f};
            Tick(2);
            EXPECT_EQ(grass->GetParticles()[0]->position, (Vec3f{0.0f, 0.0f, 10.0f}));
            owner->position = {20.0f, 0.0f, 30.0f};
        }
        Stop(1125);
    }
}

TEST_F(AttachedStrEffectTest, TheClimaxGroundAnimationIsChosenByLevel)
{
    for (int level = 1; level <= 5; ++level)
        AddStrClip("climax\\climax_bottom\\climax_bottom_" + std::to_string(level) + ".str", 10);
    for (int level : {1, 3, 5, 0, 6})
    {
        auto* climax = Start<CClimaxEffect>(1800, level);
        ASSERT_NE(climax, nullptr);
        EXPECT_EQ(ClipName(climax->GetTop()), "climax\\climax\\climax.str");
        if (level >= 1 && level <= 5)
            EXPECT_EQ(ClipName(climax->GetBottom()),
                      "climax\\climax_bottom\\climax_bottom_" + std::to_string(level) + ".str");
        else
            EXPECT_EQ(climax->GetBottom()->GetClip(), nullptr) << level;
        EXPECT_EQ(climax->GetBottom()->renderFlags, 13);
        Stop(1800);
    }
    auto* climax = Start<CClimaxEffect>(1800, 2);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\AG_CLIMAX.wav");
    // Lifted by 10 over its owner (an unturned camera), both layers.
    EXPECT_EQ(climax->GetTop()->position, (Vec3f{20.0f, -10.0f, 30.0f}));
    EXPECT_EQ(climax->GetBottom()->position, (Vec3f{20.0f, -10.0f, 30.0f}));
    EXPECT_EQ(climax->GetTop()->age, 1);
}

TEST_F(AttachedStrEffectTest, CastAnimationsStandOnTheGroundOfTheirOwnPointsUntilTheirPlayTimeEnds)
{
    AddStrClip("competentia\\competentia_cast_particle\\competentia_cast_particle.str", 4);
    env.heightAt = [](float x, float z) { return -0.5f * x + 0.25f * z; };
    auto* cast = Start<CCompetentia>(1851);
    ASSERT_NE(cast, nullptr);
    ASSERT_EQ(cast->GetParticles().size(), 10u);
    std::set<float> heights;
    for (const CEZ2STRParticle* p : cast->GetParticles())
    {
        EXPECT_LE(std::hypot(p->position.x - 20.0f, p->position.z - 30.0f), 50.0f);
        EXPECT_FLOAT_EQ(p->position.y, -0.5f * p->position.x + 0.25f * p->position.z);
        heights.insert(p->position.y);
        EXPECT_TRUE(p->loop);
    }
    EXPECT_GT(heights.size(), 1u);
    // Drawn 80 pixels above the screen point of their ground points.
    env.view.MakeTranslate(0.0f, 0.0f, 200.0f);
    Tick(1);
    for (const CEZ2STRParticle* p : cast->GetParticles())
    {
        TLVertex projected{};
        rig->renderer->ProjectVertexTL(p->position, env.view, projected);
        EXPECT_FLOAT_EQ(p->anchorX, projected.x);
        EXPECT_FLOAT_EQ(p->anchorY, projected.y - 80.0f);
    }
    // Looping, they run on until a play time ends them all.
    Tick(29);
    EXPECT_TRUE(cast->IsAlive());
    cast->SetPlayTime(160);
    Tick(11);
    EXPECT_TRUE(cast->IsAlive());
    Tick(1);
    EXPECT_FALSE(cast->IsAlive());
}

TEST_F(AttachedStrEffectTest, TheCubeStartsLoopsAndEndsWithItsShock)
{
    AddStrClips({"NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_bottom_start.str",
                 "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_start.str"},
                3);
    AddStrClips({"NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_bottom_loop.str",
                 "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_loop.str"},
                2);
    AddStrClip("NPC_CURSE_OF_RED_CUBE\\npc_cur_r_shock\\npc_cur_r_shock.str", 5);
    auto* cube = Start<CCurseOfCubeEffect>(2305);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetStage(), CCurseOfCubeEffect::STAGE_STARTING);
    ASSERT_EQ(cube->GetParticles().size(), 2u);
    EXPECT_EQ(cube->GetParticles()[0]->renderFlags, 13);
    Tick(3);
    // 10 units up in the camera's space.
    EXPECT_EQ(cube->GetParticles()[1]->position, (Vec3f{20.0f, -10.0f, 30.0f}));
    // Ended on the 4th update, given back on the 5th, which starts the loop.
    Tick(1);
    EXPECT_EQ(cube->GetStage(), CCurseOfCubeEffect::STAGE_STARTING);
    Tick(1);
    EXPECT_EQ(cube->GetStage(), CCurseOfCubeEffect::STAGE_LOOPING);
    ASSERT_EQ(cube->GetParticles().size(), 2u);
    // The looping pair: its ground animation under the characters, then the cube.
    EXPECT_EQ(cube->GetParticles()[0]->renderFlags, 13);
    EXPECT_EQ(cube->GetParticles()[1]->renderFlags, 5);
    EXPECT_TRUE(cube->GetParticles()[0]->loop);
    EXPECT_TRUE(cube->GetParticles()[1]->loop);
    Tick(40);
    EXPECT_TRUE(cube->IsAlive());
    // The status handling ends the curse through the actors' call hook.
    CallEffectClass(kOwner, 2305, ActorEffectCall::Shock, 0, 0);
    EXPECT_EQ(cube->GetStage(), CCurseOfCubeEffect::STAGE_SHOCK);
    ASSERT_EQ(cube->GetParticles().size(), 1u);
    EXPECT_EQ(ClipName(cube->GetParticles()[0]),
              "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_shock\\npc_cur_r_shock.str");
    Tick(6);
    EXPECT_TRUE(cube->IsAlive());
    Tick(1);
    EXPECT_FALSE(cube->IsAlive());
}

TEST_F(AttachedStrEffectTest, AShockWhileTheCubeStartsPlaysAtOnceAndAnUnknownIdHasNoCube)
{
    AddStrClip("NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_cube\\npc_cur_b_cube_start.str", 20);
    auto* cube = Start<CCurseOfCubeEffect>(2306);
    ASSERT_NE(cube, nullptr);
    Tick(2);
    cube->Shock();
    EXPECT_EQ(cube->GetStage(), CCurseOfCubeEffect::STAGE_SHOCK);
    ASSERT_EQ(cube->GetParticles().size(), 1u);
    EXPECT_EQ(ClipName(cube->GetParticles()[0]),
              "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_shock\\npc_cur_b_shock.str");
    // No shock file: nothing left to play, the effect ends.
    Tick(1);
    EXPECT_FALSE(cube->IsAlive());

    CCurseOfCubeEffect other;
    other.m_effectId = 2307;
    other.Init();
    EXPECT_TRUE(other.GetParticles().empty());
    EXPECT_EQ(other.GetStage(), CCurseOfCubeEffect::STAGE_NONE);
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(AttachedStrEffectTest, TheSizeEffectHoldsTheOffsetTheOwnersDrawingAdds)
{
    // The hook start-up fills (checked with the hook list), for this test alone.
    g_actorEffectHooks.sizeFactor = &CChangeSizeEffect::SizeOffsetOf;
    EXPECT_FLOAT_EQ(g_actorEffectHooks.sizeFactor(kOwner), 0.0f);
    auto* size = Start<CChangeSizeEffect>(2374);
    ASSERT_NE(size, nullptr);
    // What the status action writes: the status value x 0.01 into word 3.
    ASSERT_TRUE(size->SetParamByKey(18, 0));
    size->SetSizeOffset(0.35f);
    EXPECT_FLOAT_EQ(g_actorEffectHooks.sizeFactor(kOwner), 0.35f);
    EXPECT_FLOAT_EQ(g_actorEffectHooks.sizeFactor(kOwner + 1), 0.0f);
    Tick(200);
    EXPECT_TRUE(size->IsAlive());
    Stop(2374);
    EXPECT_FLOAT_EQ(g_actorEffectHooks.sizeFactor(kOwner), 0.0f);
    g_actorEffectHooks.sizeFactor = {};
}

} // namespace
