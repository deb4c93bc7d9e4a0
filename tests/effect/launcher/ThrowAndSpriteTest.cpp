#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using ThrowAndSpriteTest = RoutineTest;

TEST_F(ThrowAndSpriteTest, ThrowsFlyAtTheirKindsSpeedForTheFramesTheDistanceTakes)
{
    struct Case
    {
        int kind;
        float distance;   // ground distance to the target
        float speed;
        int frames;       // mode2, the flight length
        int style;        // mode3
    };
    const Case cases[] = {
        {0, 100.0f, 4.0f, 26, 8},
        {2, 100.0f, 2.0f, 51, 0},
        {3, 30.0f, 3.0f, 11, 15},
        {1, 50.0f, 2.0f, 26, 9},
        // Straight above: no speed, one frame.
        {0, 0.0f, 0.0f, 1, 8},
        {2, 0.0f, 0.0f, 1, 0},
        // Too far for 99 steps: the flight length stays unwritten.
        {2, 250.0f, 2.0f, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.distance);
        Reset();
        rig.master->position = Vec3f{40.0f, -10.0f, 70.0f};
        CVelEffect* effect = Start(298, 100);
        effect->SetTargetPos(Vec3f{40.0f + c.distance, -30.0f, 70.0f});
        effect->ProcessEffect298("effect\\stone.bmp", static_cast<int8_t>(c.kind));
        ASSERT_NE(effect->m_curPrim, nullptr);
        const SPrimSegment& s = effect->m_curPrim->segments[0];
        EXPECT_NEAR(s.distance, c.distance, 1e-3f);
        EXPECT_NEAR(s.profile[1], c.speed, 1e-4f);
        EXPECT_EQ(s.pointDone[1], c.frames);
        EXPECT_EQ(s.pointDone[2], c.style);
        EXPECT_TRUE(std::isfinite(s.profile[2]));
        if (c.distance > 0.0f)
            EXPECT_NEAR(s.profile[2], c.speed / c.distance * -20.0f, 1e-4f);
        else
            EXPECT_FLOAT_EQ(s.profile[2], 0.0f);
        EXPECT_EQ(effect->m_curPrim->segments[3].state, 1);
        EXPECT_EQ(effect->m_curPrim->segments[3].alpha, 0);
    }
    // Effect 539 throws its two bottles on frames 5 and 10.
    Reset();
    CVelEffect* pair = Start(539, 100);
    std::vector<int> frames;
    for (int f = 0; f < 20; ++f)
    {
        const size_t before = Prims(pair).size();
        ASSERT_TRUE(Run(pair));
        if (Prims(pair).size() > before)
            frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 10}));
}

// The throws that sound do so once, on frame 0, at the launcher as the player hears it,
// under the wave's code-page name (the data's file names are not UTF-8).
TEST_F(ThrowAndSpriteTest, ThrowsSoundOnceUnderTheirCodePageNames)
{
    struct Case
    {
        int id;
        const char* sound;
    };
    const Case cases[] = {
        {249, "effect\\cru_shield boomerang.wav"},
        {265, "effect\\mon_탄지신통.wav"},
        {520, "effect\\cru_shield boomerang.wav"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 20));
        ASSERT_EQ(rig.env.sounds.size(), 1u);
        EXPECT_EQ(rig.env.sounds[0].name, platform::AcpLiteral(c.sound));
        EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 40.0f);
        EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 70.0f);
    }
}

TEST_F(ThrowAndSpriteTest, IconsCoinsAndFlecksComeInTheirNumbersOnFrameZero)
{
    struct Case
    {
        int id;
        int primId;
        size_t count;
    };
    for (const Case& c : {Case{274, 43, 30}, Case{262, 44, 20}, Case{266, 44, 24}, Case{276, 44, 20},
                          Case{264, 45, 5}, Case{275, 45, 20}, Case{495, 43, 8}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 3));
        size_t count = 0;
        for (const CEffectPrim* prim : Prims(effect))
            count += prim->primId == c.primId;
        EXPECT_EQ(count, c.count);
    }
    // All icons of one frame lie at one height: the launcher is lowered by 12 per call.
    Reset();
    rig.master->position = Vec3f{40.0f, -10.0f, 70.0f};
    CVelEffect* icons = Start(495, 100);
    ASSERT_TRUE(Run(icons));
    EXPECT_FLOAT_EQ(icons->position.y, -22.0f);
}

