#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

#include <cmath>

namespace
{

using OrientedPlateTest = PrimStepDrawFixture;

TEST_F(OrientedPlateTest, PlateChainGrowsAlongItsHeadingByTheFirstElementsVariant)
{
    auto p = Prim(133, 4);
    p->textureCount = 4;
    p->position = {10.0f, 0.0f, 0.0f};
    SPrimSegment& s = Live(*p, 0, 150, 14.0f);
    s.corners[0] = {22.0f, 0.0f, 0.0f}; // 12 units out: plate i stands i units out
    s.param = 0;
    s.angle2 = 0;
    s.pointDone[0] = 2;
    // Plate 4: r = (4 x 14 / 14 x 50) / 50 = 4; a square with corners at 0, 270, 180, 90.
    ASSERT_EQ(Draw(*p), 28u);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(2));
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 255, 255));
    ExpectAt(Face(*p, 0).vertices[0], {18.0f, -12.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[1], {14.0f, -12.0f, -4.0f});
    ExpectAt(Face(*p, 0).vertices[2], {10.0f, -12.0f, 0.0f});
    // Plate 17 of r = (17 x 63) / 50 stands 17 units out.
    const float r17 = 17.0f * 63.0f / 50.0f;
    ExpectAt(Face(*p, 26).vertices[0], {27.0f + r17, -12.0f, 0.0f});

    // Variant 4: mirrored, reddish, additive and one picture further on per plate: slots
    // (2 + i) mod 4 = 2, 3, 0, 1 ... for i = 4, 5, 6, 7.
    p->segments[0].pointDone[2] = 4;
    ASSERT_EQ(Draw(*p), 28u);
    const CTexture* expected[4] = {FakeTexture(2), FakeTexture(3), FakeTexture(0), FakeTexture(1)};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Face(*p, 2 * k).texture, expected[k]) << k;
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 150, 150));
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    ExpectAt(Face(*p, 0).vertices[0], {14.0f, -12.0f, -4.0f}); // B first
    // A negative picture number leaves the plates without a picture.
    s.pointDone[0] = static_cast<uint8_t>(-9);
    Draw(*p);
    EXPECT_EQ(Face(*p, 0).texture, nullptr);

    // Variants 1, 2 and 5 of the first element draw nothing, whatever the others hold.
    Live(*p, 1, 150, 14.0f);
    for (uint8_t variant : {1, 2, 5})
    {
        p->segments[0].pointDone[2] = variant;
        p->segments[1].pointDone[2] = 0;
        EXPECT_EQ(Draw(*p), 0u) << int{variant};
    }
}

TEST_F(OrientedPlateTest, PlateChainShapesByCode)
{
    auto p = Prim(133);
    SPrimSegment& s = Live(*p, 0, 150, 14.0f);
    s.corners[0] = {0.0f, 0.0f, 0.0f};
    s.angle2 = 30;
    const struct
    {
        float code;
        int b, c, d;
    } rows[] = {{0.0f, 300, 210, 120}, {1.0f, 330, 210, 150}, {2.0f, 260, 210, 80}, {3.0f, 30, 30, 30}};
    for (const auto& row : rows)
    {
        s.profile[10] = row.code;
        ASSERT_EQ(Draw(*p), 28u);
        const float r = 4.0f; // plate 4, at the primitive (the point is on it)
        ExpectAt(Face(*p, 0).vertices[1], {r * CosDeg(row.b), -12.0f, r * SinDeg(row.b)});
        ExpectAt(Face(*p, 0).vertices[2], {r * CosDeg(row.c), -12.0f, r * SinDeg(row.c)});
        ExpectAt(Face(*p, 1).vertices[0], {r * CosDeg(row.d), -12.0f, r * SinDeg(row.d)});
    }
}

TEST_F(OrientedPlateTest, OrbitingSpritesCircleAtFourAndMirrorByTheirWay)
{
    auto p = Prim(35, 5);
    p->textureCount = 5;
    SPrimSegment& s = Live(*p, 0, 200, 2.0f);
    p->segments[0].angle = 0; // camera yaw 0, pitch 0: the square lies flat
    p->segments[1].angle = 0;
    for (int j = 0; j < 4; ++j)
    {
        s.profile[4 * j + 1] = 100.0f + static_cast<float>(j);
        s.profile[4 * j + 2] = 0.0f;
        s.profile[4 * j + 3] = static_cast<float>(90 * j);
    }
    s.profile[20] = 3.0f;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_NEAR(s.corners[2].x, 4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[0].z, 4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[3].x, -4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[1].z, -4.0f, 1e-5f);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(100, 100, 255));
    EXPECT_EQ(Alpha(Face(*p, 2)), 101u);
    const float h = 2.0f * CosDeg(45);
    // Sprite 0 (angle 0) moves toward the viewer: its corners in the plain order; sprite 1
    // (90, beyond 70) mirrored.
    ExpectAt(Face(*p, 0).vertices[0], {4.0f + h, -3.0f, h});
    ExpectAt(Face(*p, 2).vertices[0], {-h, -3.0f, 4.0f + h});

    // Turned toward the viewer: -80 < diff < 70, or beyond 270 either way.
    const struct
    {
        float angle;
        bool plain;
    } rows[] = {{70.0f, false}, {69.0f, true},  {-80.0f, false}, {-79.0f, true},
                {270.0f, false}, {271.0f, true}, {-271.0f, true}};
    for (const auto& row : rows)
    {
        s.profile[3] = row.angle;
        Draw(*p);
        const float x = 4.0f * CosDeg(static_cast<int>(row.angle));
        SPrimVertex plainCorner{};
        renderer.ProjectVertexTL(Vec3f{x + h, -3.0f, 4.0f * SinDeg(static_cast<int>(row.angle)) + h}, view,
                                 plainCorner);
        EXPECT_EQ(std::fabs(Face(*p, 0).vertices[0].x - plainCorner.x) < 1e-2f, row.plain) << row.angle;
        // Slots other than 0 and 2 swap the orders.
        s.profile[2] = 1.0f;
        Draw(*p);
        EXPECT_EQ(std::fabs(Face(*p, 0).vertices[0].x - plainCorner.x) < 1e-2f, !row.plain) << row.angle;
        s.profile[2] = 0.0f;
    }

    // A red element turns the later ones red too; slots past the pictures show none; the
    // sprites are pushed at alpha 0 and the alpha is held at 255.
    SPrimSegment& second = Live(*p, 1, 200, 2.0f);
    s.pointDone[4] = 1;
    second.profile[2] = 260.0f;
    second.profile[1] = 0.0f;
    second.profile[5] = 400.0f;
    ASSERT_EQ(Draw(*p), 16u);
    EXPECT_EQ(Colour(Face(*p, 8)), Rgb(255, 20, 20));
    EXPECT_EQ(Face(*p, 8).texture, nullptr);
    EXPECT_EQ(Alpha(Face(*p, 8)), 0u);
    EXPECT_EQ(Alpha(Face(*p, 10)), 255u);
}

