#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"
#include "resource/CResMgr.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "tests/effect/SquareSpriteFiles.h"
#include "tests/effect/primitive/PrimTestRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using SpritePrimEffectTest = RoutineTest;

// The facing a primitive at `from` gets toward `to`.
float FacingToward(const Vec3f& from, const Vec3f& to)
{
    CRenderObject probe;
    probe.position = from;
    probe.FaceTo(to.x, to.z);
    return probe.angle;
}

TEST_F(SpritePrimEffectTest, FireballsFlyInThreeVolleysTurnedAsideAndFading)
{
    for (int routine : {891, 913})
    {
        SCOPED_TRACE(routine);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(routine, 40);
        const Vec3f target{effect->position.x + 60.0f, 0.0f, effect->position.z + 80.0f};
        effect->SetTargetPos(target);
        std::vector<CEffectPrim*> launched;
        for (int f = 0; f < 18; ++f)
        {
            effect->m_curPrim = nullptr;
            effect->m_frame = f;
            if (routine == 891)
                effect->ProcessFireBall891();
            else
                effect->ProcessFireBall913();
            if (effect->m_curPrim)
                launched.push_back(effect->m_curPrim);
        }
        ASSERT_EQ(launched.size(), 12u);
        ASSERT_EQ(rig.env.sounds.size(), 1u);
        EXPECT_EQ(rig.env.sounds[0].name, "effect\\EF_FireBall.wav");

        const float straight = FacingToward(effect->position, target);
        const float distance = std::hypot(target.x - effect->position.x, target.z - effect->position.z);
        const int base = routine == 891 ? 55 : 155;
        const int turns[3] = {0, -5, 5};
        for (size_t i = 0; i < launched.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CEffectPrim* prim = launched[i];
            const int volley = static_cast<int>(i / 4);
            float turned = straight + static_cast<float>(turns[volley]);
            turned = turned < 0.0f ? turned + 360.0f : turned >= 360.0f ? turned - 360.0f : turned;
            EXPECT_FLOAT_EQ(prim->angle, -turned);
            float facing = 180.0f - turned;
            if (facing < 0.0f)
                facing += 360.0f;
            EXPECT_FLOAT_EQ(static_cast<const CRenderObject*>(prim)->angle, facing);
            EXPECT_NEAR(prim->scale, -distance / 20.0f, 1e-3f);
            EXPECT_EQ(prim->duration, 20);
            EXPECT_EQ(prim->renderFlags, 5);
            EXPECT_EQ(prim->flags & 0x120u, 0x120u);
            EXPECT_EQ(prim->red, base - 25 * volley);
            EXPECT_EQ(prim->blue, 255);
            EXPECT_FLOAT_EQ(prim->alpha, static_cast<float>(200 - 40 * static_cast<int>(i % 4)));
            EXPECT_FLOAT_EQ(prim->relPos.y, -15.0f);
        }
    }
}

TEST_F(SpritePrimEffectTest, ASecondVolleyBallNearNorthWrapsItsTurnAndFacing)
{
    // A target whose straight facing is 3 degrees: the second volley's turn gives 358,
    // the heading -358 and the mirrored facing 182.
    Reset();
    CVelEffect* effect = Start(891, 40);
    Vec3f target;
    for (int degrees = 0; degrees < 360; ++degrees)
    {
        target = Vec3f{effect->position.x + SinDeg(degrees) * 50.0f, 0.0f, effect->position.z + CosDeg(degrees) * 50.0f};
        if (std::fabs(FacingToward(effect->position, target) - 3.0f) < 0.01f)
            break;
    }
    ASSERT_NEAR(FacingToward(effect->position, target), 3.0f, 0.01f);
    effect->SetTargetPos(target);
    effect->m_frame = 6;
    effect->ProcessFireBall891();
    ASSERT_NE(effect->m_curPrim, nullptr);
    EXPECT_NEAR(effect->m_curPrim->angle, -358.0f, 0.01f);
    EXPECT_NEAR(static_cast<CRenderObject*>(effect->m_curPrim)->angle, 182.0f, 0.01f);
}

