#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace
{

class RingBandDomeTest : public RoutineTest
{
protected:
    struct Launched
    {
        std::map<int, std::vector<CEffectPrim*>> prims; // by the frame that launched them
        std::vector<int> soundFrames;
        bool alive = true;
    };
    // Runs up to `passes` passes and notes what each launched; the key is the frame count
    // the effect had when the pass began.
    Launched RunPasses(CVelEffect* effect, int passes)
    {
        Launched out;
        for (int pass = 0; pass < passes; ++pass)
        {
            const int frame = effect->m_frame;
            const size_t before = effect->m_prims.size();
            const size_t sounds = rig.env.sounds.size();
            out.alive = effect->OnProcess();
            if (!out.alive)
                break;
            const std::vector<CEffectPrim*> prims = Prims(effect);
            for (size_t i = before; i < prims.size(); ++i)
                out.prims[frame].push_back(prims[i]);
            if (rig.env.sounds.size() != sounds)
                out.soundFrames.push_back(frame);
        }
        return out;
    }
    static std::vector<int> Frames(const Launched& launched)
    {
        std::vector<int> frames;
        for (const auto& [frame, prims] : launched.prims)
            frames.push_back(frame);
        return frames;
    }
    static std::vector<int> Kinds(const std::vector<CEffectPrim*>& prims)
    {
        std::vector<int> kinds;
        for (const CEffectPrim* p : prims)
            kinds.push_back(p->primId);
        return kinds;
    }
};

TEST_F(RingBandDomeTest, EachRoutineLaunchesOnItsFramesAndSoundsOnItsOwn)
{
    struct Case
    {
        int id;
        int passes;
        std::vector<int> frames;
        std::map<int, std::vector<int>> kinds; // frame -> kinds launched, where checked
        std::vector<int> sounds;
    };
    const std::vector<Case> cases = {
        {17, 10, {0}, {{0, {12, 14, 12}}}, {0}},
        {942, 10, {0}, {{0, {12, 14, 12}}}, {0}},
        {36, 30, {0, 14, 28}, {{0, {13, 13, 12}}, {14, {12}}}, {}},
        {35, 30, {0, 14, 28}, {{14, {12}}}, {0, 14, 28}},
        {140, 60, {0, 25, 50}, {{25, {13}}}, {}},
        {34, 10, {0}, {{0, {13}}}, {0}},
        {122, 10, {0}, {{0, {13}}}, {0}},
        {8, 22, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {{0, {12, 7}}, {2, {7}}, {20, {12, 7}}}, {}},
        {61, 31, {0, 10, 20, 28, 30}, {{0, {12, 12, 7}}, {10, {7}}, {28, {12}}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        const Launched launched = RunPasses(Start(c.id, 200), c.passes);
        EXPECT_EQ(Frames(launched), c.frames);
        for (const auto& [frame, kinds] : c.kinds)
            EXPECT_EQ(Kinds(launched.prims.at(frame)), kinds) << "frame " << frame;
        EXPECT_EQ(launched.soundFrames, c.sounds);
    }
}

TEST_F(RingBandDomeTest, FirstPrimitivesFollowTheirRecipes)
{
    // The first primitive a routine launches on frame 0, with the effect lasting 100.
    struct Case
    {
        int id;
        size_t index;
        int kind;
        int duration;
        int fade;
        float alpha;
        float alphaStep;
        float bottomRadius;
        float topRadius;
        float height;
        float yawSpeed;
        float radiusSpeed;
        const char* texture; // the texture or, for sparks, nothing
    };
    const std::vector<Case> cases = {
        // 17: ring, dome, second ring.
        {17, 0, 12, 100, 85, 0.0f, 254.0f / 15.0f, 12.0f, 0.0f, 0.0f, 0.0f, 1.75f, "effect\\ring_yellow.tga"},
        {17, 1, 14, 100, 85, 0.0f, 254.0f / 15.0f, 0.0f, 0.0f, 0.0f, 3.0f, 1.15f, "effect\\대폭발.tga"},
        {17, 2, 12, 30, 15, 0.0f, 254.0f / 15.0f, 12.0f, 0.0f, 0.0f, 0.0f, 1.75f, "effect\\ring_yellow.tga"},
        {942, 0, 12, 30, 10, 0.0f, 254.0f / 15.0f, 12.0f, 0.0f, 0.0f, 0.0f, 1.75f, "effect\\ring_blue.tga"},
        {942, 1, 14, 30, 10, 0.0f, 254.0f / 15.0f, 0.0f, 0.0f, 0.0f, 3.0f, 1.15f, "effect\\ice.tga"},
        {942, 2, 12, 20, 10, 0.0f, 254.0f / 15.0f, 12.0f, 0.0f, 0.0f, 0.0f, 1.75f, "effect\\ring_blue.tga"},
        // 36: the two bands, then the portal ring.
        {36, 0, 13, 100, 94, 0.0f, 128.0f / 6.0f, 3.5f, 3.5f, 40.0f, 4.0f, 0.0f, "effect\\ring_blue.tga"},
        {36, 1, 13, 100, 94, 0.0f, 128.0f / 6.0f, 4.0f, 4.0f, 50.0f, 5.0f, 0.0f, "effect\\ring_blue.tga"},
        {36, 2, 12, 30, 15, 254.0f, 0.0f, 8.0f, 0.0f, 0.0f, 0.0f, 1.0f, "effect\\ring_blue.tga"},
        {34, 0, 13, 60, 0, 254.0f, 0.0f, 4.0f, 4.0f, 0.0f, 2.0f, 0.0f, "effect\\ring_blue.tga"},
        {122, 0, 13, 12, 6, 254.0f, 0.0f, 4.0f, 7.0f, 3.5f, 0.0f, 0.0f, "effect\\magic_red.tga"},
        {8, 0, 12, 100, 50, 200.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 1.25f, "EFFECT\\RING_YELLOW.TGA"},
        {61, 0, 12, 158, 148, 0.0f, 12.8f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "effect\\alpha_down.tga"},
        {61, 1, 12, 80, 64, 5.0f, 10.0f, 4.0f, 0.0f, 0.0f, 0.0f, -0.15f, "effect\\ring_blue.tga"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " #" << c.index);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_GT(prims.size(), c.index);
        const CEffectPrim* p = prims[c.index];
        EXPECT_EQ(p->primId, c.kind);
        EXPECT_EQ(p->duration, c.duration);
        EXPECT_EQ(p->fadeOutFrame, c.fade);
        EXPECT_FLOAT_EQ(p->alpha, c.alpha);
        EXPECT_FLOAT_EQ(p->alphaSpeed, c.alphaStep);
        EXPECT_FLOAT_EQ(p->extentX, c.bottomRadius);
        EXPECT_FLOAT_EQ(p->extentY, c.topRadius);
        EXPECT_FLOAT_EQ(p->size, c.height);
        EXPECT_FLOAT_EQ(p->angleSpeed, c.yawSpeed);
        EXPECT_FLOAT_EQ(p->radiusSpeed, c.radiusSpeed);
        // Radii that widen slow to a stop over half the life.
        if (c.kind != 13 && c.radiusSpeed > 0.0f)
        {
            EXPECT_FLOAT_EQ(p->radiusAccel, c.radiusSpeed / static_cast<float>(c.duration) * -0.5f);
        }
        EXPECT_EQ(TextureName(p), platform::AcpLiteral(c.texture));
    }
}

TEST_F(RingBandDomeTest, RingsLieFlatAndTheTeleportColumnShootsUp)
{
    Reset();
    CVelEffect* portal = Start(35, 100);
    ASSERT_TRUE(Run(portal));
    const CEffectPrim* ring = portal->m_prims.front();
    EXPECT_FLOAT_EQ(ring->relPos.y, -1.0f);
    EXPECT_FLOAT_EQ(ring->tilt, 90.0f);
    // Tilted a quarter turn about x: the ring's up axis lies along z.
    EXPECT_NEAR(std::fabs(ring->transform.TransformPoint(Vec3f{0.0f, 1.0f, 0.0f}).z), 1.0f, 1e-4f);
    EXPECT_EQ(rig.env.sounds.back().name, "effect\\EF_ReadyPortal.wav");

    Reset();
    CVelEffect* teleport = Start(34, 100);
    ASSERT_TRUE(Run(teleport));
    const CEffectPrim* column = teleport->m_prims.front();
    EXPECT_EQ(column->flags & 0x1u, 0x1u);
    EXPECT_FLOAT_EQ(column->sizeSpeed, 5.0f);
    EXPECT_FLOAT_EQ(column->sizeAccel, 0.25f);
}

TEST_F(RingBandDomeTest, WaterShockWaveSoundsAtTheListenerAndMagnumBreakAtTheEffect)
{
    Reset();
    rig.env.sounds.clear();
    ASSERT_TRUE(Run(Start(942, 50)));
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\wizard_waterball_chulung.wav");
    EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 0.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 0.0f);

    Reset();
    rig.env.sounds.clear();
    ASSERT_TRUE(Run(Start(17, 50)));
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\EF_MagnumBreak.wav");
    EXPECT_NE(rig.env.sounds[0].x, 0.0f); // the master stands away from the player
}

TEST_F(RingBandDomeTest, BladeArcSitsAtWholeOffsetsTurnedFromTheMaster)
{
    for (int seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(seed);
        Reset();
        rig.master->angle = 30.0f; // a = 150
        platform::Random::Seed(static_cast<uint32_t>(seed));
        CVelEffect* effect = Start(122, 50);
        ASSERT_TRUE(Run(effect));
        const CEffectPrim* band = effect->m_prims.back();
        EXPECT_FLOAT_EQ(band->angle, 150.0f);
        EXPECT_FLOAT_EQ(band->relPos.x, std::floor(band->relPos.x));
        EXPECT_FLOAT_EQ(band->relPos.y, std::floor(band->relPos.y));
        EXPECT_GE(band->relPos.x, 0.0f);
        EXPECT_LE(band->relPos.x, 2.0f);
        EXPECT_GE(band->relPos.y, -11.0f);
        EXPECT_LE(band->relPos.y, -1.0f);
        EXPECT_FLOAT_EQ(band->relPos.z, 0.0f);
        // The travel took one step of the velocity, two units long.
        EXPECT_NEAR(std::hypot(band->velocity.x, band->velocity.y, band->velocity.z), 2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(band->scaleSpeed, 0.4f / 12.0f * -0.5f);
    }
    // The turn is 180 less the master's facing, in whole degrees within 0..359.
    for (const auto& [facing, turn] : {std::pair{10.7f, 169.0f}, std::pair{200.6f, 340.0f}, std::pair{180.0f, 0.0f}})
    {
        SCOPED_TRACE(facing);
        Reset();
        rig.master->angle = facing;
        CVelEffect* effect = Start(122, 50);
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->m_prims.back()->angle, turn);
    }
}

TEST_F(RingBandDomeTest, SparksOrbitOnTheirRadiusBySize)
{
    Reset();
    CVelEffect* effect = Start(8, 200);
    const Launched launched = RunPasses(effect, 40);
    for (const auto& [frame, prims] : launched.prims)
        for (const CEffectPrim* spark : prims)
        {
            if (spark->primId != 7)
                continue;
            SCOPED_TRACE(frame);
            const bool big = spark->radius > 1.5f;
            EXPECT_FLOAT_EQ(spark->radius, big ? 1.7f : 1.0f);
            EXPECT_FLOAT_EQ(spark->angleSpeed, big ? 6.0f : 3.0f);
            EXPECT_GE(spark->riseSpeed, -1.8f);
            EXPECT_LE(spark->riseSpeed, 0.6f);
            EXPECT_NEAR(std::hypot(spark->relPos.x, spark->relPos.z), spark->radius, 1e-4f);
            EXPECT_EQ(spark->fadeOutFrame, 27);
            EXPECT_FLOAT_EQ(spark->height, 0.2f);
        }
}

TEST_F(RingBandDomeTest, GroundRingsLoopEvery145FramesAndNeverEnd)
{
    Reset();
    CVelEffect* effect = Start(61, 250);
    std::vector<int> groundRingPasses;
    std::vector<int> shrinkPasses;
    for (int pass = 0; pass < 400; ++pass)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(effect->OnProcess()) << pass;
        const std::vector<CEffectPrim*> prims = Prims(effect);
        for (size_t i = before; i < prims.size(); ++i)
        {
            const CEffectPrim* p = prims[i];
            if (p->primId == 12)
                (p->duration == 158 ? groundRingPasses : shrinkPasses).push_back(pass);
            if (p->primId == 7)
            {
                EXPECT_FLOAT_EQ(p->height, 0.7f);
                EXPECT_FLOAT_EQ(p->riseAccel, -0.2f / 130.0f / -1.5f);
            }
        }
    }
    EXPECT_EQ(groundRingPasses, (std::vector<int>{0, 145, 290}));
    EXPECT_EQ(shrinkPasses, (std::vector<int>{0, 28, 56, 84, 112, 145, 173, 201, 229, 257, 290, 318, 346, 374}));
    EXPECT_LT(effect->m_frame, 145);
}

TEST_F(RingBandDomeTest, ZeroDurationDividesByOne)
{
    for (int id : {17, 8, 36})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 1);
        effect->m_duration = 0;
        effect->OnProcess();
        for (const CEffectPrim* p : Prims(effect))
        {
            EXPECT_TRUE(std::isfinite(p->radiusAccel));
            EXPECT_TRUE(std::isfinite(p->alphaSpeed));
        }
    }
}

} // namespace
