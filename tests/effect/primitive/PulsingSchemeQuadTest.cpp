#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/SegmentRenderFixture.h"

#include <cmath>

namespace
{

using PulsingSchemeQuadTest = SegmentRenderFixture;

TEST_F(PulsingSchemeQuadTest, GlyphsAreKeptDimOnTheWideFieldAndResetTheirPhase)
{
    for (const char* map : {"ecl_fild01.rsw", "prt_fild01.rsw"})
    {
        env.worldName = map;
        auto p = Prim(33);
        SPrimSegment& s = Live(*p, 0, 200, 10.0f);
        s.size() = 360.0f;
        s.corners[0] = Vec3f{0.0f, -5.0f, 0.0f};
        ASSERT_EQ(Draw(*p), 2u) << map;
        const bool dim = std::string(map) == "ecl_fild01.rsw";
        EXPECT_EQ(Alpha(p->faces[0]), dim ? 100u : 200u) << map;
        EXPECT_EQ(s.alpha, dim ? 100 : 200) << map << ": kept in the segment";
        EXPECT_FLOAT_EQ(s.size(), 0.0f);
        // Phase 0: the radius is the scale; scheme 0 passes the points from the heading on.
        ExpectAt(p->faces[0].vertices[0], Vec3f{10.0f, -5.0f, 0.0f});
        ExpectAt(p->faces[0].vertices[1], Vec3f{0.0f, -5.0f, 10.0f});
    }
    // Other glyph ids draw the same way; a value9 of 10 shifts the glyph 4 along x.
    for (const int id : {42, 45, 47, 49, 53, 58, 59, 87, 97, 116, 123, 127})
    {
        auto p = Prim(id);
        SPrimSegment& s = Live(*p, 0, 50, 10.0f);
        s.profile[9] = 10.0f;
        ASSERT_EQ(Draw(*p), 2u) << id;
        ExpectAt(p->faces[0].vertices[0], Vec3f{14.0f, 0.0f, 0.0f});
    }
}

TEST_F(PulsingSchemeQuadTest, GlyphSchemesChooseBlendColourAndMirror)
{
    struct Case
    {
        int scheme, subScheme;
        bool drawn;
        int blend;
        uint32_t colour;
        uint32_t alpha;
        bool mirrored;
        float lift;
    } cases[] = {
        {0, 0, true, 1, Rgb(255, 255, 255), 140, false, 0.0f},
        {1, 0, true, 0, Rgb(150, 150, 250), 140, false, 0.0f},
        {15, 0, true, 1, Rgb(255, 200, 255), 140, false, 0.0f},
        {2, 0, true, 0, Rgb(130, 130, 250), 140, true, 0.0f},
        {8, 0, true, 1, Rgb(135, 255, 135), 140, true, 0.0f},
        {9, 2, true, 1, Rgb(255, 205, 135), 140, true, 0.0f},
        {9, 6, true, 0, Rgb(255, 255, 255), 140, true, 0.0f},
        {9, 7, false, 0, 0, 0, false, 0.0f},
        {14, 0, true, 1, Rgb(94, 0, 0), 140, true, 0.0f},
        {18, 0, true, 0, Rgb(255, 255, 255), 70, true, 0.0f},
        {23, 0, true, 0, Rgb(255, 255, 255), 140, true, 0.0f},
        {24, 0, true, 0, Rgb(63, 72, 204), 140, true, 0.0f},
        {25, 0, true, 0, Rgb(255, 255, 255), 140, true, -110.0f},
        {5, 0, false, 0, 0, 0, false, 0.0f},
        {6, 0, false, 0, 0, 0, false, 0.0f},
        {20, 0, false, 0, 0, 0, false, 0.0f},
        {26, 0, false, 0, 0, 0, false, 0.0f},
        {200, 0, false, 0, 0, 0, false, 0.0f}, // a byte of 128 or more reads as negative
    };
    for (const Case& c : cases)
    {
        auto p = Prim(33);
        // The first segment's scheme rules every segment.
        p->segments[0].pointDone[2] = static_cast<uint8_t>(c.scheme);
        p->segments[0].pointDone[3] = static_cast<uint8_t>(c.subScheme);
        SPrimSegment& s = Live(*p, 2, 140, 10.0f);
        s.angle2 = 90;
        ASSERT_EQ(Draw(*p), c.drawn ? 2u : 0u) << c.scheme << "/" << c.subScheme;
        if (!c.drawn)
            continue;
        EXPECT_EQ(BlendKind(p->faces[0]), c.blend) << c.scheme;
        EXPECT_EQ(Colour(p->faces[0]), c.colour) << c.scheme;
        EXPECT_EQ(Alpha(p->faces[0]), c.alpha) << c.scheme;
        // The heading 90 puts the first point on +z and the next (at 180) on -x.
        const Vec3f first = c.mirrored ? Vec3f{-10.0f, c.lift, 0.0f} : Vec3f{0.0f, c.lift, 10.0f};
        ExpectAt(p->faces[0].vertices[0], first);
    }
}

TEST_F(PulsingSchemeQuadTest, ASegmentNamingATextureSlotThePrimitiveLacksIsNotDrawn)
{
    struct Case
    {
        int id;
        size_t facesPerSegment;
    } cases[] = {{33, 2}, {82, 2}, {134, 10}, {68, 20}};
    for (const Case& c : cases)
    {
        auto p = Prim(c.id, 2);
        Live(*p, 0).pointDone[0] = 1;
        Live(*p, 1).pointDone[0] = 2;
        Live(*p, 2).pointDone[0] = static_cast<uint8_t>(-1);
        if (c.id == 68)
            for (int k = 0; k < 3; ++k)
                for (int v = 1; v <= 10; ++v)
                    p->segments[k].profile[v] = 50.0f;
        EXPECT_EQ(Draw(*p), c.facesPerSegment) << c.id;
        EXPECT_EQ(p->faces[0].texture, FakeTexture(1)) << c.id;
    }
}

TEST_F(PulsingSchemeQuadTest, ColourLayersStackByScheme)
{
    struct Case
    {
        int scheme;
        size_t quads;
        uint32_t firstColour;
        int firstBlend;
        bool screenAligned;
    } cases[] = {
        {0, 1, Rgb(255, 255, 255), 1, false}, {3, 1, Rgb(255, 255, 255), 1, false},
        {2, 6, Rgb(130, 130, 250), 0, false}, {4, 5, Rgb(255, 255, 255), 0, false},
        {5, 4, Rgb(125, 255, 125), 0, false}, {10, 3, Rgb(150, 150, 150), 0, false},
        {12, 2, Rgb(50, 50, 50), 0, false},   {15, 1, Rgb(51, 153, 153), 0, false},
        {16, 1, Rgb(255, 255, 255), 1, true}, {17, 1, Rgb(255, 255, 255), 0, false},
        {18, 2, Rgb(5, 5, 255), 0, false},    {19, 2, Rgb(5, 255, 5), 0, false},
        {20, 2, Rgb(255, 5, 5), 0, false},    {32, 1, Rgb(255, 5, 5), 0, false},
        {1, 0, 0, 0, false},                  {21, 0, 0, 0, false},
    };
    for (const Case& c : cases)
        for (const int id : {82, 95, 128, 140})
        {
            auto p = Prim(id);
            for (int k = 0; k < 4; ++k)
                Live(*p, k).pointDone[2] = static_cast<uint8_t>(c.scheme);
            ASSERT_EQ(Draw(*p), 4 * 2 * c.quads) << "scheme " << c.scheme << " id " << id;
            if (c.quads == 0)
                continue;
            EXPECT_EQ(Colour(p->faces[0]), c.firstColour) << c.scheme;
            EXPECT_EQ(BlendKind(p->faces[0]), c.firstBlend) << c.scheme;
            EXPECT_EQ(p->faces[0].vertices[0].rhw == 1.0f, c.screenAligned) << c.scheme;
        }

    // Shapes by value10 at heading 0, and the shifts of schemes 3 and 17 to 31.
    struct Shape
    {
        int shape, scheme;
        Vec3f first;  // the first point passed
        Vec3f second;
    } shapes[] = {
        {0, 0, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}},  // q1 at 0, q2 at -90
        {1, 0, {10.0f, 0.0f, 0.0f}, {10.0f * CosDeg(300), 0.0f, 10.0f * SinDeg(300)}},
        {2, 0, {10.0f, 0.0f, 0.0f}, {10.0f * CosDeg(230), 0.0f, 10.0f * SinDeg(230)}},
        {0, 3, {13.1f, 0.0f, 6.0f}, {3.1f, 0.0f, -4.0f}},
        {0, 17, {0.0f, 0.0f, -4.0f}, {10.0f, 0.0f, 6.0f}}, // mirrored: q2 first
    };
    for (const Shape& sh : shapes)
    {
        auto p = Prim(82);
        SPrimSegment& s = Live(*p, 0, 80, 10.0f);
        s.pointDone[2] = static_cast<uint8_t>(sh.scheme);
        s.profile[10] = static_cast<float>(sh.shape);
        ASSERT_EQ(Draw(*p), 2u);
        ExpectAt(p->faces[0].vertices[0], sh.first);
        ExpectAt(p->faces[0].vertices[1], sh.second);
    }
}

