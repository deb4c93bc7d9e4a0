#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using SpawnerTest = PrimStepDrawFixture;

TEST_F(SpawnerTest, TargetGridPaintsTwoPassesOverTheCellsAroundThePrimitive)
{
    auto p = Prim(112);
    p->position = {12.0f, 0.0f, 7.0f}; // cell (2, 1) of the fake ground
    Draw(*p);
    EXPECT_TRUE(env.groundCells.empty());
    SPrimSegment& s = Live(*p, 0, 0, 0.0f);
    s.distance = 1.0f;
    s.angleStep = 0;
    Draw(*p);
    ASSERT_EQ(env.groundCells.size(), 98u);
    const auto& first = env.groundCells[0];
    EXPECT_EQ(first.x, -1);
    EXPECT_EQ(first.z, -2);
    EXPECT_EQ(first.argb, 0xAA9999FFu);
    EXPECT_FLOAT_EQ(first.uv[0].u, 0.0f);
    EXPECT_FLOAT_EQ(first.uv[0].v, 0.0f);
    EXPECT_NEAR(first.uv[1].u, 1.0f / 7.0f, 1e-6f);
    EXPECT_NEAR(first.uv[2].v, 1.0f / 7.0f, 1e-6f);
    EXPECT_NEAR(first.uv[3].u, 1.0f / 7.0f, 1e-6f);
    // The same cell again, fainter and a tenth smaller.
    const auto& again = env.groundCells[1];
    EXPECT_EQ(again.x, -1);
    EXPECT_EQ(again.argb, 0x559999FFu);
    EXPECT_NEAR(again.uv[0].u, -0.05f, 1e-5f);
    // The last cell of the grid: (5, 4), its far corner at u = v = 1.
    const auto& last = env.groundCells[96];
    EXPECT_EQ(last.x, 5);
    EXPECT_EQ(last.z, 4);
    EXPECT_NEAR(last.uv[3].u, 1.0f, 1e-5f);
    EXPECT_NEAR(last.uv[3].v, 1.0f, 1e-5f);
    // Rows run along z and columns along x: the second cell drawn is one column on, its
    // picture one seventh on in u.
    const auto& second = env.groundCells[2];
    EXPECT_EQ(second.x, 0);
    EXPECT_EQ(second.z, -2);
    EXPECT_NEAR(second.uv[0].u, 1.0f / 7.0f, 1e-6f);
    EXPECT_NEAR(second.uv[0].v, 0.0f, 1e-6f);
    // Turned a quarter: u follows z and v runs against x.
    s.angleStep = 90;
    env.groundCells.clear();
    Draw(*p);
    EXPECT_NEAR(env.groundCells[0].uv[0].u, 0.0f, 1e-5f);
    EXPECT_NEAR(env.groundCells[0].uv[0].v, 1.0f, 1e-5f);
    // Every active element paints the picture once more.
    Live(*p, 2, 0, 0.0f).distance = 1.0f;
    env.groundCells.clear();
    Draw(*p);
    EXPECT_EQ(env.groundCells.size(), 196u);
}

TEST_F(SpawnerTest, RhythmSpawnerStartsItsEffectOnThePlayerOncePerTick)
{
    auto p = Prim(120);
    SPrimSegment& s = Live(*p, 0, 0, 0.0f);
    s.corners[0] = {1.0f, 2.0f, 3.0f};
    const struct
    {
        uint8_t code;
        int frame;
        int effect;
        float second;
    } rows[] = {{0, 0, 552, 0.0f}, {0, 8, 552, 1.0f}, {0, 16, 552, 0.0f}, {0, 7, 0, 0.0f}, {0, 9, 0, 0.0f},
                {1, 7, 556, 0.0f}, {99, 24, 1205, 1.0f}, {99, 4, 0, 0.0f}, {5, 8, 0, 0.0f}};
    for (const auto& row : rows)
    {
        env.launchOrders.clear();
        s.pointDone[0] = row.code;
        s.frameCounter = row.frame;
        ++p->frameCounter; // a tick passed since the last drawing
        Draw(*p);
        ASSERT_EQ(env.launchOrders.size(), row.effect ? 1u : 0u) << int{row.code} << " " << row.frame;
        if (!row.effect)
            continue;
        const EffectLaunchOrder& order = env.launchOrders[0];
        EXPECT_TRUE(order.onPlayer);
        EXPECT_EQ(order.effectId, row.effect);
        EXPECT_FLOAT_EQ(order.first.z, 3.0f);
        EXPECT_EQ(order.hasSecond, row.code != 1);
        if (order.hasSecond)
        {
            EXPECT_FLOAT_EQ(order.second.x, static_cast<float>(row.frame));
            EXPECT_FLOAT_EQ(order.second.y, row.second);
        }
    }
    // A second drawing in the same tick starts nothing; hidden or inactive, nothing.
    env.launchOrders.clear();
    s.pointDone[0] = 1;
    ++p->frameCounter;
    Draw(*p);
    Draw(*p);
    EXPECT_EQ(env.launchOrders.size(), 1u);
    ++p->frameCounter;
    env.effectsOn = false;
    Draw(*p);
    EXPECT_EQ(env.launchOrders.size(), 1u);
    env.effectsOn = true;
    s.state = 0;
    Live(*p, 1, 0, 0.0f);
    Draw(*p);
    EXPECT_EQ(env.launchOrders.size(), 1u);
}

