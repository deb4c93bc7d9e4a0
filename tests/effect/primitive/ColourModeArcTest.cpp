#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/SegmentRenderFixture.h"

namespace
{

using ColourModeArcTest = SegmentRenderFixture;

// The texture slice a quad of the colour-mode operation shows (its left u times 21).
int SliceOf(const SPrimFace& face)
{
    return static_cast<int>(face.vertices[0].u * 21.0f + 0.5f);
}

TEST_F(ColourModeArcTest, ARayFanWalksItsArcTenTimesAndJoinsTheWalks)
{
    auto p = Prim(74);
    p->height = 4.0f; // colour mode 4
    SPrimSegment& s = Live(*p, 0, 0, 10.0f); // drawn whatever its alpha
    s.angle2 = 360;
    s.angleStep = 30;
    s.param = 90; // rays straight up
    for (int i = 0; i < 21; ++i)
        s.profile[i] = static_cast<float>(i);
    ASSERT_EQ(Draw(*p), 218u); // 10 + 9 x 11 quads
    EXPECT_EQ(Colour(p->faces[0]), Rgb(100, 100, 255));
    EXPECT_EQ(SliceOf(p->faces[0]), 0);
    EXPECT_EQ(SliceOf(p->faces[2 * 9]), 9);
    EXPECT_EQ(SliceOf(p->faces[2 * 10]), 10) << "the second walk starts by joining the first";
    for (int q = 21; q < 109; ++q)
        EXPECT_EQ(SliceOf(p->faces[2 * q]), 19) << q;
    // The last point: 30 + 360 degrees, reduced; the ray of profile[20] stands 20 high.
    EXPECT_NEAR(s.corners[0].x, 10.0f * CosDeg(30), 1e-4f);
    EXPECT_NEAR(s.corners[1].y, -20.0f, 1e-4f);
    EXPECT_EQ(s.corners[2], s.corners[0]);
    EXPECT_EQ(s.corners[3], s.corners[1]);

    // Three live segments pass the face limit part-way through.
    for (int k = 1; k < 3; ++k)
    {
        SPrimSegment& t = Live(*p, k);
        t.angle2 = 360;
    }
    EXPECT_EQ(Draw(*p), static_cast<size_t>(CEffectPrim::kQuadFaceLimit));
}

TEST_F(ColourModeArcTest, ArcsWithoutASpanOrTooShortForAStepDrawNothing)
{
    for (const int id : {74, 106, 105})
        for (const int16_t span : {-1, 0, 9, 19})
        {
            auto p = Prim(id);
            SPrimSegment& s = Live(*p, 0);
            s.angle2 = span;
            s.corners[2] = Vec3f{1.0f, 2.0f, 3.0f};
            // A span of 19 still has a step of 1 for the fan: 20 points a walk, 19 + 9 x 20 quads.
            EXPECT_EQ(Draw(*p), span == 19 && id == 74 ? 398u : 0u) << id << " span " << span;
            if (span < 0)
            {
                EXPECT_EQ(s.corners[2], (Vec3f{1.0f, 2.0f, 3.0f})) << id;
            }
        }
}

TEST_F(ColourModeArcTest, ABandIsDrawnTwiceAndAnArcWidensOutward)
{
    auto band = Prim(106);
    SPrimSegment& b = Live(*band, 0, 90, 10.0f);
    b.angle2 = 360;
    b.profile[1] = 85.0f; // latitudes 85 and 90 (95 held at 90)
    band->height = 18.0f;
    ASSERT_EQ(Draw(*band), 80u);
    EXPECT_EQ(Colour(band->faces[0]), Rgb(255, 0, 0));
    for (int f = 0; f < 2; ++f)
        for (int v = 0; v < 3; ++v)
        {
            EXPECT_EQ(band->faces[f].vertices[v].x, band->faces[f + 2].vertices[v].x);
            EXPECT_EQ(band->faces[f].vertices[v].y, band->faces[f + 2].vertices[v].y);
        }
    // The upper edge at latitude 90 is a full circle of radius 10 in the upright plane.
    ExpectAt(band->faces[0].vertices[1], Vec3f{10.0f * SinDeg(85) * SinDeg(18), 10.0f * SinDeg(85) * CosDeg(18),
                                               0.0f});
    ExpectAt(band->faces[0].vertices[2], Vec3f{10.0f * SinDeg(18), 10.0f * CosDeg(18), 0.0f});
    EXPECT_EQ(SliceOf(band->faces[2 * 39]), 19);
    b.alpha = 0;
    EXPECT_EQ(Draw(*band), 0u);

    auto arc = Prim(105);
    SPrimSegment& a = Live(*arc, 0, 90, 10.0f);
    a.angle2 = 180;
    a.param = 0;
    a.angleStep = 90;     // the arc's plane turned onto z
    a.profile[0] = 10.0f; // the outer edge twice as far
    a.distance = 2.0f;
    ASSERT_EQ(Draw(*arc), 40u);
    // The second point, at 9 degrees: inner (0, 10 cos 9 - 2, 10 sin 9), outer doubled.
    ExpectAt(arc->faces[0].vertices[1], Vec3f{0.0f, 10.0f * CosDeg(9) - 2.0f, 10.0f * SinDeg(9)});
    ExpectAt(arc->faces[0].vertices[2], Vec3f{0.0f, 20.0f * CosDeg(9) - 2.0f, 20.0f * SinDeg(9)});
    ExpectAt(arc->faces[0].vertices[0], Vec3f{0.0f, 8.0f, 0.0f});
}

} // namespace