TEST_F(PulsingSchemeQuadTest, ASlidingQuadLeadsFourFadingFollowers)
{
    launcher.position = Vec3f{100.0f, 0.0f, 50.0f};
    auto p = Prim(134);
    p->segments[0].pointDone[2] = 1; // colour scheme
    p->segments[0].pointDone[5] = 10; // frames to cover the distance
    SPrimSegment& s = Live(*p, 0, 170, 1.0f);
    s.profile[10] = 3.0f; // a shape whose points coincide: the quad sits on its centre
    s.corners[0] = Vec3f{100.0f, 0.0f, 70.0f}; // 20 away
    s.param = 90;
    ASSERT_EQ(Draw(*p), 10u);
    for (int i = 0; i < 5; ++i)
    {
        ExpectAt(p->faces[2 * i].vertices[0], Vec3f{101.0f, -12.0f, 50.0f}); // frame 0: all on the position
        EXPECT_EQ(Colour(p->faces[2 * i]), Rgb(105, 105, 255));
    }
    const uint32_t alphas[5] = {170, 50, 30, 10, 0}; // copy i: alpha - 100 - 20 i, not below 0
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Alpha(p->faces[2 * i]), alphas[i]) << i;

    s.frameCounter = 5; // 2 a frame: copy i 10 - 2i along +z
    ASSERT_EQ(Draw(*p), 10u);
    for (int i = 0; i < 5; ++i)
        ExpectAt(p->faces[2 * i].vertices[0], Vec3f{101.0f, -12.0f, 50.0f + 10.0f - 2.0f * static_cast<float>(i)});

    // Without a frame count the followers do not slide; an unknown scheme draws nothing.
    p->segments[0].pointDone[5] = 0;
    ASSERT_EQ(Draw(*p), 10u);
    ExpectAt(p->faces[0].vertices[0], Vec3f{101.0f, -12.0f, 50.0f});
    p->segments[0].pointDone[2] = 4;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(PulsingSchemeQuadTest, OrbitersDrawThreeSizesOfFourEvenWithoutAlpha)
{
    auto p = Prim(99, 3);
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = Live(*p, k, 0, 2.0f);
        for (int o = 0; o < 4; ++o)
        {
            s.profile[4 * o + 1] = 90.0f;                        // alpha
            s.profile[4 * o + 2] = static_cast<float>(o % 3);    // texture (kind)
            s.profile[4 * o + 3] = static_cast<float>(90 * o);   // orbit angle
        }
        s.profile[20] = 5.0f;
        for (Vec3f& corner : s.corners)
            corner.y = -1.0f;
    }
    ASSERT_EQ(Draw(*p), 2u * 12u * 2u);
    const SPrimSegment& s = p->segments[0];
    // Orbiter k sits on corner 2, 0, 3, 1 at 4 along its orbit angle, keeping its height.
    EXPECT_NEAR(s.corners[2].x, 4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[0].z, 4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[3].x, -4.0f, 1e-5f);
    EXPECT_NEAR(s.corners[1].z, -4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -1.0f);
    // Alpha is the smaller of the orbiter's and the segment's frame count (0 here).
    EXPECT_EQ(Alpha(p->faces[0]), 0u);
    // Passes of kind 0: blue, then two dark blues; depth pulled toward the viewer.
    EXPECT_EQ(Colour(p->faces[0]), Rgb(100, 100, 255));
    EXPECT_EQ(Colour(p->faces[8]), Rgb(0, 0, 120));
    EXPECT_EQ(p->faces[2].texture, FakeTexture(1));

    p->segments[0].frameCounter = 40;
    p->segments[0].pointDone[4] = 1;
    ASSERT_EQ(Draw(*p), 48u);
    EXPECT_EQ(Alpha(p->faces[0]), 40u);
    EXPECT_EQ(Colour(p->faces[16]), Rgb(30, 30, 20));
    // Orbiter 0 (orbit 0, camera angle 0: d 0, not facing) with kind 0 keeps the order
    // q1..q4; orbiter 1 (orbit 90, facing) with kind 1 keeps it too, each a quarter
    // turn apart, lowered by value20 and placed on its corner.
    const float half = 2.0f * CosDeg(45);
    ExpectAt(p->faces[0].vertices[0], Vec3f{4.0f + half, -6.0f, half});
    ExpectAt(p->faces[2].vertices[0], Vec3f{half, -6.0f, 4.0f + half});
    // Orbiter 2 (orbit 180, facing) with kind 2 is passed turned over: q2 first.
    ExpectAt(p->faces[4].vertices[0], Vec3f{-4.0f - half, -6.0f, half});
}

