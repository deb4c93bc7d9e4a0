#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using RingDiscStrokeTest = RoutineTest;

TEST_F(RingDiscStrokeTest, TheMagicCircleBuildsOverThreeFramesAndFollowsTheMasterOnlyOnTheSecond)
{
    struct Case
    {
        int id;
        std::string ringTexture;
        float height;
        int32_t secondDelay, thirdDelay;
    };
    for (const Case& c : {Case{317, "effect\\ring_blue.tga", 4.0f, -10, -20}, Case{341, "effect\\ring_red.tga", 10.0f, -20, -40}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        effect->position = Vec3f{};
        rig.master->position = Vec3f{40.0f, 0.0f, 70.0f};
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.x, 0.0f);
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
        rig.master->position = Vec3f{90.0f, 0.0f, 70.0f};
        ASSERT_TRUE(Run(effect, 5));
        EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 3u);
        EXPECT_EQ(prims[0]->primId, 60);
        EXPECT_EQ(prims[1]->primId, 63);
        EXPECT_EQ(prims[2]->primId, 62);
        for (const CEffectPrim* prim : prims)
            EXPECT_FLOAT_EQ(prim->height, c.height);
        EXPECT_EQ(TextureName(prims[1]), c.ringTexture);
        const CEffectPrim& rising = *prims[1];
        EXPECT_EQ(rising.segments[0].frameCounter, 0);
        EXPECT_EQ(rising.segments[1].frameCounter, c.secondDelay);
        EXPECT_EQ(rising.segments[2].frameCounter, c.thirdDelay);
        EXPECT_EQ(rising.segments[2].angle, 3111);
        EXPECT_FLOAT_EQ(rising.segments[1].distance, 6.001f);
        EXPECT_EQ(rising.segments[3].state, 0);
        const CEffectPrim& circle = *prims[0];
        EXPECT_FLOAT_EQ(circle.segments[1].scale, 3.0f);
        EXPECT_EQ(circle.segments[2].angle, 1400);
        EXPECT_EQ(circle.segments[0].pointDone[20], 1);
        const CEffectPrim& clouds = *prims[2];
        EXPECT_FLOAT_EQ(clouds.segments[3].distance, 7.5f);
        EXPECT_EQ(clouds.segments[3].angleStep, 270);
        EXPECT_FLOAT_EQ(clouds.segments[3].profile[20], 1.5f);
    }
}

TEST_F(RingDiscStrokeTest, PortalRingsRepeatTheirSoundOrTheirRingsOnTheirCadence)
{
    CVelEffect* portal = Start(316, 100);
    ASSERT_TRUE(Run(portal, 30));
    EXPECT_EQ(Prims(portal).size(), 1u);
    int sounds = 0;
    for (const auto& s : rig.env.sounds)
        sounds += s.name == "effect\\EF_ReadyPortal.wav";
    EXPECT_EQ(sounds, 3); // frames 0, 14, 28
    Reset();
    CVelEffect* walls = Start(754, 250);
    std::vector<int> launched;
    for (int f = 0; f < 240; ++f)
    {
        const size_t before = Prims(walls).size();
        ASSERT_TRUE(Run(walls)) << "frame " << f;
        for (size_t i = before; i < Prims(walls).size(); ++i)
            if (Prims(walls)[i]->primId == 63)
                launched.push_back(f);
    }
    EXPECT_EQ(launched, (std::vector<int>{0, 100, 200}));
}

