#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using CloudFlashCircleTest = RoutineTest;

TEST_F(CloudFlashCircleTest, CirclesByKind)
{
    struct Case
    {
        int id;
        size_t count;
        int live;
        const char* texture;
        float scale;
        uint8_t mode;
    };
    const Case cases[] = {
        {202, 1, 4, "effect\\freezing_circle.bmp", 0.8f, 0}, {362, 1, 4, "effect\\whitelight.tga", 2.4f, 1},
        {692, 1, 1, "effect\\ghost.bmp", 3.2f, 11},          {703, 1, 4, "effect\\whitelight.tga", 2.4f, 14},
        {711, 2, 4, "effect\\whitelight.tga", 2.4f, 16},     {712, 1, 2, "effect\\whitelight.tga", 0.8f, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 3));
        std::vector<const CEffectPrim*> circles;
        for (const CEffectPrim* prim : Prims(effect))
            if (prim->primId == 29)
                circles.push_back(prim);
        ASSERT_EQ(circles.size(), c.count);
        const CEffectPrim* circle = circles[0];
        EXPECT_EQ(TextureName(circle), c.texture);
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = circle->segments[i];
            EXPECT_EQ(s.state, i < c.live ? 1 : 0) << i;
            EXPECT_FLOAT_EQ(s.scale, c.scale);
            EXPECT_EQ(s.pointDone[0], c.mode);
            // Off segments are filled all the same.
            for (int n = 0; n < 16; ++n)
                EXPECT_LT(s.profile[n], 360.0f);
            if (c.id == 703)
            {
                EXPECT_FLOAT_EQ(s.corners[2].y, -40.0f);
                EXPECT_FLOAT_EQ(s.corners[1].y, -70.0f);
            }
            if (c.id == 711)
            {
                EXPECT_LE(s.corners[0].y, -40.0f);
                EXPECT_GT(s.corners[0].y, -80.0f);
                EXPECT_FLOAT_EQ(s.corners[0].z, 0.0f);
                EXPECT_LE(std::fabs(s.corners[0].x), 17.0f);
            }
            if (c.id == 712)
            {
                EXPECT_FLOAT_EQ(s.corners[3].y, 0.0f);
                EXPECT_EQ(s.pointDone[5], 7);
            }
            if (c.id == 692)
            {
                EXPECT_LE(std::fabs(s.corners[2].x), 8.0f);
            }
        }
        if (c.id == 711)
        {
            EXPECT_NE(circles[0]->segments[0].corners[0].x + circles[0]->segments[0].profile[0],
                      circles[1]->segments[0].corners[0].x + circles[1]->segments[0].profile[0]);
        }
        Reset();
    }
}

TEST_F(CloudFlashCircleTest, CloudsPuffsFlashesAndQuads)
{
    // The cloud rises toward a target it sets high above the launcher.
    CVelEffect* cloud = Start(324, 300);
    ASSERT_TRUE(Run(cloud, 2));
    ASSERT_EQ(Prims(cloud).size(), 1u);
    const CEffectPrim* c = Prims(cloud)[0];
    EXPECT_EQ(c->primId, 66);
    EXPECT_FLOAT_EQ(cloud->m_targetPos.y, -60.0f);
    EXPECT_FLOAT_EQ(cloud->m_targetPos.x, 25.0f);
    EXPECT_EQ(c->segments[3].frameCounter, 180);
    EXPECT_EQ(c->segments[0].alpha, 25);
    EXPECT_FLOAT_EQ(c->segments[2].distance, 4.0f);
    EXPECT_FLOAT_EQ(c->segments[3].distance, 2.0f);
    EXPECT_EQ(c->segments[1].pointDone[0], 10);
    Reset();

    // Puffs at the target with even delays of up to 50 frames.
    CVelEffect* puffs = Start(798, 100);
    puffs->m_targetPos = Vec3f{1.0f, 2.0f, 3.0f};
    ASSERT_TRUE(Run(puffs, 2));
    ASSERT_EQ(Prims(puffs).size(), 16u);
    for (const CEffectPrim* p : Prims(puffs))
        for (const SPrimSegment& s : p->segments)
        {
            EXPECT_EQ(s.frameCounter % 2, 0);
            EXPECT_LE(s.frameCounter, 0);
            EXPECT_GE(s.frameCounter, -50);
            EXPECT_FLOAT_EQ(s.corners[0].z, 3.0f);
            EXPECT_FLOAT_EQ(s.profile[1], 2.5f);
        }
    Reset();

    // Two flashes for effect 881, the second wider.
    CVelEffect* flash = Start(881, 100);
    ASSERT_TRUE(Run(flash, 2));
    ASSERT_EQ(Prims(flash).size(), 2u);
    EXPECT_FLOAT_EQ(Prims(flash)[0]->height, 17.0f);
    EXPECT_FLOAT_EQ(Prims(flash)[1]->segments[0].scale, 24.0f);
    EXPECT_EQ(Prims(flash)[1]->segments[1].param, 180);
    EXPECT_EQ(Prims(flash)[1]->renderFlags, 13);
    EXPECT_EQ(Prims(flash)[1]->segments[2].state, 0);
    Reset();

    // Eighty quads with the thunder picture's launch, none later.
    CVelEffect* quads = Start(348, 100);
    ASSERT_TRUE(Run(quads, 3));
    size_t white = 0;
    for (const CEffectPrim* p : Prims(quads))
        if (p->primId == 81)
        {
            ++white;
            EXPECT_EQ(p->textureCount, 2);
            EXPECT_EQ(p->TextureAt(1), nullptr);
            const float red = p->segments[0].profile[0];
            EXPECT_TRUE(red == 105.0f || red == 55.0f);
        }
    EXPECT_EQ(white, 80u);
}

} // namespace
