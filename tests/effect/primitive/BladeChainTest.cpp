#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using BladeChainTest = PrimStepDrawFixture;

TEST_F(BladeChainTest, FanBladesFlashInThenFadeAway)
{
    auto p = Prim(154);
    SPrimSegment& s = Live(*p, 0, 0);
    launcher.position = {9.0f, 9.0f, 9.0f};
    Run(*p, 20);
    EXPECT_EQ(s.alpha, 195); // fifteen steps of 13
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 192);
    EXPECT_FLOAT_EQ(p->position.x, 0.0f); // it stays where it was bound
    Run(*p, 64);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.state, 1);
    Run(*p, 1);
    EXPECT_EQ(s.state, 0);
}

TEST_F(BladeChainTest, FanBladesDrawASoftAndABrightLayerByColourCode)
{
    struct Row
    {
        uint8_t code;
        uint32_t soft;
        uint32_t bright;
    } rows[] = {{0, Rgb(255, 255, 255), Rgb(25, 25, 255)},
                {1, Rgb(255, 89, 182), Rgb(255, 25, 25)},
                {2, Rgb(255, 255, 255), Rgb(255, 255, 255)}};
    for (const Row& row : rows)
    {
        auto p = Prim(154);
        SPrimSegment& s = Live(*p, 0, 3);
        s.pointDone[0] = row.code;
        s.profile[0] = 50.0f;
        s.distance = 10.0f;
        s.param = 25;
        ASSERT_EQ(Draw(*p), 8u);
        EXPECT_EQ(Alpha(Face(*p, 0)), 0u);
        EXPECT_EQ(Alpha(Face(*p, 2)), 3u);
        EXPECT_EQ(Colour(Face(*p, 0)), row.soft);
        EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
        EXPECT_EQ(Colour(Face(*p, 2)), row.bright);
        EXPECT_EQ(BlendKind(Face(*p, 2)), 0);
        EXPECT_FLOAT_EQ(Face(*p, 0).vertices[0].rhw, 1.0f);
    }
}

TEST_F(BladeChainTest, KiteChainStreamsTowardThePrimitiveUpToADistanceOfHundred)
{
    struct Row
    {
        float start;
        size_t kites;
        float first;
    } rows[] = {{0.0f, 5, 20.0f}, {0.5f, 5, 0.5f}, {-10.0f, 5, 10.0f}, {101.0f, 0, 0.0f}};
    for (const Row& row : rows)
    {
        auto p = Prim(164);
        SPrimSegment& s = Live(*p, 0, 200, row.start);
        s.distance = 20.0f;
        ASSERT_EQ(Draw(*p), 2 * row.kites) << row.start;
        if (row.kites == 0)
            continue;
        // Heading 0, flat: the first kite's first corner at 160 degrees off the heading.
        ExpectAt(Face(*p, 0).vertices[0], {row.first + 20.0f * CosDeg(-160), 0.0f, 20.0f * SinDeg(-160)});
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(105, 105, 255));
    }
    auto p = Prim(164, 3);
    SPrimSegment& s = Live(*p, 0, 200, 0.5f);
    s.distance = 20.0f;
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.scale, 19.5f);
    Run(*p, 2);
    EXPECT_FLOAT_EQ(s.profile[1], 0.0f);
    Draw(*p);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(0));
}

TEST_F(BladeChainTest, BendingChainsTurnFiveDegreesAtEachLeg)
{
    auto p = Prim(165);
    SPrimSegment& s = Live(*p, 0, 200, 25.0f);
    s.distance = 100.0f;
    s.profile[10] = 84.5f;
    ASSERT_EQ(Draw(*p), 4u);
    // d 25: 20 along 0, then 5 along 5 degrees; the kite's heading is 5.
    const Vec3f at{20.0f + 5.0f * CosDeg(5), 0.0f, 5.0f * SinDeg(5)};
    ExpectAt(Face(*p, 0).vertices[0], at + Vec3f{100.0f * CosDeg(5 - 165), 0.0f, 100.0f * SinDeg(5 - 165)});
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(65, 65, 255));
    // d 84.5: past all six legs, heading 30.
    Vec3f far{};
    const float legs[6] = {20, 13, 13, 13, 12, 13};
    for (int m = 0; m < 6; ++m)
        far += Vec3f{legs[m] * CosDeg(5 * m), 0.0f, legs[m] * SinDeg(5 * m)};
    far += Vec3f{0.5f * CosDeg(30), 0.0f, 0.5f * SinDeg(30)};
    ExpectAt(Face(*p, 2).vertices[0],
             far + Vec3f{100.0f * CosDeg(30 - 155), 0.0f, 100.0f * SinDeg(30 - 155)});
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(35, 35, 255));
    // The first chain drifts 0.66 a tick, the second 1, both wrapping by the spacing.
    s.scale = 0.5f;
    s.profile[10] = 0.5f;
    Run(*p, 1);
    EXPECT_NEAR(s.scale, 99.84f, 1e-4f);
    EXPECT_NEAR(s.profile[10], 99.5f, 1e-4f);
    EXPECT_EQ(s.alpha, 202);
}

