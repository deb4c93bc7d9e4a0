#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using SphereWingTest = PrimStepDrawFixture;

TEST_F(SphereWingTest, SphereBandsRunPoleToPoleAndStopAtTheFaceLimit)
{
    auto p = Prim(104);
    SPrimSegment& s = Live(*p, 0, 120, 10.0f);
    s.distance = 2.0f;
    s.corners[1] = {5.0f, 0.0f, 0.0f};
    s.angleStep = 0;
    const struct
    {
        int16_t sweep;
        size_t quads;
    } rows[] = {{360, 100}, {180, 100}, {5, 50}, {0, 0}, {-10, 0}};
    for (const auto& row : rows)
    {
        s.angle2 = row.sweep;
        ASSERT_EQ(Draw(*p), 2 * row.quads) << row.sweep;
    }
    s.angle2 = 360;
    Draw(*p);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(250, 250, 255));
    // The first band starts at the top pole: (centre x, R - drop, centre z).
    ExpectAt(Face(*p, 0).vertices[0], {5.0f, 8.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[2], {5.0f + 10.0f * SinDeg(18) * CosDeg(36), 10.0f * CosDeg(18) - 2.0f,
                                       10.0f * SinDeg(18) * SinDeg(36)});

    // Four full spheres would need 400 quads: the faces end at 510.
    for (int k = 1; k < 4; ++k)
    {
        SPrimSegment& more = Live(*p, k, 120, 10.0f);
        more.angle2 = 360;
    }
    EXPECT_EQ(Draw(*p), 510u);
}

TEST_F(SphereWingTest, SphereScalesLayerByCode)
{
    auto p = Prim(61, 2);
    SPrimSegment& s = Live(*p, 0, 150, 0.0f);
    s.distance = 10.0f;
    s.angleStep = 90;
    const struct
    {
        uint8_t code;
        uint32_t colours[3];
        int blends[3];
        int slots[3];
    } rows[] = {
        {2, {Rgb(255, 155, 0), Rgb(255, 155, 0), Rgb(255, 155, 0)}, {0, 0, 1}, {0, 0, 1}},
        {3, {Rgb(255, 100, 0), Rgb(255, 100, 0), Rgb(255, 100, 0)}, {0, 0, 1}, {0, 0, 1}},
        {4, {Rgb(255, 150, 255), Rgb(255, 150, 255), Rgb(255, 150, 255)}, {0, 0, 1}, {0, 0, 1}},
        {5, {Rgb(100, 100, 255), Rgb(100, 100, 255), Rgb(100, 100, 255)}, {0, 0, 0}, {0, 0, 0}},
        {9, {Rgb(205, 255, 205), Rgb(155, 255, 155), Rgb(225, 255, 225)}, {0, 0, 1}, {0, 0, 1}},
    };
    for (const auto& row : rows)
    {
        s.pointDone[0] = row.code;
        ASSERT_EQ(Draw(*p), 90u) << int{row.code};
        for (int layer = 0; layer < 3; ++layer)
        {
            EXPECT_EQ(Colour(Face(*p, 2 * layer)), row.colours[layer]) << int{row.code} << " " << layer;
            EXPECT_EQ(BlendKind(Face(*p, 2 * layer)), row.blends[layer]) << int{row.code} << " " << layer;
            EXPECT_EQ(Face(*p, 2 * layer).texture, FakeTexture(row.slots[layer])) << int{row.code} << " " << layer;
        }
    }
    EXPECT_FLOAT_EQ(s.scale, 2.0f); // the last row's scale size
    // The middle row's middle scale (elevation 0, azimuth 90) sits on layer 1 at
    // (0, -(R + 2), R) with half-size 3: A = (1, 0, 0) and B = (0, 1, 0) times 3.
    const SPrimFace& middle = Face(*p, 2 * (3 * (5 + 2)));
    ExpectAt(middle.vertices[0], {3.0f, -12.0f + 3.0f, 10.0f});
    ExpectAt(middle.vertices[1], {-3.0f, -12.0f + 3.0f, 10.0f});
    ExpectAt(middle.vertices[2], {-3.0f, -12.0f - 3.0f, 10.0f});
}

