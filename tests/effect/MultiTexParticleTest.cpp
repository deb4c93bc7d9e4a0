#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CMultiTexParticle.h"
#include "resource/CGndRes.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/SceneFixture.h"
#include "world/C3dGround.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A ground of 3 x 2 tiles (6 x 4 cells) sloping on both axes, in the fake game mode's
// world, seen from far enough back that every cell lies in front of the camera.
class MultiTexParticleTest : public EffectClassTest
{
protected:
    void SetUp() override
    {
        EffectClassTest::SetUp();
        CGndRes gnd;
        ASSERT_TRUE(scene::LoadGround(
            scene::FlatGround(3, 2, [](int gx, int gz) { return 2.0f * static_cast<float>(gx) - 3.0f * static_cast<float>(gz); }),
            gnd));
        auto ground = std::make_unique<C3dGround>();
        ASSERT_TRUE(ground->Build(gnd));
        env.world.SetGround(std::move(ground));
        env.view.MakeTranslate(0.0f, 0.0f, 200.0f);
        particle = AllocMultiTexParticle(Vec3f{}, -1);
        ASSERT_NE(particle, nullptr);
        particle->AllocVertices(4);
    }
    void TearDown() override
    {
        FreeParticle(particle);
        // The ground lets its textures go while the texture manager still has them.
        env.world.SetGround(nullptr);
        EffectClassTest::TearDown();
    }
    CRenderer& Renderer() { return *rig->renderer; }

    CMultiTexParticle* particle = nullptr;
};

TEST_F(MultiTexParticleTest, ACellIsDrawnOnTheGroundsCornersWithScrolledAndFixedCoordinates)
{
    const LmRenderPrimitive& primitive = particle->primitive;
    ASSERT_EQ(primitive.vertexCount, 4);
    EXPECT_EQ(primitive.primitiveType, 5u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(primitive.vertices[k].diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(primitive.vertices[k].specular, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(primitive.vertices[k].u0 + primitive.vertices[k].v1, 0.0f);
    }
    CTexture* scrolled = g_texMgr.GetTexture("scrolled.tga");
    CTexture* mask = g_texMgr.GetTexture("mask.tga");
    particle->texture0 = scrolled;
    particle->texture1 = mask;
    for (int k = 0; k < 4; ++k)
    {
        particle->uv0[k] = {0.25f * static_cast<float>(k), 0.5f};
        particle->uv1[k] = {static_cast<float>(k % 2), static_cast<float>(k / 2)};
    }
    particle->scrollU = 7.0f; // coordinates past 1 repeat the picture
    particle->scrollV = 0.125f;
    Renderer().multiTexList.clear();
    particle->DrawOnCell(3, 1);

    ASSERT_EQ(Renderer().multiTexList.size(), 1u);
    EXPECT_EQ(Renderer().multiTexList[0], &primitive);
    EXPECT_EQ(primitive.texture0, scrolled);
    EXPECT_EQ(primitive.texture1, mask);
    Vec3f corners[4];
    ASSERT_TRUE(env.world.GetGround()->GetCellCorners(3, 1, corners));
    // A sloped cell: the corners are not at one height.
    EXPECT_NE(corners[0].y, corners[3].y);
    for (int k = 0; k < 4; ++k)
    {
        // The corners go through the renderer's point projection, the depth just in
        // front of the ground.
        TLVertex expected;
        Renderer().ProjectPoint(corners[k], env.view, expected);
        const LmTLVertex& vertex = primitive.vertices[k];
        EXPECT_EQ(vertex.x, expected.x) << k;
        EXPECT_EQ(vertex.y, expected.y) << k;
        EXPECT_EQ(vertex.rhw, expected.rhw) << k;
        EXPECT_EQ(vertex.z, expected.z - 1.0f / 32768.0f) << k;
        EXPECT_FLOAT_EQ(vertex.u0, 0.25f * static_cast<float>(k) + 7.0f) << k;
        EXPECT_FLOAT_EQ(vertex.v0, 0.625f) << k;
        EXPECT_FLOAT_EQ(vertex.u1, static_cast<float>(k % 2)) << k;
        EXPECT_FLOAT_EQ(vertex.v1, static_cast<float>(k / 2)) << k;
    }
}

TEST_F(MultiTexParticleTest, NothingIsQueuedOffTheMapWithoutAGroundOrWithoutVertices)
{
    struct Case
    {
        int cellX, cellY;
    };
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, -1}, {6, 0}, {0, 4}, {12, 8}, {100000, 2}})
    {
        Renderer().multiTexList.clear();
        particle->DrawOnCell(c.cellX, c.cellY);
        EXPECT_TRUE(Renderer().multiTexList.empty()) << c.cellX << "," << c.cellY;
    }
    particle->DrawOnCell(5, 3);
    EXPECT_EQ(Renderer().multiTexList.size(), 1u);

    // Behind the camera nothing is projected.
    Renderer().multiTexList.clear();
    env.view.MakeTranslate(0.0f, 0.0f, -200.0f);
    particle->DrawOnCell(5, 3);
    EXPECT_TRUE(Renderer().multiTexList.empty());
    env.view.MakeTranslate(0.0f, 0.0f, 200.0f);

    env.hasWorld = false;
    particle->DrawOnCell(2, 2);
    EXPECT_TRUE(Renderer().multiTexList.empty());
    env.hasWorld = true;

    particle->AllocVertices(3);
    particle->DrawOnCell(2, 2);
    EXPECT_TRUE(Renderer().multiTexList.empty());
}

TEST_F(MultiTexParticleTest, ARecycledParticleLosesItsTexturesAndScrollButKeepsItsCoordinates)
{
    particle->texture0 = g_texMgr.GetTexture("scrolled.tga");
    particle->texture1 = particle->texture0;
    particle->uv0[2] = {0.5f, 0.75f};
    particle->uv1[3] = {1.0f, 1.0f};
    particle->scrollU = 3.0f;
    particle->scrollV = 4.0f;
    CMultiTexParticle* const used = particle;
    FreeParticle(particle);
    particle = AllocMultiTexParticle(Vec3f{1.0f, 2.0f, 3.0f}, -1);
    ASSERT_EQ(particle, used);
    EXPECT_EQ(particle->texture0, nullptr);
    EXPECT_EQ(particle->texture1, nullptr);
    EXPECT_FLOAT_EQ(particle->scrollU, 0.0f);
    EXPECT_FLOAT_EQ(particle->scrollV, 0.0f);
    EXPECT_FLOAT_EQ(particle->uv0[2].v, 0.75f);
    EXPECT_FLOAT_EQ(particle->uv1[3].u, 1.0f);
    EXPECT_EQ(particle->primitive.vertexCount, 4);
}

} // namespace
