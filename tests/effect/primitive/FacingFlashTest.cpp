#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using FacingFlashTest = PrimStepDrawFixture;

TEST_F(FacingFlashTest, FallingSquareLandsThenFades)
{
    auto p = Prim(157);
    SPrimSegment& s = Live(*p, 0, 0, 4.0f);
    s.corners[0].y = -20.0f;
    s.distance = 5.0f;
    s.angle2 = 450;
    s.profile[0] = 10.0f;
    Run(*p, 4);
    EXPECT_FLOAT_EQ(s.corners[0].y, 0.0f);
    EXPECT_EQ(s.alpha, 100);
    EXPECT_EQ(s.angle2, 90);
    EXPECT_NEAR(s.corners[0].z, 10.0f, 1e-4f);
    Run(*p, 5);
    EXPECT_EQ(s.alpha, 150); // 25 in, 15 out
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 135);
    Run(*p, 9);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.state, 1);
    Run(*p, 1);
    EXPECT_EQ(s.state, 0);
}

TEST_F(FacingFlashTest, FallingSquareDrawsItsColourUnderARedHalo)
{
    struct Row
    {
        uint8_t code;
        size_t faces;
        uint32_t main;
    } rows[] = {{0, 4, Rgb(255, 255, 255)}, {1, 4, Rgb(255, 160, 160)}, {2, 4, Rgb(255, 90, 90)}, {3, 2, 0}};
    for (const Row& row : rows)
    {
        auto p = Prim(157);
        SPrimSegment& s = Live(*p, 0, -5, 10.0f);
        s.pointDone[0] = row.code;
        s.corners[0] = {1.0f, -2.0f, 3.0f};
        ASSERT_EQ(Draw(*p), row.faces) << int{row.code};
        const SPrimFace& halo = Face(*p, static_cast<int>(row.faces) - 2);
        EXPECT_EQ(Colour(halo), Rgb(255, 1, 1));
        EXPECT_EQ(Alpha(halo), 0u);
        EXPECT_FLOAT_EQ(halo.vertices[0].rhw, 1.0f);
        // The halo is the square grown by a tenth, on the same base point.
        const float r = 10.0f * CosDeg(45);
        ExpectAt(halo.vertices[0], p->position + s.corners[0] + Vec3f{1.1f * r, 0.0f, 1.1f * r});
        if (row.faces == 4)
        {
            EXPECT_EQ(Colour(Face(*p, 0)), row.main);
            ExpectAt(Face(*p, 0).vertices[0], p->position + s.corners[0] + Vec3f{r, 0.0f, r});
        }
    }
}

TEST_F(FacingFlashTest, PulsingSquareFadesInByItsShapeByte)
{
    for (auto [shape, alpha] : {std::pair{31, 232}, std::pair{0, 60}})
    {
        auto p = Prim(160);
        SPrimSegment& s = Live(*p, 0, 0, 10.0f);
        s.pointDone[4] = static_cast<uint8_t>(shape);
        s.corners[2].y = -7.0f;
        launcher.position = {2.0f, 0.0f, 3.0f};
        Run(*p, 60);
        EXPECT_EQ(s.alpha, alpha) << shape;
        EXPECT_FLOAT_EQ(s.profile[8], 60.0f);
        EXPECT_FLOAT_EQ(s.corners[0].y, -7.0f);
        EXPECT_FLOAT_EQ(s.corners[0].z, 3.0f);
    }
}

TEST_F(FacingFlashTest, PulsingSquareDrawsByItsVariant)
{
    struct Row
    {
        uint8_t variant;
        size_t faces;
        uint32_t first;
        int blend;
        uint32_t last;
    } rows[] = {
        {0, 4, Rgb(255, 255, 255), 1, Rgb(255, 255, 255)},  {3, 4, Rgb(255, 255, 255), 1, Rgb(255, 255, 255)},
        {19, 4, Rgb(205, 255, 205), 0, Rgb(105, 255, 105)}, {20, 8, Rgb(255, 5, 5), 0, Rgb(255, 155, 155)},
        {21, 2, Rgb(225, 255, 225), 1, Rgb(225, 255, 225)}, {7, 0, 0, 0, 0},
    };
    for (const Row& row : rows)
    {
        auto p = Prim(160, 2);
        SPrimSegment& s = Live(*p, 0, 120, 10.0f);
        s.pointDone[2] = row.variant;
        s.pointDone[0] = 1;
        ASSERT_EQ(Draw(*p), row.faces) << int{row.variant};
        if (row.faces == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), row.first) << int{row.variant};
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend) << int{row.variant};
        EXPECT_EQ(Colour(Face(*p, static_cast<int>(row.faces) - 2)), row.last) << int{row.variant};
        EXPECT_EQ(Face(*p, 0).texture, FakeTexture(1));
    }
}

TEST_F(FacingFlashTest, PulsingShapesSitWithTheirFarEdgeOnTheBase)
{
    struct Row
    {
        float shape;
        int second; // the angle of the second corner
    } rows[] = {{0.0f, -90}, {1.0f, -60}, {2.0f, -130}, {5.0f, 0}};
    for (const Row& row : rows)
    {
        auto p = Prim(160);
        SPrimSegment& s = Live(*p, 0, 120, 10.0f);
        s.profile[10] = row.shape;
        p->segments[1].angle = 0; // pitch 0: flat
        ASSERT_EQ(Draw(*p), 4u);
        // Corner 1 at angle 0 lies on the far edge's line only for the point shape.
        const int farAngle = row.shape == 0.0f ? 90 : row.shape == 1.0f ? 120 : 50;
        const float shift = row.shape == 5.0f ? 0.0f : 10.0f * SinDeg(farAngle);
        ExpectAt(Face(*p, 0).vertices[0], {10.0f, 0.0f, -shift});
        ExpectAt(Face(*p, 0).vertices[1],
                 {10.0f * CosDeg(row.second), 0.0f, 10.0f * SinDeg(row.second) - shift});
    }
}

TEST_F(FacingFlashTest, FlickeringSquareDrawsFreshCornersAndSoftCopies)
{
    struct Row
    {
        uint8_t style;
        int mainBlend;
        uint32_t copies;
    } rows[] = {{0, 1, Rgb(255, 255, 255)}, {1, 1, Rgb(5, 5, 255)}, {2, 0, Rgb(255, 255, 255)}};
    for (const Row& row : rows)
    {
        auto p = Prim(156);
        SPrimSegment& s = Live(*p, 0, 1, 10.0f);
        s.pointDone[1] = row.style;
        platform::Random::Seed(3);
        ASSERT_EQ(Draw(*p), 10u);
        EXPECT_EQ(DrawsSince(3), 3);
        EXPECT_EQ(Alpha(Face(*p, 0)), 1u);
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.mainBlend);
        for (int c = 1; c <= 4; ++c)
        {
            EXPECT_EQ(Alpha(Face(*p, 2 * c)), 0u);
            EXPECT_EQ(Colour(Face(*p, 2 * c)), row.copies);
            EXPECT_EQ(BlendKind(Face(*p, 2 * c)), 0);
        }
    }
    auto p = Prim(156);
    SPrimSegment& s = Live(*p, 0, 1, 10.0f);
    launcher.position = {0.0f, -4.0f, 0.0f};
    s.angleStep = 89;
    s.profile[8] = 357.0f;
    Run(*p, 1);
    EXPECT_EQ(s.angleStep, 90);
    EXPECT_FLOAT_EQ(s.profile[8], 2.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, 3.0f - 4.0f - 6.0f);
    EXPECT_FLOAT_EQ(s.corners[2].y, -10.0f);
}

} // namespace