TEST_F(SphereWingTest, WingsFanTenFeathersWithATruncatedAlphaChain)
{
    auto p = Prim(76);
    SPrimSegment& first = Live(*p, 0, 100, 2.0f);
    first.angleStep = 0;
    first.distance = 10.0f;
    first.profile[0] = -5.0f;
    first.angle2 = 0;
    first.param = 270; // the outer fan at 10 + 0.5 - 0.5
    ASSERT_EQ(Draw(*p), 20u);
    const uint32_t alphas[5] = {23, 34, 49, 70, 100};
    for (int j = 0; j < 10; ++j)
    {
        EXPECT_EQ(Alpha(Face(*p, 2 * j)), alphas[j % 5]) << j;
        EXPECT_EQ(Colour(Face(*p, 2 * j)), j % 5 == 4 ? Rgb(205, 205, 255) : Rgb(105, 105, 255)) << j;
        EXPECT_EQ(BlendKind(Face(*p, 2 * j)), j % 5 == 4 ? 1 : 0) << j;
    }
    // The first wing's quad: S2, S2 + T, S1 + T, S1; feather 0 lies flat out along x.
    const Vec3f s1{2.0f * CosDeg(295), -5.0f, 2.0f * SinDeg(295)};
    const Vec3f s2{2.0f * CosDeg(65), -5.0f, 2.0f * SinDeg(65)};
    ExpectAt(Face(*p, 0).vertices[0], s2);
    ExpectAt(Face(*p, 0).vertices[1], s2 + Vec3f{10.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[2], s1 + Vec3f{10.0f, 0.0f, 0.0f});
    // The last feather (elevation 57) leaves its tip in corners[0].
    EXPECT_NEAR(first.corners[0].x, 10.0f * CosDeg(57), 1e-4f);

    // The second wing runs the other way round: S1 first.
    p->segments[0].state = 0;
    SPrimSegment& second = Live(*p, 1, 100, 2.0f);
    second = first;
    second.state = 1;
    ASSERT_EQ(Draw(*p), 20u);
    ExpectAt(Face(*p, 0).vertices[0], s1);
    // Only the first two elements are wings.
    p->segments[1].state = 0;
    Live(*p, 2, 100, 2.0f);
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(SphereWingTest, OuterScaleLayerLiesFurtherOutOnTheUpperRow)
{
    auto p = Prim(61, 2);
    SPrimSegment& s = Live(*p, 0, 150, 0.0f);
    const float R = 10.0f;
    s.distance = R;
    s.angleStep = 90;
    s.profile[0] = 1.0f; // the third layer a unit further out
    ASSERT_EQ(Draw(*p), 90u);
    // Row 2 (elevation 45), column 3 (azimuth 135), layer 3: radius R + 1.4, centre
    // (R3 cos 45 cos 135, R3 sin 45 - R, R3 cos 45 sin 135), half-size 2, A at 45 degrees
    // and B = (-cos 135 sin 45, sin 135, cos 135 cos 45).
    const float r3 = R + 1.4f;
    const Vec3f centre{r3 * CosDeg(45) * CosDeg(135), r3 * SinDeg(45) - R, r3 * CosDeg(45) * SinDeg(135)};
    const Vec3f a{CosDeg(45), 0.0f, SinDeg(45)};
    const Vec3f b{-CosDeg(135) * SinDeg(45), SinDeg(135), CosDeg(135) * CosDeg(45)};
    const SPrimFace& face = Face(*p, 2 * ((2 * 5 + 3) * 3 + 2));
    ExpectAt(face.vertices[0], centre + a * 2.0f + b * 2.0f);
    ExpectAt(face.vertices[2], centre - a * 2.0f - b * 2.0f);
}

TEST_F(SphereWingTest, InnerFeathersRiseThreeDegreesEachFromTheFlapOffset)
{
    auto p = Prim(76);
    SPrimSegment& s = Live(*p, 0, 100, 2.0f);
    s.distance = 10.0f;
    s.angle2 = 10; // feather j of the inner fan at 10 + 3j
    ASSERT_EQ(Draw(*p), 20u);
    const Vec3f s2{2.0f * CosDeg(65), 0.0f, 2.0f * SinDeg(65)};
    ExpectAt(Face(*p, 2).vertices[1], s2 + Vec3f{10.0f * CosDeg(13), -10.0f * SinDeg(13), 0.0f});
}

} // namespace