TEST_F(PulsingSchemeQuadTest, AnOrbiterTurnsItsPictureOverOnlyInsideItsFacingBounds)
{
    // An orbiter of kind 0 seen from the front (its angle from the camera's above 69 or
    // below -79, within -270..270) shows q2 first; otherwise q1. The camera angle is 0 here.
    struct Case
    {
        int orbit;
        bool turned;
    };
    const Case cases[] = {{69, false}, {70, true}, {-79, false}, {-80, true}, {270, true}, {271, false}};
    const float half = 2.0f * CosDeg(45);
    for (const Case& c : cases)
    {
        auto p = Prim(99, 3);
        SPrimSegment& s = Live(*p, 0, 0, 2.0f);
        s.frameCounter = 40;
        for (int o = 0; o < 4; ++o)
            s.profile[4 * o + 1] = 90.0f;
        s.profile[3] = static_cast<float>(c.orbit);
        ASSERT_EQ(Draw(*p), 24u) << c.orbit;
        const float ax = 4.0f * CosDeg(c.orbit);
        const float az = 4.0f * SinDeg(c.orbit);
        // q1 sits at 45 degrees, q2 at 135.
        const Vec3f first = c.turned ? Vec3f{ax - half, 0.0f, az + half} : Vec3f{ax + half, 0.0f, az + half};
        ExpectAt(p->faces[0].vertices[0], first);
    }
}