TEST_F(SpritePrimEffectTest, RocketPunchesTakeTheActionOfTheQuarterTheirFlightIsSeenIn)
{
    struct Case
    {
        int seen; // the direction from the target back to the launcher, plus the camera
        int action;
    };
    const Case cases[] = {{270, 2}, {269, 4}, {180, 4}, {179, 6}, {90, 6}, {89, 0}, {0, 0}, {359, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seen);
        Reset();
        CVelEffect* effect = Start(806, 40);
        const Vec3f target{effect->position.x - 30.0f, 0.0f, effect->position.z + 40.0f};
        effect->SetTargetPos(target);
        const int away = routine_steps::Direction(target, effect->position);
        rig.env.longitude = static_cast<float>(c.seen - away);
        effect->ProcessEffect806();
        ASSERT_NE(effect->m_curPrim, nullptr);
        EXPECT_EQ(effect->m_curPrim->baseAction, c.action);
    }
}

TEST_F(SpritePrimEffectTest, RocketPunchesComeEveryOtherFrameAndFade)
{
    struct Case
    {
        int routine;
        float alphas[4];
        int red;
        int renderFlags;
    };
    // The plain punch keeps the default alpha first; the green one fades 200, 120, 40 and
    // its fourth punch keeps the faint 20 rather than a value below zero.
    const Case cases[] = {{806, {254.0f, 60.0f, 40.0f, 20.0f}, 255, 1}, {935, {200.0f, 120.0f, 40.0f, 20.0f}, 105, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.routine);
        Reset();
        CVelEffect* effect = Start(c.routine, 40);
        effect->SetTargetPos(Vec3f{effect->position.x, 0.0f, effect->position.z + 60.0f});
        std::vector<CEffectPrim*> punches;
        for (int f = 0; f < 10; ++f)
        {
            effect->m_curPrim = nullptr;
            effect->m_frame = f;
            if (c.routine == 806)
                effect->ProcessEffect806();
            else
                effect->ProcessEffect935();
            if (effect->m_curPrim)
                punches.push_back(effect->m_curPrim);
        }
        ASSERT_EQ(punches.size(), 4u);
        for (size_t i = 0; i < punches.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(punches[i]->alpha, c.alphas[i]);
            EXPECT_EQ(punches[i]->red, c.red);
            EXPECT_EQ(punches[i]->renderFlags, c.renderFlags);
            EXPECT_EQ((punches[i]->flags & 0x200u) != 0, i == 0);
            EXPECT_EQ(punches[i]->flags & 0x100u, 0x100u);
        }
    }
}

TEST_F(SpritePrimEffectTest, FourSegmentSpriteSetsItsSegmentsAroundItInTwoFrames)
{
    for (int kind : {9, 10, 20})
    {
        SCOPED_TRACE(kind);
        Reset();
        CVelEffect* effect = Start(901, 30);
        std::vector<CEffectPrim*> prims;
        for (int f = 0; f < 4; ++f)
        {
            effect->m_curPrim = nullptr;
            effect->m_frame = f;
            effect->ProcessEffect901(static_cast<int8_t>(kind));
            if (effect->m_curPrim)
                prims.push_back(effect->m_curPrim);
        }
        ASSERT_EQ(prims.size(), 2u);
        const int mode = kind == 9 ? 0 : kind == 10 ? 1 : 4;
        for (size_t p = 0; p < prims.size(); ++p)
            for (int i = 0; i < 4; ++i)
            {
                const SPrimSegment& s = prims[p]->segments[i];
                const int angle = static_cast<int>(4 * p + static_cast<size_t>(i)) * 45;
                EXPECT_EQ(s.angleStep, angle);
                EXPECT_NEAR(s.corners[0].x, CosDeg(angle) * 5.0f, 1e-5f);
                EXPECT_FLOAT_EQ(s.corners[0].y, -5.0f);
                EXPECT_FLOAT_EQ(s.profile[0], 0.3f);
                EXPECT_EQ(s.pointDone[0], mode);
                EXPECT_EQ(prims[p]->duration, 30);
                EXPECT_EQ(prims[p]->loopFrames, 0);
            }
    }
}