TEST_F(OrientedPlateTest, ColouredPlateTakesItsLookByCodeAtASphericalOffset)
{
    auto p = Prim(43);
    p->position = {100.0f, 0.0f, 0.0f}; // world coordinates: not added
    SPrimSegment& s = Live(*p, 0, 120, 10.0f);
    s.corners[0] = {1.0f, 2.0f, 3.0f};
    s.angle2 = 0;  // elevation
    s.param = 90;  // heading: the offset runs along z
    s.angleStep = 0;
    s.profile[1] = 5.0f; // plate size
    s.profile[0] = 0.0f; // upright, turned to heading 0
    const struct
    {
        uint8_t code;
        uint32_t colour;
        int faces;
        bool overScene;
    } rows[] = {{0, Rgb(100, 150, 255), 2, false}, {1, Rgb(250, 250, 155), 2, false},
                {3, Rgb(50, 50, 255), 2, false},   {4, Rgb(255, 50, 50), 2, false},
                {5, Rgb(50, 255, 50), 2, false},   {6, Rgb(250, 100, 100), 2, true},
                {7, Rgb(5, 5, 255), 2, true},      {8, 0, 0, false}};
    for (const auto& row : rows)
    {
        s.pointDone[0] = row.code;
        ASSERT_EQ(Draw(*p), static_cast<size_t>(row.faces)) << int{row.code};
        if (row.faces == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), row.colour) << int{row.code};
        EXPECT_EQ(Face(*p, 0).vertices[0].rhw == 1.0f, row.overScene) << int{row.code};
        if (row.overScene)
            continue;
        // Corner k at angle 90k: (5, 0, 0), (0, 5, 0), (-5, 0, 0) ... from (1, 2, 13).
        ExpectAt(Face(*p, 0).vertices[0], {6.0f, 2.0f, 13.0f});
        ExpectAt(Face(*p, 0).vertices[1], {1.0f, 7.0f, 13.0f});
    }
    // Code 2 faces the camera: flat with yaw and pitch 0.
    s.pointDone[0] = 2;
    p->segments[0].angle = 0;
    p->segments[1].angle = 0;
    ASSERT_EQ(Draw(*p), 2u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(250, 100, 100));
    ExpectAt(Face(*p, 0).vertices[1], {1.0f, 2.0f, 18.0f});
}

TEST_F(OrientedPlateTest, PlateChainPulsesAndVariantThreeDrawsLikeZero)
{
    auto p = Prim(133);
    p->position = {10.0f, 0.0f, 0.0f};
    SPrimSegment& s = Live(*p, 0, 150, 14.0f);
    s.corners[0] = {22.0f, 0.0f, 0.0f};
    s.pointDone[2] = 3;
    s.profile[8] = 90.0f; // sin 90: every plate 0.05 x length larger
    ASSERT_EQ(Draw(*p), 28u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 255, 255));
    ExpectAt(Face(*p, 0).vertices[0], {14.0f + 4.0f + 0.7f, -12.0f, 0.0f});
    // An element without alpha draws nothing.
    s.alpha = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(OrientedPlateTest, OrbitingSpritesDrawAdditivelyPulledTowardTheCamera)
{
    auto p = Prim(35, 5);
    SPrimSegment& s = Live(*p, 0, 200, 2.0f);
    for (int j = 0; j < 4; ++j)
        s.profile[4 * j + 1] = 100.0f;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    // Depth mode 2: the reciprocal depth a hair larger than projected.
    const float h = 2.0f * CosDeg(45);
    SPrimVertex projected{};
    renderer.ProjectVertexTL(Vec3f{4.0f + h, 0.0f, h}, view, projected);
    EXPECT_NEAR(Face(*p, 0).vertices[0].rhw, projected.rhw + 0.000045f, 1e-7f);
    // Slot 2 counts as slot 0: sprite 0 at angle 0 keeps its plain order.
    const float plainX = Face(*p, 0).vertices[0].x;
    s.profile[2] = 2.0f;
    Draw(*p);
    EXPECT_NEAR(Face(*p, 0).vertices[0].x, plainX, 1e-3f);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(2));
}

TEST_F(OrientedPlateTest, ColouredPlateDrawsAdditivelyAndOnlyWithAlpha)
{
    auto p = Prim(43);
    SPrimSegment& s = Live(*p, 0, 120, 10.0f);
    s.profile[1] = 5.0f;
    ASSERT_EQ(Draw(*p), 2u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    s.alpha = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

} // namespace