TEST_F(RingDiscStrokeTest, BubblesRaiseTheDurationAndBoundRingsShrinkAboveTheGround)
{
    CVelEffect* bubbles = Start(880, 20);
    ASSERT_TRUE(Run(bubbles));
    EXPECT_EQ(bubbles->m_duration, 100);
    ASSERT_EQ(Prims(bubbles).size(), 2u);
    EXPECT_EQ(Prims(bubbles)[0]->duration, 100);
    EXPECT_EQ(Prims(bubbles)[0]->textureCount, 27);
    EXPECT_EQ(TextureName(Prims(bubbles)[0], 26), "effect\\W_bubble27.tga");
    EXPECT_EQ(Prims(bubbles)[1]->segments[3].alpha, 25);
    EXPECT_EQ(Prims(bubbles)[0]->segments[0].alpha, 180);
    for (float sourceY : {0.0f, -3.0f, 5.0f})
    {
        Reset();
        CVelEffect* effect = Start(552, 50);
        effect->m_targetPos2 = Vec3f{1.0f, sourceY, 2.0f};
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        EXPECT_FLOAT_EQ(Prims(effect)[0]->segments[2].scale, sourceY == 0.0f ? 3.8f : 2.8f);
        EXPECT_FLOAT_EQ(Prims(effect)[0]->relPos.y, sourceY);
    }
}

TEST_F(RingDiscStrokeTest, GustsLeaveOnFiveFramesEachShiftedAside)
{
    rig.master->position = Vec3f{40.0f, -20.0f, 70.0f};
    CVelEffect* effect = Start(624, 100);
    ASSERT_TRUE(Run(effect, 10));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 5u);
    const float shifts[5][2] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    for (size_t p = 0; p < prims.size(); ++p)
    {
        EXPECT_EQ(prims[p]->primId, 126);
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = prims[p]->segments[i];
            EXPECT_FLOAT_EQ(s.corners[0].x, 40.0f + shifts[p][0]);
            EXPECT_FLOAT_EQ(s.corners[0].z, 70.0f + shifts[p][1]);
            EXPECT_GE(s.corners[0].y, -30.0f);
            EXPECT_LE(s.corners[0].y, -26.0f);
            EXPECT_EQ(s.frameCounter, i - 3);
            EXPECT_EQ(s.pointDone[3], 1);
        }
    }
}

