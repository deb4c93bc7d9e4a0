#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class SpriteActionPrimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    // A sprite primitive with its first segment on.
    std::unique_ptr<CEffectPrim> Sprite(int id, int duration = 5000)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = duration;
        p->segments[0].state = 1;
        return p;
    }
    // A creature of id 84 circling (100, -10, 50) at radius 10 by step degrees a frame.
    std::unique_ptr<CEffectPrim> Creature(int kind, int step = 1)
    {
        auto p = Sprite(84);
        SPrimSegment& s = p->segments[0];
        s.corners[0] = Vec3f{100.0f, -10.0f, 50.0f};
        s.scale = 10.0f;
        s.pointDone[0] = static_cast<uint8_t>(step);
        s.pointDone[2] = static_cast<uint8_t>(kind);
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(SpriteActionPrimTest, TheCreatureCirclesItsCentreAndKindTwoDrawsAFigureOfEight)
{
    struct Case
    {
        int kind, angle;
        float dx, dz;
    } cases[] = {
        {0, 45, 7.071f, 7.071f},   {0, 135, -7.071f, 7.071f}, {0, 225, -7.071f, -7.071f},
        {0, 315, 7.071f, -7.071f}, {2, 45, 7.071f, 10.0f},    {2, 135, -7.071f, -10.0f},
        {2, 225, -7.071f, 10.0f},  {2, 315, 7.071f, -10.0f},
    };
    for (const Case& c : cases)
    {
        auto p = Creature(c.kind);
        SPrimSegment& s = p->segments[0];
        s.angleStep = static_cast<int16_t>(c.angle - 1);
        s.param = 87; // the bob reaches its top (90) on this frame
        s.distance = 4.0f;
        ASSERT_TRUE(p->OnProcess());
        EXPECT_EQ(s.angleStep, c.angle);
        EXPECT_NEAR(s.corners[2].x - 100.0f, c.dx, 1e-3f) << c.kind << " at " << c.angle;
        EXPECT_NEAR(s.corners[2].z - 50.0f, c.dz, 1e-3f) << c.kind << " at " << c.angle;
        EXPECT_NEAR(s.corners[2].y, -6.0f, 1e-3f) << c.kind << " at " << c.angle;
        EXPECT_EQ(p->bindOffset.x, s.corners[2].x);
        EXPECT_EQ(p->position.z, s.corners[2].z);
    }

    // Once round and one step on: x turns twice, z four times for kind 2 and twice for
    // kind 0.
    for (const int kind : {0, 2})
    {
        auto p = Creature(kind);
        int xTurns = 0, zTurns = 0;
        float lastX = 1.0f, lastZ = 1.0f;
        for (int frame = 0; frame < 361; ++frame)
        {
            p->OnProcess();
            const float x = p->position.x - 100.0f, z = p->position.z - 50.0f;
            xTurns += (x > 0) != (lastX > 0);
            zTurns += (z > 0) != (lastZ > 0);
            lastX = x;
            lastZ = z;
        }
        EXPECT_EQ(xTurns, 2) << kind;
        EXPECT_EQ(zTurns, kind == 2 ? 4 : 2) << kind;
        EXPECT_EQ(p->segments[0].angleStep, 1) << kind;
    }
}

TEST_F(SpriteActionPrimTest, AKindZeroCreatureFacesTheCameraByItsPlaceOnTheCircle)
{
    struct Case
    {
        float longitude;
        int angle;
        int action;
    } cases[] = {
        {0.0f, 90, 0},   {0.0f, 179, 0},   {0.0f, 180, 6},    {100.0f, 90, 6},
        {300.0f, 90, 0}, {-100.0f, 45, 6}, {-100.0f, 150, 0}, {179.9f, 1, 6},
    };
    for (const Case& c : cases)
    {
        env.longitude = c.longitude;
        auto p = Creature(0);
        p->actionIndex = 3;
        p->segments[0].angleStep = static_cast<int16_t>(c.angle - 1);
        p->OnProcess();
        EXPECT_EQ(p->actionIndex, c.action) << c.longitude << " + " << c.angle;
    }
}

TEST_F(SpriteActionPrimTest, TheCreatureFadesInToItsTargetOnlyInItsFirstFrames)
{
    auto p = Creature(0);
    p->alpha = 0.0f;
    p->segments[0].profile[1] = 10.0f; // the fade-in target
    for (int i = 0; i < 30; ++i)
        p->OnProcess();
    EXPECT_FLOAT_EQ(p->alpha, 10.0f);

    auto late = Creature(0);
    late->alpha = 0.0f;
    late->segments[0].profile[1] = 10.0f;
    late->segments[0].frameCounter = 250;
    for (int i = 0; i < 5; ++i)
        late->OnProcess();
    EXPECT_FLOAT_EQ(late->alpha, 0.0f);
}

TEST_F(SpriteActionPrimTest, LateInItsLifeTheCreatureQuickensWidensAndFades)
{
    struct Case
    {
        int kind, step, counterBefore;
        int stepAfter;
        float scaleAfter, alphaAfter;
    } cases[] = {
        // Counter 2700 is a multiple of 360 / 2 and of 15.
        {0, 2, 2699, 3, 10.02f, 99.0f},
        {1, 2, 2699, 3, 10.02f, 99.0f},
        // Counter 2701: no quickening, no fading; the circle still widens.
        {0, 2, 2700, 2, 10.02f, 100.0f},
        // Kind 2 only fades, five at a time.
        {2, 2, 2699, 2, 10.0f, 95.0f},
        // Before 2600 nothing of it.
        {0, 2, 2598, 2, 10.0f, 100.0f},
        // A step of 0 has no period: it stays, and the circle stands still.
        {0, 0, 2699, 0, 10.02f, 99.0f},
        // A negative step quickens toward 0 on multiples of 360 / -4.
        {0, -4, 2699, -3, 10.02f, 99.0f},
    };
    for (const Case& c : cases)
    {
        auto p = Creature(c.kind, c.step);
        SPrimSegment& s = p->segments[0];
        s.frameCounter = c.counterBefore;
        s.angleStep = 10;
        p->alpha = 100.0f;
        p->OnProcess();
        EXPECT_EQ(s.mode(1), c.stepAfter) << c.kind << ", " << c.step << ", " << c.counterBefore;
        EXPECT_EQ(s.angleStep, 10 + c.stepAfter) << c.kind << ", " << c.step << ", " << c.counterBefore;
        EXPECT_NEAR(s.scale, c.scaleAfter, 1e-4f) << c.kind << ", " << c.step << ", " << c.counterBefore;
        EXPECT_FLOAT_EQ(p->alpha, c.alphaAfter) << c.kind << ", " << c.step << ", " << c.counterBefore;
    }

    // Fading stops at 0.
    auto p = Creature(2);
    p->segments[0].frameCounter = 2699;
    p->alpha = 3.0f;
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->alpha, 0.0f);
}