TEST_F(BladeChainTest, WedgeAndBladeLieInTheirRolledPlane)
{
    auto wedge = Prim(162);
    SPrimSegment& w = Live(*wedge, 0, 90, 30.0f);
    w.param = 5;
    w.angleStep = 90; // rolled upright about z
    w.profile[0] = -4.0f;
    ASSERT_EQ(Draw(*wedge), 2u);
    ExpectAt(Face(*wedge, 0).vertices[0], {0.0f, 30.0f - 4.0f, 0.0f});
    ExpectAt(Face(*wedge, 0).vertices[2], {0.0f, -4.0f, 0.0f});
    EXPECT_EQ(Colour(Face(*wedge, 0)), Rgb(0, 0, 255));
    EXPECT_FLOAT_EQ(Face(*wedge, 0).vertices[0].rhw, 1.0f);

    auto blade = Prim(163, 4);
    SPrimSegment& b = Live(*blade, 0, 90, 30.0f);
    b.profile[1] = 2.7f;
    ASSERT_EQ(Draw(*blade), 2u);
    ExpectAt(Face(*blade, 0).vertices[0], {7.0f * CosDeg(-90), 0.0f, 7.0f * SinDeg(-90)});
    ExpectAt(Face(*blade, 0).vertices[1], {30.0f * CosDeg(-7), 0.0f, 30.0f * SinDeg(-7)});
    EXPECT_EQ(Face(*blade, 0).texture, FakeTexture(2));
    b.state = 0;
    EXPECT_EQ(Draw(*blade), 0u);
}

TEST_F(BladeChainTest, BandFlowsSeamlesslyThroughItsBends)
{
    for (float phase : {0.0f, 0.25f})
    {
        auto p = Prim(166);
        SPrimSegment& s = Live(*p, 0, 100, 5.0f);
        s.profile[9] = phase;
        s.profile[3] = 1.0f;
        ASSERT_EQ(Draw(*p), 12u);
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(30, 30, 255));
        for (int q = 0; q < 6; ++q)
        {
            const SPrimFace& f = Face(*p, 2 * q);
            const float uLeft = q % 2 == 0 ? phase : 0.0f;
            const float uRight = q % 2 == 0 ? 1.0f : phase;
            EXPECT_FLOAT_EQ(f.vertices[0].u, uLeft) << phase << " quad " << q;
            EXPECT_FLOAT_EQ(f.vertices[1].u, uRight) << phase << " quad " << q;
        }
        // Heading 0: across is x, along is z; the straight part splits at 24 - 24P.
        ExpectAt(Face(*p, 0).vertices[1], {5.0f, 0.0f, 24.0f - 24.0f * phase});
        ExpectAt(Face(*p, 2).vertices[1], {5.0f, 0.0f, 24.0f});
        // The first bend's outer edge grows 32 along 70 degrees.
        ExpectAt(Face(*p, 6).vertices[1], {5.0f + 32.0f * CosDeg(70), 0.0f, 24.0f + 32.0f * SinDeg(70)});
    }
    auto p = Prim(166, 2);
    SPrimSegment& s = Live(*p, 0, 100, 5.0f);
    s.profile[2] = 0.3f;
    s.profile[9] = 0.8f;
    Run(*p, 1);
    EXPECT_NEAR(s.profile[9], 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(s.profile[1], 1.0f);
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.profile[1], 0.0f);
}

} // namespace
