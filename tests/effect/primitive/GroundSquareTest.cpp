#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class GroundSquareTest : public PrimStepDrawFixture
{
protected:
    std::unique_ptr<CEffectPrim> Square(int id, int textures)
    {
        auto p = Prim(id, textures);
        SPrimSegment& s = Live(*p, 0, 200, 20.0f);
        s.angleStep = 45;
        s.profile[0] = -2.0f;
        return p;
    }
};

TEST_F(GroundSquareTest, CrossFadeRunsBothTexturesAgainstEachOther)
{
    struct Row
    {
        int frame;
        uint32_t first;
    } rows[] = {{0, 0}, {1, 2}, {127, 254}, {128, 255}, {129, 253}, {255, 1}, {256, 0}, {456, 111}};
    for (const Row& row : rows)
    {
        auto p = Square(148, 2);
        p->segments[0].frameCounter = row.frame;
        ASSERT_EQ(Draw(*p), 4u) << row.frame;
        EXPECT_EQ(Alpha(Face(*p, 0)), row.first) << row.frame;
        EXPECT_EQ(Alpha(Face(*p, 2)), 255 - row.first) << row.frame;
        EXPECT_EQ(Face(*p, 0).texture, FakeTexture(0));
        EXPECT_EQ(Face(*p, 2).texture, FakeTexture(1));
        EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
        EXPECT_EQ(Colour(Face(*p, 3)), Rgb(255, 255, 255));
    }
}

TEST_F(GroundSquareTest, SquareBreathesBetweenFourAndFiveTenthsOfItsLength)
{
    for (auto [tilt, size] : {std::pair{270, 16.0f}, std::pair{90, 20.0f}, std::pair{0, 18.0f}})
    {
        auto p = Square(148, 2);
        launcher.position = {5.0f, 0.0f, 7.0f};
        p->OnProcess();
        p->segments[0].param = static_cast<int16_t>(tilt);
        Draw(*p);
        for (int i = 0; i < 4; ++i)
        {
            const int a = 45 + 90 * i;
            EXPECT_NEAR(p->segments[0].corners[i].x, CosDeg(a) * size, 1e-4f) << tilt;
            EXPECT_NEAR(p->segments[0].corners[i].z, SinDeg(a) * size, 1e-4f) << tilt;
            EXPECT_FLOAT_EQ(p->segments[0].corners[i].y, -2.0f);
        }
        // Drawn relative to the launcher it follows.
        ExpectAt(Face(*p, 0).vertices[0], p->segments[0].corners[0] + Vec3f{5.0f, 0.0f, 7.0f});
    }
}

TEST_F(GroundSquareTest, AnimatedSquareCyclesItsSlotsInBothModes)
{
    for (float still : {0.0f, 1.0f})
    {
        auto p = Square(143, 9);
        p->segments[0].profile[2] = still;
        p->segments[0].angleStep = 357;
        p->segments[0].param = 10;
        p->OnProcess();
        EXPECT_EQ(p->segments[0].angleStep, still == 0.0f ? 3 : 357);
        EXPECT_EQ(p->segments[0].param, still == 0.0f ? 13 : 10);
        for (int frame = 2; frame <= 40; ++frame)
        {
            p->OnProcess();
            ASSERT_FLOAT_EQ(p->segments[0].profile[1], static_cast<float>(frame / 4 % 9)) << frame;
        }
        ASSERT_EQ(Draw(*p), 2u);
        EXPECT_EQ(Face(*p, 0).texture, FakeTexture(1)); // frame 40: slot 10 % 9
        EXPECT_EQ(BlendKind(Face(*p, 0)), still == 1.0f ? 1 : 0);
        EXPECT_EQ(Alpha(Face(*p, 0)), 200u);
    }
}

TEST_F(GroundSquareTest, ElementsNotExactlyOnNeitherCountNorDraw)
{
    for (int id : {143, 148})
    {
        auto p = Square(id, 2);
        p->segments[0].state = 2;
        Run(*p, 8);
        EXPECT_EQ(p->segments[0].frameCounter, 0) << id;
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], 0.0f) << id;
        EXPECT_EQ(Draw(*p), 0u) << id;
    }
}

} // namespace
