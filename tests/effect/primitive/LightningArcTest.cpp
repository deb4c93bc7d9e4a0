#include "effect/primitive/CalcAngleFromDelta.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class LightningArcTest : public PrimStepDrawFixture
{
protected:
    // The arc and its echoes as their launcher lays them.
    std::unique_ptr<CEffectPrim> Arc(int16_t direction = 0)
    {
        auto p = Prim(135);
        const int16_t alphas[4] = {250, 110, 80, 50};
        for (int k = 0; k < 4; ++k)
        {
            SPrimSegment& s = Live(*p, k, alphas[k], 20.0f);
            s.distance = 0.1f;
            s.param = 100;
            s.angle = direction;
            s.corners[1] = {0.05f, 20.0f, 0.0f};
        }
        return p;
    }
};

TEST_F(LightningArcTest, ProfileIsLaidOnTheFirstTickOnly)
{
    auto p = Arc();
    launcher.position = {1.0f, 2.0f, 3.0f};
    Run(*p, 1);
    for (int k = 0; k < 4; ++k)
    {
        const SPrimSegment& s = p->segments[k];
        EXPECT_FLOAT_EQ(s.profile[0], 180.0f);
        for (int j = 1; j <= 20; ++j)
            ASSERT_FLOAT_EQ(s.profile[j], 9.0f * static_cast<float>(21 - j)) << j;
        EXPECT_FLOAT_EQ(s.corners[0].y, -8.0f);
        EXPECT_FLOAT_EQ(s.corners[0].z, 3.0f);
    }
    p->segments[0].profile[5] = 1.0f;
    Run(*p, 5);
    EXPECT_FLOAT_EQ(p->segments[0].profile[5], 1.0f);
}

TEST_F(LightningArcTest, EchoesTurnLaterAndEveryoneFadesAfterSixty)
{
    for (int16_t direction : {0, 1})
    {
        auto p = Arc(direction);
        Run(*p, 25);
        const int sign = direction == 1 ? 1 : -1;
        EXPECT_EQ(p->segments[0].param, 100 + sign * 2 * 25);
        EXPECT_EQ(p->segments[1].param, 100 + sign * 2 * 15);
        EXPECT_EQ(p->segments[2].param, 100 + sign * 2 * 5);
        EXPECT_EQ(p->segments[3].param, 100);
        Run(*p, 45); // frame 70
        EXPECT_EQ(p->segments[0].alpha, 250 - 60);
        EXPECT_EQ(p->segments[3].alpha, 0);
    }
    auto p = Arc();
    p->segments[0].param = 1;
    Run(*p, 1);
    EXPECT_EQ(p->segments[0].param, 359);
}

TEST_F(LightningArcTest, ArcIsATubeFadingAlongItselfAndEchoesHangCurtains)
{
    auto p = Arc();
    Run(*p, 1);
    ASSERT_EQ(Draw(*p), 2u * (18 * 3 + 3 * 18));
    for (int i : {1, 18})
    {
        const SPrimFace& f = Face(*p, 6 * (i - 1));
        EXPECT_EQ(Alpha(f), static_cast<uint32_t>(250 - 5 * i)) << i;
        EXPECT_EQ(Colour(f), Rgb(255, 3 * i, 3 * i)) << i;
        EXPECT_EQ(BlendKind(f), 0);
    }
    const uint32_t echoAlphas[3] = {36, 40, 50};
    for (int e = 0; e < 3; ++e)
    {
        const SPrimFace& f = Face(*p, 108 + 36 * e);
        EXPECT_EQ(Alpha(f), echoAlphas[e]) << e;
        EXPECT_EQ(Colour(f), Rgb(255, 0, 0));
    }
    // Each curtain reaches back to the arc's edge of the same segment.
    const SPrimFace& arcEnd = Face(*p, 4);    // segment 1, third quad, first face
    const SPrimFace& curtain = Face(*p, 108); // echo 1, segment 1, first face
    EXPECT_FLOAT_EQ(curtain.vertices[2].x, arcEnd.vertices[1].x);
    EXPECT_FLOAT_EQ(curtain.vertices[2].y, arcEnd.vertices[1].y);
}

