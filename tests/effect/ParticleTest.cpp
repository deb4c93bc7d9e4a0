#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "effect/QuadParams.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"

#include <gtest/gtest.h>

namespace
{

// Every primitive queued on the renderer's lists.
size_t QueuedCount(const CRenderer& r)
{
    return r.opaqueList.size() + r.groundList.size() + r.lightmapList.size() + r.alphaZWriteList.size() +
           r.twoPassList.size() + r.overlayList.size() + r.alphaList.size() + r.opaqueWrapList.size() +
           r.twoPassWrapList.size() + r.additiveZWriteList.size() + r.additiveList.size() +
           r.additiveOverlayList.size() + r.customBlendList.size() + r.customBlendEarlyList.size() +
           r.overlayEarlyList.size() + r.alphaTestList.size() + r.customBlendOverlayList.size();
}

TEST(Particle, ColoursPackAsArgbAndMinusOneKeepsAComponent)
{
    CParticle particle(Vec3f{}, 5);
    particle.SetColor(-1, 10, -1);
    EXPECT_EQ(particle.red, 255);
    EXPECT_EQ(particle.green, 10);
    EXPECT_EQ(particle.blue, 255);
    particle.alpha = 0x80;
    EXPECT_EQ(particle.PackedColor(), 0x80FF0AFFu);
    TLVertex corners[4] = {};
    particle.SetQuadColorAndUV(corners, 0.1f, 0.9f, 0.2f, 0.8f);
    EXPECT_EQ(corners[3].diffuse, 0x80FF0AFFu);
    EXPECT_FLOAT_EQ(corners[0].v, 0.1f);
    EXPECT_FLOAT_EQ(corners[1].v, 0.1f);
    EXPECT_FLOAT_EQ(corners[2].v, 0.9f);
    EXPECT_FLOAT_EQ(corners[0].u, 0.2f);
    EXPECT_FLOAT_EQ(corners[2].u, 0.2f);
    EXPECT_FLOAT_EQ(corners[3].u, 0.8f);
}

TEST(Particle, TheResetKeepsPositionFlagsPoolAndTheFreeValues)
{
    CParticle particle(Vec3f{1, 2, 3}, 13);
    particle.poolIndex = 2;
    particle.state = 9;
    particle.offset2.y = 5.0f;
    particle.offset.y = 5.0f;
    particle.fparam[26] = 4.0f;
    particle.lifeSeconds = -1.0f;
    particle.angle = 30.0f;
    particle.corners[0].x = 0.0f;
    particle.Reset();
    EXPECT_FLOAT_EQ(particle.position.z, 3.0f);
    EXPECT_EQ(particle.renderFlags, 13);
    EXPECT_EQ(particle.poolIndex, 2);
    EXPECT_EQ(particle.state, 9);
    EXPECT_FLOAT_EQ(particle.offset2.y, 5.0f);
    EXPECT_FLOAT_EQ(particle.fparam[26], 4.0f);
    EXPECT_FLOAT_EQ(particle.offset.y, 0.0f);
    EXPECT_FLOAT_EQ(particle.lifeSeconds, 0.0f);
    EXPECT_FLOAT_EQ(particle.angle, 0.0f);
    EXPECT_FLOAT_EQ(particle.corners[0].x, -1.0f); // the unit quad again
    EXPECT_FLOAT_EQ(particle.corners[3].y, -1.0f);
}

class ParticleQuadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        env.view.MakeTranslate(0.0f, 0.0f, 100.0f);
    }
    RenderRig rig{2, 200, 200};
    FakeEffectEnvironment env;
};

TEST_F(ParticleQuadTest, AQuadAtTheOriginIsNotDrawnAndOthersQueueWithTheirBlend)
{
    CParticle particle(Vec3f{}, 5);
    for (TLVertex& c : particle.corners)
        c.x = c.y = c.z = 0.0f;
    particle.BuildQuad(false, 0, 1, 0, 1, 0, true);
    EXPECT_EQ(QueuedCount(*rig.renderer), 0u);
    CParticle::SetUnitQuad(particle.corners);
    particle.depthBias = 0.5f;
    particle.BuildQuad(QuadParams{});
    EXPECT_EQ(QueuedCount(*rig.renderer), 1u);
    EXPECT_EQ(particle.quad.srcBlend, 5u);
    EXPECT_EQ(particle.quad.destBlend, 2u);
    float x = 0, y = 0, rhw = 0;
    g_renderer->ProjectVertex(Vec3f{-1.0f, 1.0f, 1.0f}, env.view, x, y, rhw);
    EXPECT_NEAR(particle.quad.vertices[0].x, x, 1e-3);
    EXPECT_NEAR(particle.quad.vertices[0].rhw, rhw + 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(particle.quad.vertices[0].z, CalcZFromRhw(rhw + 0.5f));
    rig.renderer->ClearRenderLists();
}

TEST_F(ParticleQuadTest, ABillboardTurnsWithTheCameraAboutTheVerticalAxis)
{
    CParticle particle(Vec3f{}, 5);
    particle.BuildQuad(false, 0, 1, 0, 1, 0, false);
    const TLVertex facing = particle.quad.vertices[1];
    EXPECT_FLOAT_EQ(facing.z, 0.0f);
    // The camera turns a quarter: the turned quad is built turned by the same quarter.
    env.longitude = 90.0f;
    particle.BuildQuad(false, 0, 1, 0, 1, 0, false);
    Matrix turn;
    turn.MakeRotateY(EffectRadians(90.0f));
    const Vec3f corner = turn.TransformPoint({1.0f, 1.0f, 1.0f});
    float x = 0, y = 0, rhw = 0;
    g_renderer->ProjectVertex(corner, env.view, x, y, rhw);
    EXPECT_NEAR(particle.quad.vertices[1].x, x, 1e-3);
    EXPECT_NEAR(particle.quad.vertices[1].y, y, 1e-3);
    // Without the billboard the camera's turn does not reach the quad.
    particle.BuildQuad(true, 0, 1, 0, 1, 0, false);
    EXPECT_NEAR(particle.quad.vertices[1].x, facing.x, 1e-3);
    rig.renderer->ClearRenderLists();
}

} // namespace
