#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using BoxWallTest = PrimStepDrawFixture;

// A rectangle of half-sizes 10 x 5 with walls 8 high.
SPrimSegment& Box(CEffectPrim& p, int k, int16_t alpha = 200)
{
    SPrimSegment& s = p.segments[k];
    s.state = 1;
    s.alpha = alpha;
    s.profile[0] = 10.0f;
    s.profile[1] = 5.0f;
    s.profile[2] = 8.0f;
    return s;
}

TEST_F(BoxWallTest, EnclosureHasFourWallsAndAHalfBrightFloorFromBothSides)
{
    auto p = Prim(37);
    SPrimSegment& s = Box(*p, 0, 255);
    s.angleStep = 90;
    ASSERT_EQ(Draw(*p), 12u);
    // Turned a quarter: A = rot(10, 5) = (-5, -1, 10), B = rot(10, -5) = (5, -1, 10).
    EXPECT_NEAR(s.corners[2].x, -5.0f, 1e-4f);
    EXPECT_NEAR(s.corners[2].z, 10.0f, 1e-4f);
    EXPECT_NEAR(s.corners[0].x, 5.0f, 1e-4f);
    ExpectAt(Face(*p, 0).vertices[0], {-5.0f, -1.0f, 10.0f});
    ExpectAt(Face(*p, 0).vertices[2], {5.0f, -9.0f, 10.0f});
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    EXPECT_EQ(Alpha(Face(*p, 8)), 127u);
    EXPECT_EQ(BlendKind(Face(*p, 8)), 0);
    // The underside runs D, C, B, A.
    ExpectAt(Face(*p, 10).vertices[0], {-5.0f, -1.0f, -10.0f});
}

TEST_F(BoxWallTest, ColouredWallsByCodeWithDiagonalsForCodeTwo)
{
    auto p = Prim(64);
    SPrimSegment& s = Box(*p, 0, 200);
    s.profile[4] = 250.0f;
    s.profile[5] = 50.0f; // 300: blue 44
    const struct
    {
        float code;
        uint32_t colour;
        int blend;
        size_t faces;
    } rows[] = {{0.0f, Rgb(255, 255, 255), 0, 8u}, {1.0f, Rgb(235, 255, 235), 1, 8u},
                {2.0f, Rgb(80, 80, 80), 1, 12u},   {4.0f, Rgb(255, 255, 44), 1, 8u},
                {7.0f, Rgb(255, 255, 255), 0, 8u}};
    for (const auto& row : rows)
    {
        s.profile[3] = row.code;
        ASSERT_EQ(Draw(*p), row.faces) << row.code;
        EXPECT_EQ(Colour(Face(*p, 0)), row.colour) << row.code;
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend) << row.code;
        EXPECT_EQ(Alpha(Face(*p, 0)), 200u);
    }
    // The diagonals, A to C and B to D, at twice the alpha held at 255.
    s.profile[3] = 2.0f;
    Draw(*p);
    EXPECT_EQ(Alpha(Face(*p, 8)), 255u);
    ExpectAt(Face(*p, 8).vertices[0], {10.0f, -1.0f, 5.0f});
    ExpectAt(Face(*p, 8).vertices[1], {-10.0f, -1.0f, -5.0f});
}

TEST_F(BoxWallTest, CubePulsesAndShadesItsFaces)
{
    auto p = Prim(114);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.angleStep = 0;
    s.profile[0] = -2.0f;
    s.pointDone[0] = 40;
    const struct
    {
        int16_t pulse;
        float halfDiagonal;
    } rows[] = {{270, 8.0f}, {90, 10.0f}, {0, 9.0f}};
    for (const auto& row : rows)
    {
        s.param = row.pulse;
        ASSERT_EQ(Draw(*p), 12u);
        EXPECT_NEAR(s.corners[2].x, row.halfDiagonal, 1e-4f) << row.pulse;
        ExpectAt(Face(*p, 0).vertices[0], {row.halfDiagonal, -2.0f, 0.0f});
        ExpectAt(Face(*p, 10).vertices[0], {row.halfDiagonal, -12.0f, 0.0f}); // the top
    }
    const uint8_t blues[6] = {250, 220, 190, 130, 160, 250};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(Colour(Face(*p, 2 * f)), Rgb(40, 40, blues[f])) << f;
}

TEST_F(BoxWallTest, FenceAndItsRunningPieceTurningTheCorners)
{
    auto p = Prim(90);
    SPrimSegment& fence = Box(*p, 0);
    fence.profile[1] = 10.0f;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(200, 250, 200));
    fence.profile[4] = 10.0f;
    Draw(*p);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(100, 100, 250));
    fence.state = 0;

    SPrimSegment& piece = Box(*p, 2);
    piece.profile[1] = 10.0f;
    piece.profile[3] = 5.0f; // g
    const struct
    {
        float p;
        size_t faces;
        Vec3f from, to, turnFrom, turnTo;
    } rows[] = {
        // Along the first side (-z from A), past its corner by 2: on along -x from B.
        {17.0f, 4u, {10, -1, -7}, {10, -1, -10}, {10, -1, -10}, {8, -1, -10}},
        // Within the first side.
        {3.0f, 2u, {10, -1, 7}, {10, -1, 2}, {}, {}},
        // An overshoot of 0.6 truncates to 0: no second quad.
        {15.6f, 2u, {10, -1, -5.6f}, {10, -1, -10}, {}, {}},
        // Second side (-x from B), third (+z from C), fourth (+x from D) past A by 1.
        {22.0f, 2u, {8, -1, -10}, {3, -1, -10}, {}, {}},
        {45.0f, 2u, {-10, -1, -5}, {-10, -1, 0}, {}, {}},
        {76.0f, 4u, {6, -1, 10}, {10, -1, 10}, {10, -1, 10}, {10, -1, 9}},
    };
    for (const auto& row : rows)
    {
        piece.scale = row.p;
        ASSERT_EQ(Draw(*p), row.faces) << row.p;
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(150, 250, 150));
        ExpectAt(Face(*p, 0).vertices[0], row.from);
        ExpectAt(Face(*p, 0).vertices[1], row.to);
        if (row.faces == 4)
        {
            ExpectAt(Face(*p, 2).vertices[0], row.turnFrom);
            ExpectAt(Face(*p, 2).vertices[1], row.turnTo);
        }
    }
}

} // namespace
