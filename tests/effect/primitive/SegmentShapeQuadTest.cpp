#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/SegmentRenderFixture.h"

#include <utility>
#include <vector>

namespace
{

using SegmentShapeQuadTest = SegmentRenderFixture;

// The fields each id needs before a live segment draws.
void Prepare(int id, SPrimSegment& s)
{
    if (id == 132)
    {
        s.frameCounter = 1;
        s.profile[2] = 10.0f;
    }
}

TEST_F(SegmentShapeQuadTest, LiveSegmentsDrawTheirQuadsAndOthersNothingExceptTheTiltedSquare)
{
    struct Case
    {
        int id;
        size_t quadsPerSegment;
        bool drawsWithoutAlpha;
    } cases[] = {
        {129, 10, false}, {98, 1, false}, {48, 1, false}, {55, 1, false}, {56, 1, false}, {54, 2, false},
        {89, 2, false},   {71, 8, false}, {78, 1, true},  {132, 1, false},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(c.id, 2);
        for (int k = 0; k < 4; ++k)
            Prepare(c.id, Live(*p, k));
        EXPECT_EQ(Draw(*p), 4 * 2 * c.quadsPerSegment) << c.id;
        p->segments[1].state = 0;
        p->segments[2].alpha = 0;
        p->segments[3].state = 2;
        EXPECT_EQ(Draw(*p), (c.drawsWithoutAlpha ? 2 : 1) * 2 * c.quadsPerSegment) << c.id;
    }
    // The pulsing squares draw from segment 0 alone: two squares in most modes.
    auto p = Prim(32);
    for (int k = 0; k < 4; ++k)
        Live(*p, k);
    EXPECT_EQ(Draw(*p), 4u);
    p->segments[0].alpha = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(SegmentShapeQuadTest, ARingBandOfFourSegmentsTakesEightyFacesInWorldSpace)
{
    launcher.position = Vec3f{500.0f, 0.0f, 0.0f};
    auto p = Prim(129);
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = Live(*p, k, 150);
        s.distance = 2.0f;
        s.angleStep = 350;
        s.corners[1] = Vec3f{1.0f, -3.0f, 2.0f};
        s.corners[3] = Vec3f{1.0f, -5.0f, 2.0f};
    }
    EXPECT_EQ(Draw(*p), 80u);
    // The first piece runs from 350 to 386 - 360 = 26 degrees; the position is not added.
    ExpectAt(p->faces[0].vertices[0], Vec3f{1.0f + 8.0f * CosDeg(350), -3.0f, 2.0f + 8.0f * SinDeg(350)});
    ExpectAt(p->faces[0].vertices[1], Vec3f{1.0f + 8.0f * CosDeg(26), -3.0f, 2.0f + 8.0f * SinDeg(26)});
    ExpectAt(p->faces[0].vertices[2], Vec3f{1.0f + 2.0f * CosDeg(26), -5.0f, 2.0f + 2.0f * SinDeg(26)});
    EXPECT_EQ(Colour(p->faces[0]), Rgb(230, 255, 230));
    EXPECT_EQ(Alpha(p->faces[79]), 150u);
    EXPECT_EQ(BlendKind(p->faces[0]), 0);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].v, 1.0f) << "v 1 on the outer edge";
    EXPECT_FLOAT_EQ(p->faces[0].vertices[2].v, 0.0f);
}

TEST_F(SegmentShapeQuadTest, ADiamondStandsUprightTurnedByItsYaw)
{
    auto p = Prim(98);
    SPrimSegment& s = Live(*p, 0, 90, 6.0f);
    s.param = 90;
    s.corners[0] = Vec3f{3.0f, -10.0f, 4.0f};
    ASSERT_EQ(Draw(*p), 2u);
    ExpectAt(p->faces[0].vertices[0], Vec3f{3.0f, -4.0f, 4.0f});  // q(90): straight down the y axis
    ExpectAt(p->faces[0].vertices[1], Vec3f{3.0f, -10.0f, -2.0f}); // q(180): turned onto z
    ExpectAt(p->faces[0].vertices[2], Vec3f{3.0f, -16.0f, 4.0f});
    EXPECT_EQ(Colour(p->faces[0]), Rgb(60, 60, 255));
}