TEST_F(ThrowAndSpriteTest, StreaksAndNotesHeadForTheTarget)
{
    std::map<int, std::vector<int>> frames;
    for (int id : {388, 393, 329})
    {
        Reset();
        CVelEffect* effect = Start(id, 100);
        effect->SetTargetPos(Vec3f{140.0f, 0.0f, 70.0f});
        for (int f = 0; f < 15; ++f)
        {
            const size_t before = Prims(effect).size();
            ASSERT_TRUE(Run(effect));
            for (size_t i = before; i < Prims(effect).size(); ++i)
                if (Prims(effect)[i]->primId == 69)
                {
                    frames[id].push_back(f);
                    EXPECT_EQ(Prims(effect)[i]->segments[2].angleStep, 0);
                }
        }
    }
    EXPECT_EQ(frames[388], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(frames[393], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(frames[329], (std::vector<int>{0, 1}));
    // The notes: four per launch frame, none of them the launcher's last primitive.
    Reset();
    CVelEffect* notes = Start(969, 100);
    ASSERT_TRUE(Run(notes, 25));
    int count = 0;
    for (const CEffectPrim* prim : Prims(notes))
        if (prim->primId == 170)
        {
            ++count;
            EXPECT_NE(notes->m_curPrim, prim);
            for (const SPrimSegment& s : prim->segments)
                for (int n = 0; n < 10; ++n)
                {
                    EXPECT_GE(s.profile[n], 0.0f);
                    EXPECT_LT(s.profile[n], 360.0f);
                }
        }
    EXPECT_EQ(count, 12);
}

TEST_F(ThrowAndSpriteTest, AngelsLaunchTheirFiguresWingsAndCrossedRings)
{
    CVelEffect* effect = Start(338, 100);
    std::map<int, std::vector<int>> byFrame; // frame -> the figure (mode) of each sprite, or -75 for a ring
    for (int f = 0; f < 70; ++f)
    {
        const size_t before = Prims(effect).size();
        ASSERT_TRUE(Run(effect));
        for (size_t i = before; i < Prims(effect).size(); ++i)
        {
            const CEffectPrim* prim = Prims(effect)[i];
            byFrame[f].push_back(prim->primId == 85 ? prim->segments[0].pointDone[0] : -prim->primId);
        }
    }
    const std::map<int, std::vector<int>> expected = {
        {0, {0, 1, 2, 3}}, {3, {1}}, {6, {1}}, {9, {1}}, {12, {1}}, {15, {1}}, {18, {1}}, {65, {-75}}, {66, {-75}},
    };
    EXPECT_EQ(byFrame, expected);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    EXPECT_EQ(prims.back()->segments[1].angleStep, 135);
    EXPECT_EQ(prims[prims.size() - 2]->segments[1].angleStep, 90);
    // The wings relaunched on frame 9 carry the frame.
    EXPECT_EQ(prims[6]->segments[0].pointDone[1], 9);
}

TEST_F(ThrowAndSpriteTest, LeavesAndBlossomsFallEveryOtherFrameAndStartOver)
{
    for (const auto& [id, count] : std::vector<std::pair<int, size_t>>{{333, 100}, {163, 150}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 400);
        ASSERT_TRUE(Run(effect, 350));
        EXPECT_EQ(Prims(effect).size(), count);
        effect->m_frame = CVelEffect::kRestartFrame;
        ASSERT_TRUE(Run(effect, 4));
        EXPECT_EQ(Prims(effect).size(), count + 2);
        EXPECT_EQ(effect->m_duration, CVelEffect::kRestartDuration);
    }
}

TEST_F(ThrowAndSpriteTest, LayeredRingsKeepTheirFloorsDelaysAndFans)
{
    // Bubbles last at least 100 frames, both primitives with them.
    CVelEffect* bubbles = Start(830, 30);
    ASSERT_TRUE(Run(bubbles, 99));
    EXPECT_FALSE(Run(bubbles, 2));
    Reset();
    bubbles = Start(830, 30);
    ASSERT_TRUE(Run(bubbles));
    ASSERT_EQ(Prims(bubbles).size(), 2u);
    EXPECT_EQ(Prims(bubbles)[0]->duration, 100);
    EXPECT_EQ(Prims(bubbles)[1]->duration, 100);
    EXPECT_FLOAT_EQ(Prims(bubbles)[0]->height, 4.0f);
    EXPECT_EQ(Prims(bubbles)[0]->textureCount, 27);
    // The white layers come up one after another in a short effect, at once in a longer.
    for (const auto& [duration, staggered] : std::vector<std::pair<int, bool>>{{58, true}, {61, false}})
    {
        SCOPED_TRACE(duration);
        Reset();
        CVelEffect* layers = Start(805, duration);
        ASSERT_TRUE(Run(layers));
        const CEffectPrim* first = Prims(layers)[0];
        EXPECT_EQ(first->primId, 139);
        EXPECT_FLOAT_EQ(first->height, 4.0f);
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(first->segments[k].frameCounter, staggered ? -5 * k : 0);
            EXPECT_EQ(first->segments[k].alpha, staggered ? 0 : 25 + 135 - 45 * k);
        }
    }
    // Fans open toward the target, turned by 195.
    for (const auto& [target, step] : std::vector<std::pair<Vec3f, int>>{{Vec3f{140.0f, 0.0f, 70.0f}, 195}})
    {
        Reset();
        CVelEffect* fan = Start(832, 50);
        fan->SetTargetPos(target);
        ASSERT_TRUE(Run(fan));
        ASSERT_EQ(Prims(fan).size(), 1u);
        EXPECT_EQ(Prims(fan)[0]->segments[2].angleStep, step);
        EXPECT_EQ(Prims(fan)[0]->segments[2].frameCounter, -16);
        EXPECT_EQ(Prims(fan)[0]->textureCount, 13);
        EXPECT_EQ(TextureName(Prims(fan)[0], 12), "effect\\W_bubble26.tga");
    }
    Reset();
    CVelEffect* waves = Start(1678, 60);
    ASSERT_TRUE(Run(waves, 50));
    EXPECT_EQ(Prims(waves).size(), 6u);
    Reset();
    CVelEffect* music = Start(1286, 50);
    ASSERT_TRUE(Run(music));
    int notes = 0;
    for (const CEffectPrim* prim : Prims(music))
        notes += prim->primId == 173;
    EXPECT_EQ(notes, 4);
    EXPECT_EQ(music->m_duration, 120);
}

TEST_F(ThrowAndSpriteTest, MarksFiguresAndIconsTakeTheLookOfTheirKind)
{
    const auto launched = [](const CVelEffect* effect, int primId)
    {
        std::vector<const CEffectPrim*> out;
        for (const CEffectPrim* prim : effect->m_prims)
            if (prim->primId == primId)
                out.push_back(prim);
        return out;
    };
    // The stop sign stands a little higher and plays faster; the confinement holds its
    // last motion.
    struct Mark
    {
        int id;
        int interval;
        float alpha, lift;
        bool holds;
    };
    for (const Mark& c : {Mark{453, 4, 200.0f, 7.0f, false}, Mark{604, 12, 100.0f, 0.0f, true}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> marks = launched(effect, 51);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->frameInterval, c.interval);
        EXPECT_FLOAT_EQ(marks[0]->alpha, c.alpha);
        EXPECT_FLOAT_EQ(marks[0]->segments[0].corners[2].y, effect->position.y - c.lift);
        EXPECT_EQ((marks[0]->flags & 0x800) != 0, c.holds);
        EXPECT_NE(marks[0]->renderFlags & 0x200, 0);
    }
    // The valentine figures: the first three play every second frame, the others every fourth.
    for (const auto& [id, interval] : std::vector<std::pair<int, int>>{{363, 2}, {509, 2}, {519, 4}, {545, 4}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> figures = launched(effect, 5);
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0]->frameInterval, interval);
        EXPECT_EQ((figures[0]->renderFlags & 0x200) != 0, id == 545);
    }
    // Floating item icons: the cross and the spears start higher, the potions tint by kind.
    struct Icon
    {
        int id;
        float scale, highest, lowest;
        int style, tint, kind;
    };
    for (const Icon& c : {Icon{365, 12.0f, -115.0f, -115.0f, 7, -1, 0}, Icon{497, 8.0f, -80.0f, -80.0f, 9, 1, 1},
                          Icon{498, 8.0f, -80.0f, -80.0f, 9, 3, 2}, Icon{499, 8.0f, -80.0f, -80.0f, 9, 4, 3},
                          Icon{930, 14.0f, -170.0f, -115.0f, 7, -1, 4}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> icons = launched(effect, 87);
        ASSERT_FALSE(icons.empty());
        for (const CEffectPrim* icon : icons)
        {
            const SPrimSegment& s = icon->segments[0];
            EXPECT_FLOAT_EQ(s.scale, c.scale);
            EXPECT_GE(s.corners[2].y, c.highest);
            EXPECT_LE(s.corners[2].y, c.lowest);
            EXPECT_EQ(s.pointDone[2], c.style);
            if (c.tint >= 0)
                EXPECT_EQ(s.pointDone[3], c.tint);
            EXPECT_EQ(s.pointDone[4], c.kind);
        }
    }
    // Lens flecks: the late ones wait longer and live shorter.
    struct Fleck
    {
        int id;
        int earliest, latest, life, kind;
        float spin;
    };
    for (const Fleck& c : {Fleck{262, -34, -10, 24, 0, 3.0f}, Fleck{276, -29, -20, 16, 2, 2.0f}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> flecks = launched(effect, 44);
        ASSERT_FALSE(flecks.empty());
        for (const CEffectPrim* fleck : flecks)
            for (const SPrimSegment& s : fleck->segments)
            {
                EXPECT_GE(s.frameCounter, c.earliest);
                EXPECT_LE(s.frameCounter, c.latest);
                EXPECT_EQ(s.pointDone[1], c.life);
                EXPECT_EQ(s.pointDone[0], c.kind);
                EXPECT_FLOAT_EQ(s.profile[0], c.spin);
            }
    }
    // White ring layers high above the master, and the fighter's rings turning by a quarter.
    Reset();
    CVelEffect* layers = Start(884, 50);
    ASSERT_TRUE(Run(layers));
    const std::vector<const CEffectPrim*> white = launched(layers, 60);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_FLOAT_EQ(white[0]->height, 16.0f);
    const float distances[3] = {74.0f, 77.0f, 80.0f};
    const float scales[3] = {1.3f, 1.0f, 0.7f};
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_FLOAT_EQ(white[0]->segments[k].distance, distances[k]);
        EXPECT_FLOAT_EQ(white[0]->segments[k].scale, scales[k]);
        EXPECT_EQ(white[0]->segments[k].angle, 3080);
    }
    EXPECT_EQ(white[0]->segments[3].state, 0);
    Reset();
    CVelEffect* fighter = Start(2338, 50);
    ASSERT_TRUE(Run(fighter));
    const std::vector<const CEffectPrim*> rings = launched(fighter, 31);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->scaleSpeed, 99.0f);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(rings[0]->segments[k].angle, 5);
        EXPECT_EQ(rings[0]->segments[k].angleStep, 90 * k);
        EXPECT_FLOAT_EQ(rings[0]->segments[k].scale, static_cast<float>(k + 1));
    }
}