TEST_F(SpawnerTest, OrbitingSpawnerWidensItsCirclesAndSpawnsOnItsActor)
{
    auto p = Prim(151);
    SPrimSegment& s = Live(*p, 0, 0, 2.5f);
    s.profile[10] = 2000.0f; // the actor, held as a float
    Run(*p, 1);
    EXPECT_EQ(s.frameCounter, 1);
    EXPECT_FLOAT_EQ(s.profile[13], 20.0f);
    EXPECT_FLOAT_EQ(s.corners[2].y, -25.0f);
    EXPECT_FLOAT_EQ(s.corners[2].x, 0.0f); // radius 0 yet
    Draw(*p);
    ASSERT_EQ(env.launchOrders.size(), 1u);
    EXPECT_FALSE(env.launchOrders[0].onPlayer);
    EXPECT_EQ(env.launchOrders[0].aid, 2000u);
    EXPECT_EQ(env.launchOrders[0].effectId, 850);
    EXPECT_FLOAT_EQ(env.launchOrders[0].first.y, -25.0f);
    Draw(*p); // no tick between: no second spawn
    EXPECT_EQ(env.launchOrders.size(), 1u);
    EXPECT_EQ(p->faces[0].texture, nullptr); // nothing pushed

    // The launcher's integer id wins over the float.
    launcher.targetActorId = 123456789u;
    Run(*p, 1);
    Draw(*p);
    ASSERT_EQ(env.launchOrders.size(), 2u);
    EXPECT_EQ(env.launchOrders[1].aid, 123456789u);

    // Strength 200 after ten frames; the point turns by 6 degrees a frame, each variant its
    // own way, on a circle a unit wider every 20 frames.
    for (uint8_t variant : {0, 1})
    {
        auto q = Prim(151);
        SPrimSegment& e = Live(*q, 0, 0, 2.5f);
        e.pointDone[0] = variant;
        e.corners[1].x = 5.0f;
        Run(*q, 15);
        EXPECT_FLOAT_EQ(e.profile[13], 200.0f);
        EXPECT_NEAR(e.corners[2].x, variant == 0 ? 5.0f : -5.0f, 1e-4f) << int{variant};
        EXPECT_NEAR(e.corners[2].z, 0.0f, 1e-4f) << int{variant};
        env.launchOrders.clear();
        Draw(*q);
        ASSERT_EQ(env.launchOrders.size(), 1u);
        EXPECT_EQ(env.launchOrders[0].effectId, variant == 0 ? 850 : 932);
        // Variant 0 holds its strength to frame 270, the others to 90.
        Run(*q, 80);
        EXPECT_FLOAT_EQ(e.profile[13], variant == 0 ? 200.0f : 175.0f) << int{variant};
    }

    // Without strength, past frame 300 or hidden: no spawn.
    env.launchOrders.clear();
    s.profile[13] = 0.5f;
    ++p->frameCounter;
    Draw(*p);
    s.profile[13] = 100.0f;
    s.frameCounter = 300;
    ++p->frameCounter;
    Draw(*p);
    s.frameCounter = 50;
    env.effectsOn = false;
    ++p->frameCounter;
    Draw(*p);
    EXPECT_TRUE(env.launchOrders.empty());
}