TEST_F(SegmentShapeQuadTest, PanelsBandsAndRaysTakeTheirLookFromTheirKind)
{
    struct Case
    {
        int id;
        int kind;   // value1 (48), mode (56) or value5 (89)
        size_t faces;
        int blend[2];
        uint32_t colour[2];
        bool screenDepth;
    } cases[] = {
        {48, 1, 2, {1}, {Rgb(255, 155, 155)}, false},
        {48, 2, 2, {1}, {Rgb(155, 255, 155)}, false},
        {48, 3, 2, {0}, {Rgb(255, 255, 100)}, false},
        {48, 4, 2, {0}, {Rgb(255, 150, 150)}, false},
        {48, 9, 2, {0}, {Rgb(255, 255, 255)}, false},
        {56, 0, 2, {1}, {Rgb(225, 225, 255)}, false},
        {56, 12, 2, {1}, {Rgb(255, 255, 185)}, false},
        {56, 21, 2, {1}, {Rgb(205, 255, 205)}, false},
        {56, 31, 2, {0}, {Rgb(65, 65, 255)}, true},
        {56, 1, 2, {1}, {Rgb(205, 205, 255)}, false},
        {56, 2, 2, {1}, {Rgb(185, 185, 255)}, false},
        {56, 10, 2, {1}, {Rgb(255, 255, 225)}, false},
        {56, 11, 2, {1}, {Rgb(255, 255, 205)}, false},
        {56, 20, 2, {1}, {Rgb(225, 255, 225)}, false},
        {56, 22, 2, {1}, {Rgb(185, 255, 185)}, false},
        {56, 30, 2, {0}, {Rgb(105, 105, 255)}, true},
        {56, 32, 2, {0}, {Rgb(25, 25, 255)}, true},
        {56, 3, 0, {}, {}, false},
        {56, 40, 0, {}, {}, false},
        {89, 2, 4, {0, 0}, {Rgb(0, 0, 250), Rgb(250, 250, 0)}, false},
        {89, 3, 4, {0, 1}, {Rgb(250, 250, 250), Rgb(250, 250, 250)}, false},
        {89, 5, 4, {0, 1}, {Rgb(50, 50, 50), Rgb(250, 250, 250)}, false},
        {89, 6, 4, {0, 0}, {Rgb(0, 0, 255), Rgb(50, 50, 255)}, true},
        {89, 0, 4, {0, 0}, {Rgb(0, 250, 250), Rgb(250, 0, 0)}, false},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(c.id);
        SPrimSegment& s = Live(*p, 0);
        if (c.id == 56)
            s.pointDone[0] = static_cast<uint8_t>(c.kind);
        else
            s.profile[c.id == 48 ? 0 : 4] = static_cast<float>(c.kind);
        ASSERT_EQ(Draw(*p), c.faces) << c.id << " kind " << c.kind;
        for (size_t q = 0; q < c.faces / 2; ++q)
        {
            EXPECT_EQ(BlendKind(p->faces[2 * q]), c.blend[q]) << c.id << " kind " << c.kind;
            EXPECT_EQ(Colour(p->faces[2 * q]), c.colour[q]) << c.id << " kind " << c.kind;
            EXPECT_EQ(p->faces[2 * q].vertices[0].rhw == 1.0f, c.screenDepth) << c.id << " kind " << c.kind;
        }
    }

    // A band whose mode has no look does not stop the next segment.
    auto p = Prim(56);
    Live(*p, 0).pointDone[0] = 7;
    Live(*p, 1).pointDone[0] = 10;
    ASSERT_EQ(Draw(*p), 2u);
    EXPECT_EQ(Colour(p->faces[0]), Rgb(255, 255, 225));
}