// A point of the arc at profile angle v: v / 90 of the half-span out along the heading and
// raised by sin v times the half-span and the height factor, 2 above the foot, shaken by
// its jitter; the tube's ring stands across the segment, a quarter turn off its heading.
TEST_F(LightningArcTest, TubeCornersFollowTheProfileAndStandAcrossTheSegment)
{
    auto p = Arc();
    launcher.position = {5.0f, 0.0f, -3.0f};
    Run(*p, 1);
    const SPrimSegment& s = p->segments[0];
    platform::Random::Seed(5);
    Draw(*p);
    platform::Random::Seed(5);
    Vec3f jitter[20];
    for (Vec3f& j : jitter)
    {
        j.y = static_cast<float>(platform::Random::Next() % 7) * 0.1f - 0.3f;
        j.x = static_cast<float>(platform::Random::Next() % 7) * 0.1f - 0.3f;
        j.z = static_cast<float>(platform::Random::Next() % 7) * 0.1f - 0.3f;
    }
    const auto point = [&](int i) {
        const float v = s.profile[i];
        const float d = v / 90.0f * 20.0f;
        const int h = s.param;
        return s.corners[0] + Vec3f{CosDeg(h) * d + jitter[i].x,
                                    jitter[i].y - 2.0f - SinDeg(static_cast<int>(v)) * 20.0f * 0.05f,
                                    SinDeg(h) * d + jitter[i].z};
    };
    for (int i : {5, 12})
    {
        const Vec3f a = point(i);
        const Vec3f b = point(i + 1);
        int16_t heading = 0;
        CalcAngleFromDelta(a.x - b.x, a.z - b.z, &heading);
        const int c = (heading + 90) % 360;
        // The first quad of the segment: from the ring's 120 degrees back to its 0.
        const Vec3f o120{CosDeg(c) * CosDeg(120) * 0.1f, SinDeg(120) * 0.1f, SinDeg(c) * CosDeg(120) * 0.1f};
        const Vec3f o0{CosDeg(c) * 0.1f, 0.0f, SinDeg(c) * 0.1f};
        const int face = 6 * (i - 1);
        ExpectAt(Face(*p, face).vertices[0], a + o120);
        ExpectAt(Face(*p, face).vertices[1], b + o120);
        ExpectAt(Face(*p, face).vertices[2], b + o0);
        ExpectAt(Face(*p, face + 1).vertices[0], a + o0);
    }
}

TEST_F(LightningArcTest, EveryPointIsShakenOnEveryDrawingDrawnOrNot)
{
    struct Row
    {
        int16_t firstAlpha;
        int16_t style;
        int draws;
    } rows[] = {{0, 0, 4 * 3 * 20}, {250, 0, 4 * 3 * 20}, {250, 3, 4 * 3 * 20 + 18 * 3 * 2}};
    for (const Row& row : rows)
    {
        auto p = Arc();
        Run(*p, 1);
        p->segments[0].alpha = row.firstAlpha;
        p->segments[0].angle2 = row.style;
        platform::Random::Seed(5);
        Draw(*p);
        EXPECT_EQ(DrawsSince(5), row.draws) << row.firstAlpha << " " << row.style;
    }
    // The violet arc draws each quad's blue before its green, after the arc's own shakes.
    auto p = Arc();
    Run(*p, 1);
    p->segments[0].angle2 = 3;
    platform::Random::Seed(5);
    Draw(*p);
    platform::Random::Seed(5);
    for (int i = 0; i < 3 * 20; ++i)
        platform::Random::Next();
    const int blue = 100 + platform::Random::Next() % 26;
    const int green = platform::Random::Next() % 51;
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, green, blue));
}

TEST_F(LightningArcTest, PointCountsPastTheProfileAreHeld)
{
    auto p = Arc();
    for (SPrimSegment& s : p->segments)
        s.corners[1].y = 1000.0f;
    Run(*p, 1);
    EXPECT_FLOAT_EQ(p->segments[0].profile[20], 9.0f);
    platform::Random::Seed(5);
    EXPECT_EQ(Draw(*p), 216u);
    EXPECT_EQ(DrawsSince(5), 4 * 3 * 20);
}

} // namespace