TEST_F(SpritePrimEffectTest, TheLoopingSpriteFollowsItsMasterAndNeverEnds)
{
    for (int id : {1240, 77})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(1240, 6);
        effect->m_frame = 0;
        effect->ProcessEffect1240(id);
        CEffectPrim* prim = effect->m_curPrim;
        ASSERT_NE(prim, nullptr);
        EXPECT_EQ(prim->renderFlags, id == 1240 ? 0x209 : 1);
        rig.master->isFaded = 1;
        for (int f = 1; f < 6; ++f)
        {
            effect->m_frame = f;
            effect->ProcessEffect1240(id);
        }
        EXPECT_FLOAT_EQ(prim->alpha, 70.0f);
        // One frame before the end both counters start over.
        EXPECT_EQ(effect->m_frame, 0);
        EXPECT_EQ(prim->frameCounter, 0);
    }
    // Run by the launcher, it outlives its duration many times over.
    Reset();
    CVelEffect* effect = Start(1240, 6);
    EXPECT_TRUE(Run(effect, 40));
    EXPECT_EQ(Prims(effect).size(), 1u);
}

TEST_F(SpritePrimEffectTest, TheGroundSpriteRisesWithItsMastersDrawingEveryFrame)
{
    // The digital-space sprite: one 8 x 8 picture standing on the anchor.
    ScopedDataFolder data;
    fixtures::ActWriter::Clip piece;
    piece.x = -4;
    piece.y = -8;
    ASSERT_TRUE(WriteSquareSprite(data, "이팩트\\digital_space\\digital_space", 8, {piece}));

    Reset();
    CVelEffect* effect = Start(1240, 50);
    effect->m_frame = 0;
    effect->ProcessEffect1240(1240);
    CEffectPrim* prim = effect->m_curPrim;
    ASSERT_NE(prim, nullptr);
    // The camera looks at the master from so far back that the sprite's zoom is 1.
    Matrix view;
    view.MakeTranslate(-40.0f, 0.0f, -70.0f + render->renderer->focalX / 7.0f);
    const auto top = [&]
    {
        render->renderer->ClearRenderLists();
        prim->Render(view);
        const std::vector<const RenderPrimitive*> queued = QueuedOn(*render->renderer);
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? 0.0f : queued[0]->vertices[0].y;
    };
    const float standing = top();
    rig.master->drawLift = 12;
    effect->m_frame = 1;
    effect->ProcessEffect1240(1240);
    EXPECT_NEAR(top(), standing - 12.0f, 0.01f);
    rig.master->drawLift = -3;
    effect->m_frame = 2;
    effect->ProcessEffect1240(1240);
    EXPECT_NEAR(top(), standing + 3.0f, 0.01f);
    rig.env.world.ClearObjects();
    CResMgr::GetInstance()->UnloadAll();
}

TEST_F(SpritePrimEffectTest, MonsterSpritesOfTheMasterTakeTheirSubKindAndRandomAngles)
{
    Reset();
    CVelEffect* effect = Start(852, 50);
    std::vector<CEffectPrim*> prims;
    for (int f = 0; f < 12; ++f)
    {
        effect->m_curPrim = nullptr;
        effect->m_frame = f;
        effect->ProcessEffect851(2);
        if (effect->m_curPrim)
            prims.push_back(effect->m_curPrim);
    }
    ASSERT_EQ(prims.size(), 10u);
    for (const CEffectPrim* prim : prims)
    {
        EXPECT_FLOAT_EQ(prim->alpha, 0.0f);
        EXPECT_EQ(prim->frameInterval, 8);
        EXPECT_NE(prim->renderFlags & 0x200, 0);
        for (const SPrimSegment& s : prim->segments)
        {
            EXPECT_EQ(s.pointDone[0], 2);
            EXPECT_FLOAT_EQ(s.scale, 2.0f);
            for (int n = 0; n < 12; ++n)
            {
                EXPECT_GE(s.profile[n], 0.0f);
                EXPECT_LT(s.profile[n], 360.0f);
            }
        }
    }
}