TEST_F(SegmentShapeQuadTest, ALightWedgeIsAHalfBrightWhiteTriangleInsideABlueOne)
{
    auto p = Prim(54);
    SPrimSegment& s = Live(*p, 0, 201, 10.0f);
    s.param = 30;
    ASSERT_EQ(Draw(*p), 4u);
    EXPECT_EQ(Alpha(p->faces[0]), 100u);
    EXPECT_EQ(Colour(p->faces[0]), Rgb(255, 255, 255));
    EXPECT_EQ(BlendKind(p->faces[0]), 0);
    ExpectAt(p->faces[0].vertices[0], p->position);
    ExpectAt(p->faces[0].vertices[1], p->position + Vec3f{10.0f * CosDeg(27), 0.0f, 10.0f * SinDeg(27)});
    ExpectAt(p->faces[0].vertices[2], p->position + Vec3f{10.0f * CosDeg(33), 0.0f, 10.0f * SinDeg(33)});
    EXPECT_EQ(Alpha(p->faces[2]), 201u);
    EXPECT_EQ(Colour(p->faces[2]), Rgb(130, 130, 255));
    ExpectAt(p->faces[2].vertices[1], p->position + Vec3f{10.0f * CosDeg(25), 0.0f, 10.0f * SinDeg(25)});
    ExpectAt(p->faces[2].vertices[2], p->position + Vec3f{10.0f * CosDeg(35), 0.0f, 10.0f * SinDeg(35)});
}

TEST_F(SegmentShapeQuadTest, AThinRayLiftsItsTipsByItsTilt)
{
    auto p = Prim(89);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.profile[4] = 3.0f;  // kind 3: one degree and five degrees to either side
    s.profile[0] = -5.0f; // the ray's height
    s.param = 40;
    s.angleStep = 30; // the tilt
    const auto tip = [&](int phi) {
        return p->position + Vec3f{CosDeg(30) * CosDeg(phi) * 10.0f, -5.0f + SinDeg(30) * CosDeg(phi) * 10.0f,
                                   SinDeg(phi) * 10.0f};
    };
    ASSERT_EQ(Draw(*p), 4u);
    ExpectAt(p->faces[0].vertices[0], tip(38));
    ExpectAt(p->faces[0].vertices[1], tip(42));
    ExpectAt(p->faces[0].vertices[2], p->position + Vec3f{0.0f, -5.0f, 0.0f});
    ExpectAt(p->faces[2].vertices[0], tip(35));
    ExpectAt(p->faces[2].vertices[1], tip(45));
}

TEST_F(SegmentShapeQuadTest, AWallPanelStandsOnTheGroundBetweenItsCornersUpToItsHeight)
{
    launcher.position = Vec3f{3.0f, -1.0f, 0.0f};
    auto p = Prim(48);
    SPrimSegment& s = Live(*p, 0);
    s.corners[0] = Vec3f{1.0f, 5.0f, 2.0f};
    s.corners[2] = Vec3f{4.0f, 7.0f, -1.0f};
    s.distance = 6.0f;
    ASSERT_EQ(Draw(*p), 2u);
    // The corners' heights are dropped; the primitive's position is added.
    const Vec3f base = p->position;
    ExpectAt(p->faces[0].vertices[0], base + Vec3f{1.0f, 0.0f, 2.0f});
    ExpectAt(p->faces[0].vertices[1], base + Vec3f{4.0f, 0.0f, -1.0f});
    ExpectAt(p->faces[0].vertices[2], base + Vec3f{4.0f, -6.0f, -1.0f});
    ExpectAt(p->faces[1].vertices[0], base + Vec3f{1.0f, -6.0f, 2.0f});
}

TEST_F(SegmentShapeQuadTest, GroundRectanglesAndBandsLieAlongTheirDirection)
{
    launcher.position = Vec3f{0.0f, -2.0f, 0.0f};
    auto rect = Prim(55);
    SPrimSegment& r = Live(*rect, 0, 100, 8.0f); // half length 8
    r.param = 0;          // along +x
    r.distance = 3.0f;    // half width
    r.profile[0] = 1.0f;  // shifted 1 toward 270 degrees (-z)
    ASSERT_EQ(Draw(*rect), 2u);
    // S+ = (0, 0, -1) + 3 (0, 0, 1) = (0, 0, 2); S- = (0, 0, -4).
    ExpectAt(rect->faces[0].vertices[0], Vec3f{8.0f, -2.0f, 2.0f});
    ExpectAt(rect->faces[0].vertices[1], Vec3f{-8.0f, -2.0f, 2.0f});
    ExpectAt(rect->faces[0].vertices[2], Vec3f{-8.0f, -2.0f, -4.0f});
    EXPECT_EQ(BlendKind(rect->faces[0]), 1);

    auto band = Prim(56);
    SPrimSegment& b = Live(*band, 0, 100, 2.0f);
    b.param = 90; // along +z
    b.distance = 1.0f;
    b.profile[1] = 5.0f; // near = 5 - 2, far = 5 + 4 - 2
    b.profile[2] = 4.0f;
    ASSERT_EQ(Draw(*band), 2u);
    ExpectAt(band->faces[0].vertices[0], Vec3f{-1.0f, -8.0f, 7.0f});
    ExpectAt(band->faces[0].vertices[1], Vec3f{-1.0f, -8.0f, 3.0f});
    ExpectAt(band->faces[0].vertices[2], Vec3f{1.0f, -8.0f, 3.0f});
}