TEST_F(PulsingSchemeQuadTest, GrowingSquaresStepOutwardWithOutlinesByKind)
{
    struct Case
    {
        int kind;
        size_t quads; // for one live segment with every step's alpha set
        int blend;
        uint32_t colour;
        float lastRadius; // the stored corner's distance after the call
    } cases[] = {
        {0, 10, 1, Rgb(0, 0, 0), 10.0f + 27.0f},
        {1, 10, 1, Rgb(255, 255, 255), 10.0f + 27.0f},
        {3, 11, 1, Rgb(10, 10, 10), 10.0f + 27.0f},
        {4, 10, 1, Rgb(255, 255, 255), 10.0f + 9.0f},
        {5, 20, 1, Rgb(255, 255, 255), (10.0f + 9.0f) * 1.1f},
        {6, 20, 0, Rgb(255, 255, 255), (10.0f + 27.0f) * 1.1f},
        {7, 20, 0, Rgb(255, 255, 255), (10.0f + 27.0f) * 1.1f},
    };
    for (const Case& c : cases)
        for (const int id : {68, 147})
        {
            auto p = Prim(id);
            SPrimSegment& s = Live(*p, 0, 0, 10.0f); // drawn whatever its alpha
            s.pointDone[4] = static_cast<uint8_t>(c.kind);
            for (int v = 1; v <= 10; ++v)
                s.profile[v] = 20.0f * static_cast<float>(v);
            ASSERT_EQ(Draw(*p), 2 * c.quads) << c.kind;
            EXPECT_EQ(BlendKind(p->faces[0]), c.blend) << c.kind;
            EXPECT_EQ(Colour(p->faces[0]), c.colour) << c.kind;
            EXPECT_NEAR(std::hypot(s.corners[2].x, s.corners[2].z), c.lastRadius, 1e-3f) << c.kind;
        }

    // The first step is drawn at value10 (kind 3 first at half of it), the last at value1;
    // a step without alpha is skipped; outlines are red for kind 7, blue otherwise.
    auto p = Prim(68);
    SPrimSegment& s = Live(*p, 0, 0, 10.0f);
    s.pointDone[4] = 3;
    s.profile[10] = 201.0f;
    s.profile[1] = 300.0f; // held at 255
    ASSERT_EQ(Draw(*p), 6u);
    EXPECT_EQ(Alpha(p->faces[0]), 100u);
    EXPECT_EQ(Alpha(p->faces[2]), 201u);
    EXPECT_EQ(Alpha(p->faces[4]), 255u);
    // Kind 3's squares are lowered by 30 and turned by 45 degrees.
    ExpectAt(p->faces[0].vertices[0], Vec3f{10.0f * CosDeg(135), -30.0f, 10.0f * SinDeg(135)});

    s.pointDone[4] = 7;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_EQ(Colour(p->faces[2]), Rgb(255, 5, 5));
    s.pointDone[4] = 5;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_EQ(Colour(p->faces[2]), Rgb(5, 5, 255));
}

} // namespace
