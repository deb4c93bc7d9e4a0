#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class WobblingRingTest : public PrimStepDrawFixture
{
protected:
    // A band as the launchers lay it: a full sweep, flaring at tilt.
    static SPrimSegment& Band(CEffectPrim& p, int k, float r, int16_t alpha, float length, int16_t tilt)
    {
        SPrimSegment& s = Live(p, k, alpha, length);
        s.angle2 = 360;
        s.distance = r;
        s.angleStep = static_cast<int16_t>(90 * k);
        s.param = tilt;
        return s;
    }
};

TEST_F(WobblingRingTest, ProfileBreathesWithThePhaseOfEachElement)
{
    for (int id : {139, 144, 149})
    {
        auto p = Prim(id);
        for (int k = 0; k < 4; ++k)
            Band(*p, k, 20.0f, 100, 4.3f, 75);
        Run(*p, 7);
        for (int k = 0; k < 4; ++k)
        {
            const int phase = (k < 2 ? 7 + 90 * k : (7 + 45 * k) * 2) % 360;
            for (int j : {0, 5, 10, 20})
                EXPECT_NEAR(p->segments[k].profile[j], 20.0f + SinDeg(9 * j) * 20.0f * 0.3f * SinDeg(phase),
                            1e-4f)
                    << id << " element " << k << " point " << j;
        }
    }
}

TEST_F(WobblingRingTest, BurstingBandFadesInOutAndRestarts)
{
    auto p = Prim(144);
    p->duration = 1000;
    SPrimSegment& s = Band(*p, 0, 30.0f, 0, 3.38f, 74);
    Run(*p, 8);
    EXPECT_EQ(s.alpha, 80); // eight frames below length 4
    EXPECT_EQ(s.param, 66);
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 77);
    Run(*p, 25);
    EXPECT_EQ(s.alpha, 2);
    // Fading to 0 starts the band again.
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_NEAR(s.scale, 3.37f, 1e-5f);
    EXPECT_EQ(s.param, 74);
    // A tilt that falls below 10 is held there at alpha 0, and restarts the same frame.
    s.param = 10;
    s.scale = 5.0f;
    s.alpha = 120;
    s.frameCounter = 100;
    Run(*p, 1);
    EXPECT_EQ(s.param, 74);
    EXPECT_EQ(s.alpha, 0);
    // Within the last 30 frames it stays out.
    s.param = 10;
    s.scale = 5.0f;
    s.alpha = 120;
    s.frameCounter = 980;
    Run(*p, 1);
    EXPECT_EQ(s.param, 10);
    EXPECT_GT(s.scale, 5.0f);
    // Frame 969 is the last that starts again (969 < 1000 - 30); 970 does not.
    for (int frame : {968, 969})
    {
        s.param = 10;
        s.scale = 5.0f;
        s.alpha = 120;
        s.frameCounter = frame;
        Run(*p, 1);
        EXPECT_EQ(s.param, frame + 1 < 970 ? 74 : 10) << frame;
    }
}

TEST_F(WobblingRingTest, SlowVariantFadesInByFiveAndRestartsLower)
{
    auto p = Prim(139);
    SPrimSegment& s = Band(*p, 0, 20.0f, 0, 3.38f, 74);
    s.angle = 22;
    Run(*p, 8);
    EXPECT_EQ(s.alpha, 40);
    s.alpha = 2;
    Run(*p, 1);
    EXPECT_EQ(s.param, 64);
}

TEST_F(WobblingRingTest, ColourBandChangesPresetEveryTwentyFiveFrames)
{
    auto p = Prim(139);
    p->height = 4.0f;
    for (int k = 0; k < 4; ++k)
        Band(*p, k, 20.0f, 50, 3.5f, 74);
    const struct
    {
        int frame;
        float preset;
    } rows[] = {{24, 4.0f}, {25, 6.0f}, {49, 6.0f},  {50, 7.0f},
                {75, 8.0f}, {99, 8.0f}, {100, 4.0f}, {125, 6.0f}};
    int at = 0;
    for (const auto& row : rows)
    {
        Run(*p, row.frame - at);
        at = row.frame;
        EXPECT_FLOAT_EQ(p->height, row.preset) << row.frame;
    }
    // Drawn by the shared band in slot 0 with the preset's colour: 20 quads an element.
    p->height = 6.0f;
    ASSERT_EQ(Draw(*p), 160u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 100, 100));
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(0));
}