TEST_F(SpriteActionPrimTest, ThePuffRisesWaversAndFadesOutByThree)
{
    auto p = Sprite(124);
    SPrimSegment& s = p->segments[0];
    s.corners[2] = Vec3f{1.0f, 0.0f, 2.0f};
    s.distance = 0.5f;
    // The first angle climbs toward 20, the second falls toward 40.
    s.profile[0] = 10.0f;
    s.profile[1] = 20.0f;
    s.profile[2] = 50.0f;
    s.profile[3] = 40.0f;
    p->alpha = 254.0f;
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.profile[0], 13.0f);
    EXPECT_FLOAT_EQ(s.profile[2], 48.0f);
    EXPECT_FLOAT_EQ(s.corners[2].y, -0.5f);
    EXPECT_NEAR(s.corners[2].x, 1.0f + SinDeg(13) * 0.15f, 1e-5f);
    EXPECT_NEAR(s.corners[2].z, 2.0f + SinDeg(48) * 0.15f, 1e-5f);
    EXPECT_EQ(p->position.y, s.corners[2].y);
    EXPECT_FLOAT_EQ(p->alpha, 251.0f);

    // 254 - 3 x 84 = 2, below 3: gone on the 84th frame, and it stays gone.
    for (int frame = 2; frame <= 83; ++frame)
        p->OnProcess();
    EXPECT_FLOAT_EQ(p->alpha, 5.0f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->alpha, 0.0f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->alpha, 0.0f);
}