TEST_F(SegmentShapeQuadTest, APadDarkensLessFromTheFirstSegmentOfModeOne)
{
    auto p = Prim(71, 2);
    for (int k = 0; k < 4; ++k)
        Live(*p, k);
    p->segments[1].pointDone[0] = 1;
    ASSERT_EQ(Draw(*p), 64u);
    const uint32_t greys[4] = {Rgb(10, 10, 10), Rgb(30, 30, 30), Rgb(30, 30, 30), Rgb(30, 30, 30)};
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 16; ++f)
            EXPECT_EQ(Colour(p->faces[16 * k + f]), greys[k]) << k;
    // Quarters from the first texture, the border from the second.
    EXPECT_EQ(p->faces[7].texture, FakeTexture(0));
    EXPECT_EQ(p->faces[8].texture, FakeTexture(1));
    EXPECT_EQ(BlendKind(p->faces[8]), 1);
    // With both camera angles 0 the border's first piece lies flat from x = 10 to 110.
    ExpectAt(p->faces[8].vertices[1], Vec3f{110.0f, 0.0f, -10.0f});
}

TEST_F(SegmentShapeQuadTest, ATiltedSquareTakesItsColourFromItsValues)
{
    launcher.position = Vec3f{};
    auto p = Prim(78);
    SPrimSegment& s = Live(*p, 0, -20);
    s.angleStep = 370; // 10
    s.param = 90;      // tilted onto z
    s.distance = 5.0f;
    s.profile[0] = 300.0f; // low byte 44
    s.profile[1] = 12.7f;
    s.profile[2] = 1e12f;  // held within range first
    ASSERT_EQ(Draw(*p), 2u);
    EXPECT_EQ(Colour(p->faces[0]) >> 8, Rgb(0, 44, 12));
    EXPECT_EQ(Alpha(p->faces[0]), 0u) << "a negative alpha is drawn as 0, not as its low byte";
    ExpectAt(p->faces[0].vertices[0], Vec3f{5.0f * CosDeg(10), 0.0f, 5.0f * SinDeg(10)});
    ExpectAt(p->faces[0].vertices[1], Vec3f{5.0f * CosDeg(100), 0.0f, 5.0f * SinDeg(100)});
}