TEST_F(RingDiscStrokeTest, LevelsWindsSlashesAndColumns)
{
    // One gust per level, their kinds alternating; none at level 0.
    for (int level : {0, 1, 4})
    {
        SCOPED_TRACE(level);
        Reset();
        CVelEffect* effect = Start(621, 10);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, level, 0, 0);
        ASSERT_TRUE(Run(effect));
        std::vector<int> kinds;
        for (const CEffectPrim* prim : Prims(effect))
            if (prim->primId == 125)
                kinds.push_back(prim->segments[0].pointDone[2]);
        std::vector<int> expected;
        for (int i = 0; i < level; ++i)
            expected.push_back(i % 2);
        EXPECT_EQ(kinds, expected);
    }
    // Eight slashes a 45th of a turn apart, each sharing its delay's random part.
    Reset();
    CVelEffect* slashes = Start(409, 100);
    ASSERT_TRUE(Run(slashes));
    std::vector<int> angles;
    for (const CEffectPrim* prim : Prims(slashes))
    {
        if (prim->primId != 92)
            continue;
        angles.push_back(prim->segments[0].angleStep);
        const int shared = -28 - prim->segments[0].frameCounter;
        EXPECT_GE(shared, 0);
        EXPECT_LT(shared, 6);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(prim->segments[i].frameCounter, prim->segments[0].frameCounter + i);
    }
    EXPECT_EQ(angles, (std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // The narrow storm column has no scale.
    Reset();
    CVelEffect* narrow = Start(796, 100);
    ASSERT_TRUE(Run(narrow));
    ASSERT_FALSE(Prims(narrow).empty());
    const CEffectPrim* column = Prims(narrow)[0];
    ASSERT_EQ(column->primId, 103);
    EXPECT_FLOAT_EQ(column->segments[0].distance, 14.0f);
    EXPECT_FLOAT_EQ(column->segments[0].scale, 0.0f);
    EXPECT_EQ(column->segments[0].pointDone[0], 14);
    EXPECT_EQ(column->segments[1].state, 0);
    // The waterfall's style byte is the whole part of the first parameter.
    Reset();
    CVelEffect* fall = Start(349, 100);
    fall->m_params[0] = 2.7f;
    ASSERT_TRUE(Run(fall));
    for (const CEffectPrim* prim : Prims(fall))
        if (prim->primId == 79)
        {
            EXPECT_EQ(prim->segments[0].pointDone[2], 2);
            EXPECT_FLOAT_EQ(prim->segments[3].distance, 41.0f);
            EXPECT_FLOAT_EQ(prim->segments[1].profile[19], 760.0f);
            EXPECT_EQ(TextureName(prim, 2), "effect\\waterfall13.tga");
        }
}

// The primitives of the id an effect launched.
std::vector<const CEffectPrim*> PrimsWithId(const CVelEffect* effect, int primId)
{
    std::vector<const CEffectPrim*> out;
    for (const CEffectPrim* prim : effect->m_prims)
        if (prim->primId == primId)
            out.push_back(prim);
    return out;
}

TEST_F(RingDiscStrokeTest, CirclesAndStarsTakeTheRingsOfTheirKind)
{
    // The wide magic circle: its kind turns its rings, its points all start at 3.
    for (const auto& [id, angle] : std::vector<std::pair<int, int>>{{561, 1400}, {562, -1}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> circle = PrimsWithId(effect, 60);
        ASSERT_EQ(circle.size(), 1u);
        const float scales[3] = {7.0f, 5.5f, 4.0f};
        for (int k = 0; k < 3; ++k)
        {
            const SPrimSegment& s = circle[0]->segments[k];
            EXPECT_FLOAT_EQ(s.distance, 80.0f);
            EXPECT_FLOAT_EQ(s.scale, scales[k]);
            EXPECT_EQ(s.angle, angle);
            EXPECT_EQ(s.pointDone[0], 3);
            EXPECT_EQ(s.pointDone[20], 3);
        }
        EXPECT_EQ(circle[0]->segments[3].state, 0);
    }
    // The yellow ring rises late and wide (its case ends with its animation, which this
    // stand has not got, so the routine is called on its own).
    Reset();
    CVelEffect* ring = Start(248, 300);
    ring->m_frame = 0;
    ring->ProcessEffect248("effect\\ring_yellow.tga", 0);
    const std::vector<const CEffectPrim*> rings = PrimsWithId(ring, 41);
    ASSERT_EQ(rings.size(), 1u);
    for (int k = 0; k < 4; ++k)
    {
        const SPrimSegment& s = rings[0]->segments[k];
        EXPECT_EQ(s.frameCounter, 200);
        EXPECT_FLOAT_EQ(s.distance, 120.0f);
        EXPECT_EQ(s.angleStep, 90 * k);
        EXPECT_EQ(s.alpha, 40);
        EXPECT_FLOAT_EQ(s.scale, 6.0f + 0.5f * static_cast<float>(k));
        EXPECT_EQ(s.param, 83 - k);
        EXPECT_EQ(s.angle, 1);
    }
    // Two four-ring stars, the second turned by 45 degrees.
    Reset();
    CVelEffect* stars = Start(444, 50);
    ASSERT_TRUE(Run(stars));
    const std::vector<const CEffectPrim*> star = PrimsWithId(stars, 75);
    ASSERT_EQ(star.size(), 2u);
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(star[p]->segments[k].angleStep, 45 * p + 90 * k);
            EXPECT_EQ(star[p]->segments[k].pointDone[0], 1);
        }
    // The teleport's four rings, outermost brightest.
    Reset();
    CVelEffect* teleport = Start(304, 50);
    ASSERT_TRUE(Run(teleport));
    const std::vector<const CEffectPrim*> walls = PrimsWithId(teleport, 57);
    ASSERT_EQ(walls.size(), 1u);
    const int distances[4] = {100, 70, 40, 15};
    const float teleportScales[4] = {1.5f, 3.0f, 4.0f, 5.0f};
    for (int k = 0; k < 4; ++k)
    {
        const SPrimSegment& s = walls[0]->segments[k];
        EXPECT_EQ(s.alpha, 100 - 20 * k);
        EXPECT_FLOAT_EQ(s.distance, static_cast<float>(distances[k]));
        EXPECT_FLOAT_EQ(s.scale, teleportScales[k]);
        EXPECT_EQ(s.param, 90 - k);
        EXPECT_EQ(s.pointDone[1], distances[k]);
    }
    // The casting circles by kind: kind 2 is the tight one, kind 3 stands high.
    struct Circle
    {
        int id;
        float height, distance;
        int param, angle;
    };
    for (const Circle& c : {Circle{223, 0.0f, 15.0f, 70, 2}, Circle{225, 0.0f, 25.0f, 80, 0},
                            Circle{886, 17.0f, 25.0f, 80, 3}, Circle{934, 0.0f, 25.0f, 80, 4}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> circle = PrimsWithId(effect, 31);
        ASSERT_EQ(circle.size(), 1u);
        EXPECT_FLOAT_EQ(circle[0]->height, c.height);
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = circle[0]->segments[k];
            EXPECT_FLOAT_EQ(s.distance, c.distance);
            EXPECT_EQ(s.param, c.param);
            EXPECT_EQ(s.angle, c.angle);
            EXPECT_FLOAT_EQ(s.scale, static_cast<float>(k + 1));
        }
    }
}

TEST_F(RingDiscStrokeTest, GustsWaterfallsAndCountersTakeTheLookOfTheirKind)
{
    // The kick's gusts: odd kinds mirror, the later pair curls.
    for (const auto& [id, curl] : std::vector<std::pair<int, int>>{{553, 0}, {1206, 3}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> gusts = PrimsWithId(effect, 122);
        ASSERT_EQ(gusts.size(), 2u);
        for (int g = 0; g < 2; ++g)
            for (int i = 0; i < 4; ++i)
            {
                EXPECT_EQ(gusts[g]->segments[i].pointDone[2], g);
                EXPECT_EQ(gusts[g]->segments[i].pointDone[3], curl);
                EXPECT_FLOAT_EQ(gusts[g]->segments[i].scale, 25.0f);
            }
    }
    // The waterfall's second bit narrows its sheets, the third picks the other pictures.
    struct Fall
    {
        int id;
        int width;
        const char* picture;
    };
    for (const Fall& c : {Fall{349, 36, "effect\\waterfall11.tga"}, Fall{351, 18, "effect\\waterfall11.tga"},
                          Fall{353, 36, "effect\\waterfall31.tga"}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> falls = PrimsWithId(effect, 79);
        ASSERT_EQ(falls.size(), 1u);
        for (int j = 0; j < 4; ++j)
            EXPECT_FLOAT_EQ(falls[0]->segments[j].scale, static_cast<float>(j + c.width));
        EXPECT_EQ(TextureName(falls[0]), c.picture);
    }
    // The counters and marks: the style sets the size and the look.
    struct Counter
    {
        int id;
        float scale;
        int look;
    };
    for (const Counter& c : {Counter{758, 13.0f, 5}, Counter{859, 21.0f, 6}, Counter{862, 21.0f, 7}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> marks = PrimsWithId(effect, 147);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_FLOAT_EQ(marks[0]->segments[0].scale, c.scale);
        EXPECT_EQ(marks[0]->segments[0].pointDone[4], c.look);
        EXPECT_EQ(marks[0]->segments[1].state, 0);
    }
}

TEST_F(RingDiscStrokeTest, DiscsWingsSlashesAndIvyKeepTheirShapes)
{
    // The glittering disc: two halves of one wide quad.
    CVelEffect* glitter = Start(650, 50);
    ASSERT_TRUE(Run(glitter));
    const std::vector<const CEffectPrim*> discs = PrimsWithId(glitter, 28);
    ASSERT_EQ(discs.size(), 1u);
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_FLOAT_EQ(discs[0]->segments[k].scale, 46.0f);
        EXPECT_EQ(discs[0]->segments[k].param, 180 * k);
        EXPECT_EQ(discs[0]->segments[k].alpha, 25);
        EXPECT_FLOAT_EQ(discs[0]->segments[k].profile[0], -1.0f);
    }
    EXPECT_EQ(discs[0]->segments[2].state, 0);
    // The glow faces the camera: its turn is the camera's longitude taken from a turn.
    Reset();
    rig.env.longitude = 30.0f;
    CVelEffect* glow = Start(410, 50);
    ASSERT_TRUE(Run(glow));
    const std::vector<const CEffectPrim*> glows = PrimsWithId(glow, 93);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_FLOAT_EQ(glows[0]->segments[0].scale, 50.0f);
    EXPECT_EQ(glows[0]->segments[0].angle, 330);
    EXPECT_EQ(glows[0]->segments[0].param, 330);
    EXPECT_EQ(glows[0]->segments[1].state, 0);
    // The healing clouds thin out ring by ring.
    Reset();
    CVelEffect* heal = Start(224, 50);
    ASSERT_TRUE(Run(heal));
    const std::vector<const CEffectPrim*> clouds = PrimsWithId(heal, 62);
    ASSERT_EQ(clouds.size(), 1u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(clouds[0]->segments[k].angle2, 90 - 20 * k);
        EXPECT_FLOAT_EQ(clouds[0]->segments[k].scale, 3.0f + 0.2f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(clouds[0]->segments[k].profile[20], 3.0f - 0.5f * static_cast<float>(k));
    }
    // Gusts and waves: their speed, their start delays and their kind.
    struct Gust
    {
        int id, primId;
        int firstDelay;
        float speed;
        int mode, mode2;
    };
    for (const Gust& c : {Gust{547, 119, -3, 0.8f, 0, 0}, Gust{555, 120, -3, 0.8f, 1, 0}, Gust{1204, 120, -3, 0.8f, 99, 0},
                          Gust{361, 86, -28, 0.8f, 0, 0}, Gust{720, 86, -28, 0.8f, 0, 1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> gusts = PrimsWithId(effect, c.primId);
        ASSERT_EQ(gusts.size(), 1u);
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = gusts[0]->segments[i];
            EXPECT_EQ(s.frameCounter, c.firstDelay + i);
            EXPECT_FLOAT_EQ(s.profile[1], c.speed);
            EXPECT_EQ(s.pointDone[0], c.mode);
            if (c.primId == 86)
                EXPECT_EQ(s.pointDone[1], c.mode2);
        }
        if (c.id == 720)
            EXPECT_EQ(gusts[0]->textureCount, 4);
    }
    // The wing's two halves.
    Reset();
    CVelEffect* wing = Start(345, 50);
    ASSERT_TRUE(Run(wing));
    const std::vector<const CEffectPrim*> wings = PrimsWithId(wing, 76);
    ASSERT_EQ(wings.size(), 1u);
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_EQ(wings[0]->segments[k].alpha, 200);
        EXPECT_FLOAT_EQ(wings[0]->segments[k].distance, 10.0f);
        EXPECT_FLOAT_EQ(wings[0]->segments[k].profile[0], -8.0f);
    }
    EXPECT_EQ(wings[0]->segments[2].state, 0);
    // Fire ivy bends more gently than the blue, and waits a little.
    for (const auto& [id, primId, bend, scale] :
         std::vector<std::tuple<int, int, float, float>>{{408, 91, -10.0f, 5.0f}, {346, 77, -14.0f, 14.0f}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> ivy = PrimsWithId(effect, primId);
        ASSERT_EQ(ivy.size(), 5u);
        for (const CEffectPrim* prim : ivy)
            for (const SPrimSegment& s : prim->segments)
            {
                EXPECT_FLOAT_EQ(s.profile[0], bend);
                EXPECT_FLOAT_EQ(s.scale, scale);
                EXPECT_LE(s.frameCounter, 0);
                EXPECT_GT(s.frameCounter, -20);
            }
    }
}

} // namespace