TEST_F(SpritePrimEffectTest, MonsterRingsStandOnTheGroundAroundTheLauncher)
{
    rig.env.heightAt = [](float x, float z) { return -(x + z) * 0.01f; };
    struct Case
    {
        int kind;
        int duration;
        int launches;
        float radii[3];  // the distance from the launcher, cycling with the frame
        int angleStep;   // degrees a frame
        int mode;        // segment 0's sub-kind
    };
    const Case cases[] = {
        {13, 100, 30, {8.0f, 15.0f, 22.0f}, 12, 13},
        {14, 100, 30, {8.0f, 14.0f, 20.0f}, 12, 8},
        {2, 100, 10, {40.0f, 40.0f, 40.0f}, 36, 2},
        {9, 100, 20, {12.0f, 24.0f, 12.0f}, 18, 9},
        {11, 100, 20, {6.0f, 12.0f, 6.0f}, 18, 6},
        {20, 100, 20, {6.0f, 12.0f, 6.0f}, 18, 20},
        // A short launcher launches only while it lives.
        {2, 5, 5, {40.0f, 40.0f, 40.0f}, 36, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.duration);
        Reset();
        CVelEffect* effect = Start(866, c.duration);
        std::vector<CEffectPrim*> prims;
        for (int f = 0; f < 60 && f < c.duration; ++f)
        {
            effect->m_curPrim = nullptr;
            effect->m_frame = f;
            effect->ProcessEffect853(static_cast<int8_t>(c.kind));
            if (effect->m_curPrim)
                prims.push_back(effect->m_curPrim);
        }
        ASSERT_EQ(static_cast<int>(prims.size()), c.launches);
        for (int f = 0; f < c.launches; ++f)
        {
            SCOPED_TRACE(f);
            const CEffectPrim* prim = prims[static_cast<size_t>(f)];
            const float dx = prim->position.x - effect->position.x, dz = prim->position.z - effect->position.z;
            const float radius = c.radii[f % (c.angleStep == 12 ? 3 : 2)];
            EXPECT_NEAR(std::hypot(dx, dz), radius, 1e-3f);
            EXPECT_NEAR(dx, SinDeg(c.angleStep * f) * radius, 1e-3f);
            EXPECT_NEAR(prim->position.y, -(prim->position.x + prim->position.z) * 0.01f, 1e-4f);
            EXPECT_EQ(prim->duration, c.duration - f);
            EXPECT_EQ(prim->segments[0].pointDone[0], c.mode);
            EXPECT_EQ(prim->segments[0].state, 1);
            EXPECT_EQ(prim->segments[2].state, 0);
            EXPECT_LT(prim->segments[1].pointDone[1], 3);
        }
    }
}

TEST_F(SpritePrimEffectTest, ScatteredGeographersLandWithinTheirReach)
{
    Reset();
    CVelEffect* effect = Start(853, 80);
    int launched = 0;
    for (int f = 0; f < 80; ++f)
    {
        effect->m_curPrim = nullptr;
        effect->m_frame = f;
        effect->ProcessEffect853(0);
        if (!effect->m_curPrim)
            continue;
        ++launched;
        const float reach = std::hypot(effect->m_curPrim->position.x - effect->position.x,
                                       effect->m_curPrim->position.z - effect->position.z);
        EXPECT_GE(reach, 5.0f - 1e-3f);
        EXPECT_LE(reach, 49.0f + 1e-3f);
        EXPECT_FLOAT_EQ(effect->m_curPrim->height, 0.7f);
    }
    EXPECT_EQ(launched, 50);
}

} // namespace