TEST_F(SegmentShapeQuadTest, ARisingSquareStoresItsCornersAndTakesItsShade)
{
    struct Case
    {
        int kind, shade;
        uint32_t colour;
        bool screenDepth;
    } cases[] = {
        {2, 0, Rgb(105, 255, 105), true}, {3, 1, Rgb(5, 5, 255), true},     {4, 2, Rgb(255, 255, 55), true},
        {5, 3, Rgb(255, 155, 155), true}, {6, 0, Rgb(255, 105, 255), true}, {7, 1, Rgb(5, 255, 255), true},
        {8, 2, Rgb(55, 55, 55), true},    {8, 3, Rgb(255, 255, 255), true}, {9, 3, Rgb(155, 155, 255), false},
        {2, 7, Rgb(105, 255, 105), true}, {3, -1, Rgb(105, 105, 255), true},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(132);
        SPrimSegment& s = Live(*p, 0);
        s.frameCounter = 3;
        s.angleStep = 0;
        s.profile[2] = 20.0f; // H
        s.profile[3] = static_cast<float>(c.shade);
        s.profile[4] = 4.0f; // lift
        s.profile[5] = static_cast<float>(c.kind);
        ASSERT_EQ(Draw(*p), 2u);
        EXPECT_EQ(Colour(p->faces[0]), c.colour) << c.kind << " " << c.shade;
        EXPECT_EQ(p->faces[0].vertices[0].rhw == 1.0f, c.screenDepth) << c.kind;
        EXPECT_EQ(s.corners[2], (Vec3f{10.0f, 6.0f, 0.0f}));
        EXPECT_NEAR(s.corners[0].x, -10.0f, 1e-5f);
        EXPECT_NEAR(s.corners[0].z, 0.0f, 1e-5f);
    }

    // No height, or no frame yet: skipped, corners kept.
    auto p = Prim(132);
    SPrimSegment& s = Live(*p, 0);
    s.frameCounter = 1;
    s.corners[2] = Vec3f{7.0f, 7.0f, 7.0f};
    EXPECT_EQ(Draw(*p), 0u);
    EXPECT_EQ(s.corners[2], (Vec3f{7.0f, 7.0f, 7.0f}));
    s.profile[2] = 5.0f;
    s.frameCounter = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(SegmentShapeQuadTest, PulsingSquaresByMode)
{
    struct Case
    {
        int mode;
        int variant;
        std::vector<int> blends;
        std::vector<uint32_t> colours;
        std::vector<uint32_t> alphas;
    } cases[] = {
        {1, 0, {0, 0}, {Rgb(68, 42, 30), Rgb(255, 255, 255)}, {121, 121}},
        {10, 0, {10, 0}, {Rgb(255, 50, 50), Rgb(255, 50, 50)}, {121, 121}},
        {10, 1, {0, 0}, {Rgb(255, 50, 50), Rgb(255, 50, 50)}, {121, 121}},
        {13, 0, {10, 0}, {Rgb(255, 255, 255), Rgb(100, 150, 100)}, {121, 121}},
        {20, 0, {0, 0, 0}, {Rgb(0, 0, 255), Rgb(40, 40, 255), Rgb(150, 150, 255)}, {121, 121, 121}},
        {21, 0, {0, 0, 0, 0}, {Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(40, 40, 255), Rgb(250, 250, 255)},
         {60, 121, 121, 121}},
        {5, 0, {0, 0}, {Rgb(0, 0, 255), Rgb(255, 255, 0)}, {121, 121}},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(32);
        p->variant = c.variant;
        SPrimSegment& s = Live(*p, 0, 121, 20.0f);
        s.pointDone[0] = static_cast<uint8_t>(c.mode);
        ASSERT_EQ(Draw(*p), 2 * c.blends.size()) << c.mode;
        for (size_t q = 0; q < c.blends.size(); ++q)
        {
            EXPECT_EQ(BlendKind(p->faces[2 * q]), c.blends[q]) << c.mode << " quad " << q;
            EXPECT_EQ(Colour(p->faces[2 * q]), c.colours[q]) << c.mode << " quad " << q;
            EXPECT_EQ(Alpha(p->faces[2 * q]), c.alphas[q]) << c.mode << " quad " << q;
        }
    }

    // Modes 21 and 20 first add their wide squares: 3.0 and 1.7, or 1.3 times the size.
    for (const auto& [mode, radii] : {std::pair{21, std::vector<float>{60.0f, 34.0f, 20.0f, 10.0f}},
                                      std::pair{20, std::vector<float>{26.0f, 20.0f, 10.0f}}})
    {
        auto wide = Prim(32);
        SPrimSegment& w = Live(*wide, 0, 121, 20.0f);
        w.pointDone[0] = static_cast<uint8_t>(mode);
        ASSERT_EQ(Draw(*wide), 2 * radii.size()) << mode;
        for (size_t q = 0; q < radii.size(); ++q)
        {
            ExpectAt(wide->faces[2 * q].vertices[0], wide->position + Vec3f{radii[q], 0.0f, 0.0f});
            ExpectAt(wide->faces[2 * q].vertices[1], wide->position + Vec3f{0.0f, 0.0f, radii[q]});
        }
    }

    // The radius swings by 5 % with the phase: at phase 90 the full square is 21 wide.
    auto p = Prim(32);
    SPrimSegment& s = Live(*p, 0, 50, 20.0f);
    s.size() = 90.7f;
    s.corners[0] = Vec3f{0.0f, -1.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 4u);
    ExpectAt(p->faces[0].vertices[0], Vec3f{21.0f, -1.0f, 0.0f});
    ExpectAt(p->faces[2].vertices[0], Vec3f{11.0f, -1.0f, 0.0f});
}

} // namespace
