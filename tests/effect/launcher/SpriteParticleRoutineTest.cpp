#include "actor/CBlurPC.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using SpriteParticleRoutineTest = RoutineTest;

TEST_F(SpriteParticleRoutineTest, FlyingParticlesLaunchThreeAFrameForFiveFrames)
{
    CVelEffect* effect = Start(383, 100);
    for (int frame = 0; frame < 7; ++frame)
    {
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(Prims(effect).size(), static_cast<size_t>(3 * std::min(frame + 1, 5))) << frame;
    }
    const std::vector<CEffectPrim*> prims = Prims(effect);
    const float spins[3] = {-90.0f, 0.0f, 90.0f};
    for (size_t i = 0; i < prims.size(); ++i)
    {
        const CEffectPrim* p = prims[i];
        EXPECT_EQ(p->primId, 8);
        EXPECT_EQ(p->duration, 60);
        EXPECT_FLOAT_EQ(p->relPos.y, -10.0f);
        // Measured where the primitive stands: at the launcher.
        EXPECT_FLOAT_EQ(p->radius, 0.0f);
        EXPECT_FLOAT_EQ(p->scale, 0.0f);
        EXPECT_FLOAT_EQ(p->spin, spins[i % 3]);
        EXPECT_EQ(p->green, 255);
        EXPECT_GE(p->red, 160);
        EXPECT_LE(p->red, 240);
        EXPECT_EQ(p->trailLength, 7);
        EXPECT_FLOAT_EQ(p->riseSpeed, 2.0f);
        EXPECT_FLOAT_EQ(p->riseAccel, 2.0f / 60.0f * -2.0f);
        EXPECT_GE(p->height, 1.0f);
        EXPECT_LE(p->height, 1.5f + 1e-5f);
    }
    Reset();

    // Toward the target: three on frame 0, set off between launcher and target.
    CVelEffect* aimed = Start(378, 100);
    aimed->m_targetPos = Vec3f{40.0f, 0.0f, 70.0f};
    ASSERT_TRUE(Run(aimed, 3));
    ASSERT_EQ(Prims(aimed).size(), 3u);
    EXPECT_FLOAT_EQ(Prims(aimed)[0]->relPos.x, 0.0f);
    EXPECT_FLOAT_EQ(Prims(aimed)[0]->radius, 0.0f);
    EXPECT_EQ(Prims(aimed)[0]->blue, 255);
    Reset();
    aimed = Start(378, 100);
    aimed->m_targetPos = Vec3f{80.0f, 0.0f, 70.0f};
    ASSERT_TRUE(Run(aimed));
    EXPECT_FLOAT_EQ(Prims(aimed)[0]->relPos.x, 40.0f);
    EXPECT_FLOAT_EQ(Prims(aimed)[0]->radius, 20.0f);
    EXPECT_FLOAT_EQ(Prims(aimed)[0]->scale, 20.0f / 60.0f * 2.0f);
}

TEST_F(SpriteParticleRoutineTest, FlyingParticlesHeadTheWayTheyFace)
{
    // Each particle takes the negated facing as its heading and flies along it: its first
    // step runs the heading's turn of (0, 0, 1).
    const auto expectHeading = [](const CEffectPrim& p)
    {
        const float facing = static_cast<const CRenderObject&>(p).angle;
        EXPECT_FLOAT_EQ(p.angle, -facing);
        Matrix turn;
        turn.MakeRotateY(DegToRad(static_cast<int>(p.angle)));
        Vec3f ahead;
        CVelEffect::TransformPoint(&ahead, Vec3f{0.0f, 0.0f, 1.0f}, turn);
        EXPECT_NEAR(p.destPos.x, ahead.x, 1e-5f);
        EXPECT_NEAR(p.destPos.z, ahead.z, 1e-5f);
    };
    // Away from a target on +x: the particles face -x, a facing other than 0.
    CVelEffect* aimed = Start(378, 100);
    aimed->m_targetPos = Vec3f{80.0f, 0.0f, 70.0f};
    ASSERT_TRUE(Run(aimed));
    ASSERT_EQ(Prims(aimed).size(), 3u);
    for (const CEffectPrim* p : Prims(aimed))
    {
        EXPECT_NE(static_cast<const CRenderObject&>(*p).angle, 0.0f);
        expectHeading(*p);
    }
    Reset();
    CVelEffect* scattered = Start(383, 100);
    ASSERT_TRUE(Run(scattered, 5));
    bool turned = false;
    for (const CEffectPrim* p : Prims(scattered))
    {
        turned = turned || static_cast<const CRenderObject&>(*p).angle != 0.0f;
        expectHeading(*p);
    }
    EXPECT_TRUE(turned);
}

