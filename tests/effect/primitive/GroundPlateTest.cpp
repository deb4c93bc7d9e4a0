#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using GroundPlateTest = PrimStepDrawFixture;

TEST_F(GroundPlateTest, GroundSquareShowsItsPicturesOrColourByStyle)
{
    struct Row
    {
        uint8_t style;
        int frame;
        int slot;
        uint32_t colour;
    } rows[] = {{1, 0, 0, Rgb(205, 205, 255)},
                {1, 23, 3, Rgb(205, 205, 255)},
                {1, 24, 0, Rgb(205, 205, 255)},
                {2, 23, 0, Rgb(0, 255, 0)},
                {0, 23, 0, Rgb(200, 200, 255)}};
    for (int id : {86, 92})
        for (const Row& row : rows)
        {
            auto p = Prim(id, 4);
            SPrimSegment& s = Live(*p, 0, 90, 10.0f);
            s.pointDone[1] = row.style;
            s.frameCounter = row.frame;
            s.angleStep = 315;
            s.corners[0] = {3.0f, -1.0f, 4.0f};
            ASSERT_EQ(Draw(*p), 2u) << id;
            EXPECT_EQ(Face(*p, 0).texture, FakeTexture(row.slot)) << id << " frame " << row.frame;
            EXPECT_EQ(Colour(Face(*p, 0)), row.colour);
            EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
            // 315 + 45 wraps to 0: the first corner lies along x from the anchor.
            ExpectAt(Face(*p, 0).vertices[0], {13.0f, -1.0f, 4.0f});
        }
}

TEST_F(GroundPlateTest, BladesFanAroundTheirAngleWithDimmerSides)
{
    auto p = Prim(75);
    SPrimSegment& s = Live(*p, 0, 90, 5.0f);
    s.profile[0] = 10.0f;
    s.distance = 20.0f;
    ASSERT_EQ(Draw(*p), 6u);
    const int directions[3] = {359, 0, 1};
    const float outerHeights[3] = {8.0f, 20.0f, 8.0f};
    const float innerHeights[3] = {2.0f, 4.0f, 2.0f};
    for (int i = 0; i < 3; ++i)
    {
        const SPrimFace& f = Face(*p, 2 * i);
        const int j = directions[i];
        EXPECT_EQ(Alpha(f), i == 1 ? 90u : 30u);
        ExpectAt(f.vertices[0], {10.0f * CosDeg(j), 0.0f, 10.0f * SinDeg(j)});
        ExpectAt(f.vertices[2], {15.0f * CosDeg(j), -outerHeights[i], 15.0f * SinDeg(j)});
        ExpectAt(Face(*p, 2 * i + 1).vertices[0], {10.0f * CosDeg(j), -innerHeights[i], 10.0f * SinDeg(j)});
    }
}

TEST_F(GroundPlateTest, BarSpansItsSideOfTheLengthInItsPlane)
{
    struct Row
    {
        int8_t side;
        float first; // the radius of the first corner
        float third;
    } rows[] = {{1, 12.0f, 8.0f}, {0, 10.0f, 10.0f}, {-1, 8.0f, 12.0f}};
    for (const Row& row : rows)
    {
        auto p = Prim(44);
        SPrimSegment& s = Live(*p, 0, 90, 10.0f);
        s.profile[1] = 2.0f;
        s.pointDone[1] = static_cast<uint8_t>(row.side);
        ASSERT_EQ(Draw(*p), 2u);
        // Upright 0 and round 0: the bar's plane is the x-y plane, r along x.
        ExpectAt(Face(*p, 0).vertices[0], {row.first, -2.0f, 0.0f});
        ExpectAt(Face(*p, 0).vertices[2], {row.third, 2.0f, 0.0f});
    }
    struct Look
    {
        uint8_t picture;
        uint32_t colour;
        int blend;
        bool over;
    } looks[] = {{0, Rgb(225, 225, 80), 0, false},
                 {1, Rgb(255, 255, 255), 0, false},
                 {2, Rgb(65, 184, 240), 0, true},
                 {9, Rgb(200, 200, 255), 1, false}};
    for (const Look& look : looks)
    {
        auto p = Prim(44);
        SPrimSegment& s = Live(*p, 0, 90, 10.0f);
        s.pointDone[0] = look.picture;
        ASSERT_EQ(Draw(*p), 2u);
        EXPECT_EQ(Colour(Face(*p, 0)), look.colour);
        EXPECT_EQ(BlendKind(Face(*p, 0)), look.blend);
        EXPECT_EQ(Face(*p, 0).vertices[0].rhw == 1.0f, look.over) << int{look.picture};
    }
}

TEST_F(GroundPlateTest, PlateStackShrinksTurnsAndRisesLayerByLayer)
{
    auto p = Prim(103);
    SPrimSegment& s = Live(*p, 0, 90, 2.0f);
    s.pointDone[0] = 3;
    s.distance = 20.0f;
    s.profile[0] = 1.0f;
    s.profile[1] = -3.0f;
    ASSERT_EQ(Draw(*p), 6u);
    const float sizes[3] = {20.0f, 16.0f, 12.4f};
    const float heights[3] = {-1.0f, -4.0f, -7.0f};
    for (int n = 0; n < 3; ++n)
    {
        const int a = 45 * n;
        ExpectAt(Face(*p, 2 * n).vertices[0],
                 {CosDeg(a) * sizes[n], heights[n] - 1.0f, SinDeg(a) * sizes[n]});
        ExpectAt(Face(*p, 2 * n).vertices[2],
                 {CosDeg(a + 180) * sizes[n], heights[n], SinDeg(a + 180) * sizes[n]});
    }
    struct Row
    {
        uint8_t shape;
        size_t faces;
        uint32_t colour;
        uint32_t alpha;
    } rows[] = {{0, 6, Rgb(50, 50, 255), 90},
                {8, 6, Rgb(225, 225, 255), 9},
                {9, 0, 0, 0},
                {11, 12, Rgb(255, 255, 255), 30},
                {12, 0, 0, 0},
                {200, 0, 0, 0}};
    for (const Row& row : rows)
    {
        s.pointDone[4] = row.shape;
        ASSERT_EQ(Draw(*p), row.faces) << int{row.shape};
        if (row.faces == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), row.colour);
        EXPECT_EQ(Alpha(Face(*p, 0)), row.alpha);
    }
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(255, 55, 55)); // the second quad of shape 11
    s.pointDone[0] = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

} // namespace