TEST_F(ThrowAndSpriteTest, TossesIconsAndColumnsKeepTheirOwnLook)
{
    const auto launched = [](const CVelEffect* effect, int primId)
    {
        std::vector<const CEffectPrim*> out;
        for (const CEffectPrim* prim : effect->m_prims)
            if (prim->primId == primId)
                out.push_back(prim);
        return out;
    };
    // The shield boomerang, the ivy tendrils and their tosses.
    struct Toss
    {
        int id, primId;
        int delay;
        float scale;
        int alpha, style;
    };
    for (const Toss& c : {Toss{249, 42, 0, 7.0f, 255, 0}, Toss{412, 97, -15, 2.0f, 5, 1}, Toss{265, 42, -15, 2.0f, 5, 1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> tosses = launched(effect, c.primId);
        ASSERT_EQ(tosses.size(), 1u);
        const SPrimSegment& s = tosses[0]->segments[0];
        EXPECT_EQ(s.frameCounter, c.delay);
        EXPECT_FLOAT_EQ(s.scale, c.scale);
        EXPECT_EQ(s.alpha, c.alpha);
        EXPECT_EQ(s.pointDone[2], c.style);
        EXPECT_FLOAT_EQ(s.profile[1], 2.0f);
    }
    // The boomerang storm: one every third frame to frame 12, each starting 37.5 behind.
    Reset();
    CVelEffect* storm = Start(520, 50);
    ASSERT_TRUE(Run(storm, 20));
    const std::vector<const CEffectPrim*> shields = launched(storm, 116);
    ASSERT_EQ(shields.size(), 5u);
    for (const CEffectPrim* shield : shields)
    {
        const SPrimSegment& s = shield->segments[0];
        EXPECT_FLOAT_EQ(s.profile[1], 2.5f);
        EXPECT_NEAR(std::hypot(s.corners[0].x - storm->position.x, s.corners[0].z - storm->position.z), 37.5f,
                    1e-3f);
    }
    // Icon sprays: the shield and sword spin slower than the coins.
    for (const auto& [id, spin, speed] : std::vector<std::tuple<int, float, float>>{{495, 1.0f, 5.0f}, {274, 1.5f, 3.5f}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> icons = launched(effect, 43);
        ASSERT_FALSE(icons.empty());
        EXPECT_FLOAT_EQ(icons[0]->segments[0].profile[0], spin);
        EXPECT_FLOAT_EQ(icons[0]->segments[0].profile[1], speed);
    }
    // The thunder sparks around the target.
    Reset();
    CVelEffect* thunder = Start(264, 50);
    ASSERT_TRUE(Run(thunder));
    const std::vector<const CEffectPrim*> sparks = launched(thunder, 45);
    ASSERT_EQ(sparks.size(), 5u);
    for (const SPrimSegment& s : sparks[0]->segments)
    {
        EXPECT_EQ(s.pointDone[2], 2);
        EXPECT_GE(s.frameCounter, -40);
        EXPECT_LE(s.frameCounter, -31);
    }
    // Streak bundles: each effect's trail length.
    for (const auto& [id, trail] : std::vector<std::pair<int, float>>{{388, 2.0f}, {393, 3.0f}, {329, 0.0f}})
    {
        SCOPED_TRACE(id);
        Reset();
        CVelEffect* effect = Start(id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> streaks = launched(effect, 69);
        ASSERT_EQ(streaks.size(), 1u);
        for (const SPrimSegment& s : streaks[0]->segments)
            EXPECT_FLOAT_EQ(s.profile[4], trail);
    }
    // Fire and bubble columns tilt their layers inward; the notes rise in a narrower arc.
    Reset();
    CVelEffect* column = Start(840, 50);
    ASSERT_TRUE(Run(column));
    const std::vector<const CEffectPrim*> fire = launched(column, 149);
    ASSERT_EQ(fire.size(), 1u);
    const int tilts[4] = {75, 63, 52, 40};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(fire[0]->segments[k].param, tilts[k]);
        EXPECT_EQ(fire[0]->segments[k].angle, 3);
    }
    Reset();
    CVelEffect* music = Start(1286, 150);
    ASSERT_TRUE(Run(music));
    const std::vector<const CEffectPrim*> notes = launched(music, 173);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0]->segments[2].angle2, 120);
    EXPECT_FLOAT_EQ(notes[3]->segments[2].scale, 8.0f);
    EXPECT_EQ(notes[0]->textureCount, 9);
    // The casting rings of 911: two ring walls with their sound.
    Reset();
    CVelEffect* casting = Start(911, 100);
    ASSERT_TRUE(Run(casting));
    const std::vector<const CEffectPrim*> walls = launched(casting, 30);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0]->segments[3].alpha, 45);
    EXPECT_EQ(walls[1]->segments[3].alpha, 25);
}

} // namespace
