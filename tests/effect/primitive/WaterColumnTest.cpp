#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class WaterColumnTest : public PrimStepDrawFixture
{
protected:
    std::unique_ptr<CEffectPrim> Column(int frame, int16_t angle = 0)
    {
        auto p = Prim(142, 117);
        SPrimSegment& s = Live(*p, 0, 230, 40.0f);
        s.frameCounter = frame;
        s.angleStep = angle;
        return p;
    }
};

TEST_F(WaterColumnTest, PanelsShowTheirSequencesByFrame)
{
    struct Row
    {
        int frame;
        int cap, lower, upper, bubbles;
    } rows[] = {{0, 87, 0, 30, 60},    {26, 113, 26, 56, 86}, {27, 114, 27, 57, 60},
                {29, 116, 29, 59, 62}, {30, 87, 0, 30, 63},   {-3, -1, -1, -1, -1}};
    for (const Row& row : rows)
    {
        auto p = Column(row.frame);
        ASSERT_EQ(Draw(*p), 8u);
        const int slots[4] = {row.cap, row.lower, row.upper, row.bubbles};
        for (int q = 0; q < 4; ++q)
        {
            EXPECT_EQ(Face(*p, 2 * q).texture, slots[q] < 0 ? nullptr : FakeTexture(slots[q])) << row.frame;
            EXPECT_EQ(Alpha(Face(*p, 2 * q)), 230u);
            EXPECT_EQ(BlendKind(Face(*p, 2 * q)), 1);
        }
    }
}

TEST_F(WaterColumnTest, ColumnStandsAlongItsFacing)
{
    auto p = Column(5, 90);
    launcher.position = {100.0f, 0.0f, 0.0f};
    p->position = {10.0f, 0.0f, 20.0f};
    ASSERT_EQ(Draw(*p), 8u);
    // The wall runs along z; the cap reaches toward negative x.
    ExpectAt(Face(*p, 0).vertices[0], {10.0f, -80.0f, 40.0f});
    ExpectAt(Face(*p, 0).vertices[2], {10.0f - 40.0f, -80.0f, 0.0f});
    ExpectAt(Face(*p, 2).vertices[0], {10.0f, 0.0f, 40.0f});
    ExpectAt(Face(*p, 4).vertices[2], {10.0f, -80.0f, 0.0f});
    // The bubble panel stands one unit in front of the wall.
    ExpectAt(Face(*p, 6).vertices[0], {11.0f, 0.0f, 20.0f + 18.8f});
    // Every corner of the four panels (cap, lower wall, upper wall, bubbles), in push
    // order: the first face holds corners 1 to 3, the second starts at corner 4.
    const Vec3f corners[4][4] = {
        {{10, -80, 40}, {10, -80, 0}, {-30, -80, 0}, {-30, -80, 40}},
        {{10, 0, 40}, {10, 0, 0}, {10, -40, 0}, {10, -40, 40}},
        {{10, -40, 40}, {10, -40, 0}, {10, -80, 0}, {10, -80, 40}},
        {{11, 0, 38.8f}, {11, 0, 1.2f}, {11, -24, 1.2f}, {11, -24, 38.8f}},
    };
    for (int q = 0; q < 4; ++q)
    {
        SCOPED_TRACE(q);
        for (int i = 0; i < 3; ++i)
            ExpectAt(Face(*p, 2 * q).vertices[i], corners[q][i]);
        ExpectAt(Face(*p, 2 * q + 1).vertices[0], corners[q][3]);
    }
    // It stays where it was put.
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->position.x, 10.0f);
    EXPECT_EQ(p->segments[0].frameCounter, 6);
}

TEST_F(WaterColumnTest, ElementNotExactlyOnCountsButIsNotDrawn)
{
    auto p = Column(0);
    p->segments[0].state = 2;
    Run(*p, 3);
    EXPECT_EQ(p->segments[0].frameCounter, 3);
    EXPECT_EQ(Draw(*p), 0u);
}

} // namespace
