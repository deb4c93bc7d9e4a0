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