TEST_F(SpriteActionPrimTest, APuffAnglePassingItsTargetDrawsANewOneBeyondIt)
{
    struct Case
    {
        float current, target;
        float currentAfter;
        int drawModulo; // 0: no draw
        bool below;     // the new target is r mod n (below), else 359 - r mod n
        float fixedTarget;
    } cases[] = {
        {19.0f, 20.0f, 22.0f, 22, true, 0.0f},     // passed upward
        {358.0f, 359.0f, 359.0f, 0, true, 359.0f}, // held at 359: not past, no draw
        {30.0f, 29.0f, 28.0f, 28, false, 0.0f},    // passed downward
        {10.0f, 2.0f, 8.0f, 0, false, 2.0f},       // still above the target
        {1.0f, 0.0f, 0.0f, 0, false, 359.0f},      // reaches 0: the new target is 359
    };
    for (const Case& c : cases)
    {
        auto p = Sprite(124);
        p->segments[0].profile[0] = c.current;
        p->segments[0].profile[1] = c.target;
        p->segments[0].profile[2] = 100.0f; // the second angle passes nothing
        p->segments[0].profile[3] = 0.0f;
        platform::Random::Seed(7);
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->segments[0].profile[0], c.currentAfter) << c.current << " -> " << c.target;
        float expected = c.fixedTarget;
        if (c.drawModulo != 0)
        {
            platform::Random::Seed(7);
            const int r = platform::Random::Next() % c.drawModulo;
            expected = static_cast<float>(c.below ? r : 359 - r);
        }
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], expected) << c.current << " -> " << c.target;
    }
}

TEST_F(SpriteActionPrimTest, SpritesKeepTheirLastPlaceWhileTheirSegmentIsOff)
{
    for (const int id : {46, 84, 124})
    {
        auto p = Sprite(id);
        SPrimSegment& s = p->segments[0];
        s.corners[0] = Vec3f{3.0f, 0.0f, 3.0f};
        s.corners[2] = Vec3f{8.0f, -1.0f, 9.0f};
        s.scale = 2.0f;
        s.pointDone[0] = 5;
        p->OnProcess();
        const Vec3f placed = p->position;
        s.state = 0;
        s.corners[0] = s.corners[2] = Vec3f{-50.0f, -50.0f, -50.0f};
        p->position = Vec3f{};
        p->OnProcess();
        EXPECT_EQ(p->position.x, placed.x) << id;
        EXPECT_EQ(p->position.y, placed.y) << id;
        EXPECT_EQ(p->position.z, placed.z) << id;
    }
}

TEST_F(SpriteActionPrimTest, ASpriteOfId51StandsOnTheLauncherOrOnItsPoint)
{
    struct Case
    {
        uint8_t state, mode5;
        bool onPoint;
        int counted;
    } cases[] = {{1, 0, true, 1}, {1, 1, false, 1}, {0, 0, false, 0}};
    for (const Case& c : cases)
    {
        auto p = Sprite(51);
        SPrimSegment& s = p->segments[0];
        s.state = c.state;
        s.pointDone[4] = c.mode5;
        s.corners[2] = Vec3f{40.0f, -3.0f, 41.0f};
        p->OnProcess();
        const Vec3f expected = c.onPoint ? s.corners[2] : launcher.position;
        EXPECT_EQ(p->position.x, expected.x) << int{c.state} << ", " << int{c.mode5};
        EXPECT_EQ(p->position.z, expected.z) << int{c.state} << ", " << int{c.mode5};
        EXPECT_EQ(s.frameCounter, c.counted) << int{c.state} << ", " << int{c.mode5};
    }
}

TEST_F(SpriteActionPrimTest, WithFlag0x20TheSpriteTurnsWithItsFacingAgainstTheCamera)
{
    env.longitude = 30.0f;
    struct Case
    {
        int id;
        uint32_t flags;
        float spin;
    } cases[] = {{46, 0x20, 70.0f}, {51, 0x20, 70.0f}, {124, 0x20, 70.0f}, {46, 0, 5.0f}, {84, 0x20, 5.0f}};
    for (const Case& c : cases)
    {
        auto p = Sprite(c.id);
        p->flags = c.flags;
        p->CRenderObject::angle = 100.0f;
        p->spin = 5.0f;
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->spin, c.spin) << c.id << " " << c.flags;
    }
}

TEST_F(SpriteActionPrimTest, TheirAnimationEndingDoesNotEndThemBeforeTheirDuration)
{
    for (const int id : {46, 51, 84, 124})
    {
        auto p = Sprite(id, 10);
        p->loopFrames = 0;
        p->frameInterval = 1;
        p->segments[0].pointDone[0] = 1;
        for (int frame = 0; frame < 10; ++frame)
            ASSERT_TRUE(p->OnProcess()) << id << " frame " << frame;
        EXPECT_FALSE(p->OnProcess()) << id;
    }
}

} // namespace