TEST_F(SpawnerTest, SparkSpawnerStartsEffectsUntilFrame180AndStillDraws)
{
    auto p = Prim(109);
    p->segments[0].angle = 90; // camera yaw: the spark stands along +z
    p->segments[1].angle = 0;
    SPrimSegment& s = Live(*p, 0, 0, 2.0f);
    s.angle = 90;
    s.corners[2] = {6.0f, -10.0f, 0.0f};
    s.profile[13] = 150.0f;
    s.profile[10] = 42.0f;
    s.frameCounter = 179;
    ASSERT_EQ(Draw(*p), 2u);
    ASSERT_EQ(env.launchOrders.size(), 1u);
    EXPECT_EQ(env.launchOrders[0].effectId, 506);
    EXPECT_EQ(env.launchOrders[0].aid, 42u);
    EXPECT_NEAR(env.launchOrders[0].first.z, 6.0f, 1e-4f);
    EXPECT_NEAR(env.launchOrders[0].first.x, 0.0f, 1e-4f);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(125, 125, 255));
    EXPECT_EQ(Alpha(Face(*p, 0)), 150u);
    s.frameCounter = 180;
    ++p->frameCounter;
    EXPECT_EQ(Draw(*p), 2u);
    EXPECT_EQ(env.launchOrders.size(), 1u);
    // Below the ground: neither spark nor spawn.
    s.corners[2].y = 3.0f;
    s.frameCounter = 10;
    ++p->frameCounter;
    EXPECT_EQ(Draw(*p), 0u);
    EXPECT_EQ(env.launchOrders.size(), 1u);
}

TEST_F(SpawnerTest, FacingSparksByCodeAndHeight)
{
    auto p = Prim(111);
    SPrimSegment& s = Live(*p, 0, 0, 2.0f);
    s.corners[2] = {0.0f, -5.0f, 0.0f};
    s.corners[0] = {3.0f, -5.0f, 0.0f};
    s.corners[3] = {6.0f, 4.0f, 0.0f}; // below the ground: not drawn
    s.profile[12] = -3.0f;
    s.profile[13] = 300.0f;
    s.profile[15] = 4.0f;
    ASSERT_EQ(Draw(*p), 4u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(40, 40, 255));
    EXPECT_EQ(Alpha(Face(*p, 0)), 0u); // negative taken as 0, still pushed
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(10, 10, 255));
    EXPECT_EQ(Alpha(Face(*p, 2)), 255u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    for (float code : {5.0f, 2.5f, -1.0f})
    {
        s.profile[15] = code;
        EXPECT_EQ(Draw(*p), 0u) << code;
    }
    s.profile[15] = 1.0f;
    Draw(*p);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 200, 200));
    // Id 115 shares the drawing.
    auto q = Prim(115);
    SPrimSegment& t = Live(*q, 0, 0, 2.0f);
    t.corners[2] = {0.0f, -5.0f, 0.0f};
    t.corners[0] = t.corners[3] = t.corners[2];
    EXPECT_EQ(Draw(*q), 6u);
}

TEST_F(SpawnerTest, FourSparksOfOneColourAtTwiceTheirAlphaBytes)
{
    auto p = Prim(130);
    SPrimSegment& s = Live(*p, 0, 0, 2.0f);
    s.corners[1] = {0.0f, 30.0f, 0.0f}; // drawn whatever its height
    s.pointDone[11] = 100;
    s.pointDone[12] = 127;
    s.pointDone[13] = static_cast<uint8_t>(-4);
    s.pointDone[14] = 1;
    const struct
    {
        uint8_t code;
        uint32_t colour;
    } rows[] = {{7, Rgb(250, 70, 100)}, {8, Rgb(250, 250, 10)}, {10, Rgb(250, 250, 250)}, {3, Rgb(70, 120, 100)}};
    for (const auto& row : rows)
    {
        s.pointDone[5] = row.code;
        ASSERT_EQ(Draw(*p), 8u);
        EXPECT_EQ(Colour(Face(*p, 6)), row.colour) << int{row.code};
    }
    EXPECT_EQ(Alpha(Face(*p, 0)), 200u);
    EXPECT_EQ(Alpha(Face(*p, 2)), 254u);
    EXPECT_EQ(Alpha(Face(*p, 4)), 0u);
    EXPECT_EQ(Alpha(Face(*p, 6)), 2u);
}

} // namespace