TEST_F(WobblingRingTest, BurstingBandDrawsTwentyQuadsInItsAnimatedSlot)
{
    auto p = Prim(144, 5);
    SPrimSegment& s = Band(*p, 0, 6.001f, 300, 4.0f, 0);
    s.frameCounter = 13;
    for (int j = 0; j < 21; ++j)
        s.profile[j] = 10.0f;
    ASSERT_EQ(Draw(*p), 40u);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(3));
    EXPECT_EQ(Alpha(Face(*p, 0)), 255u); // held, not wrapped
    // The 6.001 marker lifts the band by 2: inner (4, -2, 0), outer (14, -2, 0) at angle 0.
    ExpectAt(Face(*p, 0).vertices[0], {4.0f, -2.0f, 0.0f});
    ExpectAt(Face(*p, 1).vertices[0], {14.0f, -2.0f, 0.0f});
    ExpectAt(Face(*p, 38).vertices[1], {4.0f, -2.0f, 0.0f}); // the band closes on itself
    s.distance = 24.001f;
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[0], {4.0f, -1.0f, 0.0f});
    ExpectAt(Face(*p, 1).vertices[0], {14.0f, -1.0f, 0.0f});
    s.distance = 6.0f; // no marker: on the ground
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[0], {4.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 1).vertices[0], {14.0f, 0.0f, 0.0f});
}

TEST_F(WobblingRingTest, FlameCrownGlowsByItsScheme)
{
    struct Row
    {
        int scheme;
        bool minEffect;
        size_t faces;
        uint32_t glowColour;
        uint32_t glowAlpha;
    } rows[] = {
        {-1, false, 80, Rgb(0, 0, 255), 255},  {0, false, 80, Rgb(0, 0, 255), 255},
        {2, false, 80, Rgb(0, 0, 255), 255},   {3, false, 80, Rgb(255, 0, 0), 255},
        {4, false, 80, Rgb(0, 255, 0), 200},   {5, false, 80, Rgb(255, 255, 0), 200},
        {6, false, 80, Rgb(255, 255, 255), 200}, {7, false, 80, Rgb(255, 0, 255), 200},
        {8, false, 80, Rgb(0, 255, 255), 200}, {9, false, 80, Rgb(85, 30, 185), 200},
        {9, true, 80, Rgb(85, 30, 185), 100},  {10, false, 40, Rgb(255, 100, 100), 255},
        {11, false, 80, Rgb(0, 0, 0), 200},    {11, true, 80, Rgb(0, 0, 0), 100},
        {12, false, 40, Rgb(255, 255, 255), 100},
    };
    for (const Row& row : rows)
    {
        env.minEffect = row.minEffect;
        auto p = Prim(149, 4);
        SPrimSegment& s = Band(*p, 0, 23.0f, 100, 4.3f, 75);
        s.angle = static_cast<int16_t>(row.scheme);
        s.frameCounter = 7;
        ASSERT_EQ(Draw(*p), row.faces) << row.scheme;
        const SPrimFace& glow = Face(*p, row.faces == 80 && row.scheme != 12 ? 2 : 0);
        EXPECT_EQ(Colour(glow), row.glowColour) << row.scheme;
        EXPECT_EQ(Alpha(glow), row.glowAlpha) << row.scheme;
        // Scheme 10 shows its four flames a third as fast.
        EXPECT_EQ(glow.texture, FakeTexture(row.scheme == 10 ? 2 : 3)) << row.scheme;
        if (row.faces == 80)
        {
            EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 255, 255)) << row.scheme;
        }
    }
}

// The crown's inner radius swells by the sine of its start angle.
TEST_F(WobblingRingTest, FlameCrownSwellsWithItsStartAngle)
{
    auto p = Prim(149, 4);
    p->position = {};
    SPrimSegment& s = Band(*p, 0, 23.0f, 100, 4.3f, 75);
    s.angle = 3;
    for (int16_t start : {0, 90})
    {
        s.angleStep = start;
        ASSERT_EQ(Draw(*p), 80u);
        const float r = 4.3f + SinDeg(start);
        ExpectAt(Face(*p, 0).vertices[0], {r * CosDeg(start), 0.0f, r * SinDeg(start)});
    }
}

TEST_F(WobblingRingTest, FlameCrownTurnsFadesInAndOut)
{
    auto p = Prim(149);
    p->duration = 120;
    SPrimSegment& s = Band(*p, 0, 23.0f, 0, 4.3f, 75);
    s.angleStep = 358;
    Run(*p, 1);
    EXPECT_EQ(s.angleStep, 1);
    Run(*p, 40);
    EXPECT_EQ(s.alpha, 87); // 29 frames by 3
    p->segments[0].alpha = 100;
    Run(*p, 79);
    EXPECT_EQ(s.alpha, 100 - 2 * 46);
}

} // namespace