TEST_F(SpriteParticleRoutineTest, GhostsPetalsAndDebris)
{
    struct Case
    {
        int id;
        int frame;
        float value2;
        uint8_t mode;
    };
    const Case ghosts[] = {{358, 0, 30.0f, 1}, {358, 9, 3.0f, 1}, {360, 0, 250.0f, 2}, {360, 4, 18.0f, 2}};
    for (const Case& c : ghosts)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, c.frame + 1));
        ASSERT_EQ(Prims(effect).size(), static_cast<size_t>(c.frame + 1));
        const SPrimSegment& s = Prims(effect).back()->segments[0];
        EXPECT_FLOAT_EQ(s.profile[1], c.value2);
        EXPECT_EQ(s.pointDone[0], c.mode);
        EXPECT_FLOAT_EQ(s.scale, 16.0f);
        EXPECT_EQ(Prims(effect).back()->renderFlags, 0x201);
        Reset();
    }
    CVelEffect* ghost = Start(358, 100);
    ASSERT_TRUE(Run(ghost, 15));
    EXPECT_EQ(Prims(ghost).size(), 10u);
    Reset();

    // Petals: twenty, and the arrow sound on exactly frames 12 to 15.
    rig.env.sounds.clear();
    CVelEffect* petals = Start(618, 100);
    std::vector<int> soundFrames;
    for (int frame = 0; frame < 25; ++frame)
    {
        const size_t before = rig.env.sounds.size();
        ASSERT_TRUE(Run(petals));
        if (rig.env.sounds.size() != before)
            soundFrames.push_back(frame);
    }
    EXPECT_EQ(soundFrames, (std::vector<int>{12, 13, 14, 15}));
    size_t sakura = 0;
    for (const CEffectPrim* p : Prims(petals))
        if (p->primId == 124)
        {
            ++sakura;
            const float dx = p->segments[0].corners[2].x - 40.0f;
            const float dz = p->segments[0].corners[2].z - 70.0f;
            EXPECT_NEAR(std::hypot(dx, dz), 8.0f, 0.05f);
        }
    EXPECT_EQ(sakura, 20u);
    Reset();

    // Debris: one shake and a hundred stones and ice, on frame 0 only.
    CVelEffect* debris = Start(522, 300);
    ASSERT_TRUE(Run(debris, 3));
    EXPECT_EQ(rig.env.quakes, std::vector<int>{0});
    const std::vector<CEffectPrim*> pieces = Prims(debris);
    ASSERT_EQ(pieces.size(), 100u);
    EXPECT_EQ(TextureName(pieces[0]), "effect\\stone.bmp");
    EXPECT_EQ(TextureName(pieces[3]), "effect\\ice.tga");
    EXPECT_FLOAT_EQ(pieces[0]->relPos.x, -10.0f);
    EXPECT_FLOAT_EQ(pieces[0]->relPos.z, -10.0f);
    EXPECT_FLOAT_EQ(pieces[99]->relPos.x, 10.0f);
    EXPECT_FLOAT_EQ(pieces[4]->relPos.x, -5.0f);
    EXPECT_EQ(pieces[0]->duration, 250);
    EXPECT_EQ(pieces[0]->fadeOutFrame, 240);
    EXPECT_FLOAT_EQ(pieces[0]->switchScale, -1.2f);
    EXPECT_GE(pieces[0]->tilt, 60.0f);
    EXPECT_LT(pieces[0]->tilt, 100.0f);
}

TEST_F(SpriteParticleRoutineTest, AfterImagesCopyTheMasterOnTheirCadenceInTheirOwnColour)
{
    struct Case
    {
        int id;
        std::vector<int> copyFrames;
        int blue, red;
    };
    const Case cases[] = {{617, {0, 20, 40}, 255, 155}, {752, {0, 10, 20, 30, 40}, 255, 225}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        std::vector<int> copies;
        for (int frame = 0; frame < 45; ++frame)
        {
            const size_t before = rig.env.world.GetGameObjects().size();
            ASSERT_TRUE(Run(effect));
            if (rig.env.world.GetGameObjects().size() != before)
                copies.push_back(frame);
        }
        EXPECT_EQ(copies, c.copyFrames);
        // The launcher stays at its master; the master and each copy take the colour.
        EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
        EXPECT_EQ(rig.master->GetArgb() & 0xFFFFFFu,
                  static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.red) << 8 | 255u);
        const CBlurPC* copy = dynamic_cast<const CBlurPC*>(rig.env.world.GetGameObjects().back());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetArgb(), 180u << 24 | static_cast<uint32_t>(c.red) << 16 |
                                       static_cast<uint32_t>(c.red) << 8 | 255u);
        // A restart on frame 9998 copies in that call.
        effect->m_frame = 9998;
        const size_t before = rig.env.world.GetGameObjects().size();
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(rig.env.world.GetGameObjects().size(), before + 1);
        EXPECT_EQ(effect->m_frame, 1);
        Reset();
    }
}

} // namespace
