#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using SprayScatterTest = RoutineTest;

TEST_F(SprayScatterTest, ShardsTakeTheirSizeTurnAndColourCodeFromTheParameters)
{
    struct Case
    {
        float size, turn, code;
        float keptSize;
        int16_t param, angle2;
        uint8_t mode11, mode12, mode13;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 804020.0f, 10.0f, 10, 0, 80, 40, 20},
        {25.7f, 450.0f, 1500000.0f, 25.7f, 25, 90, 50, 0, 0},
        // A code below 0 counts as 0 rather than wrapping around.
        {12.0f, -30.0f, -5.0f, 12.0f, 12, -30, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        Reset();
        CVelEffect* effect = Start(846, 100);
        effect->m_params[0] = c.size;
        effect->m_params[1] = c.turn;
        effect->m_params[2] = c.code;
        for (int call = 0; call < 40; ++call)
            effect->ProcessEffect846(0, 0);
        // Later frames launch nothing.
        effect->m_frame = 1;
        effect->ProcessEffect846(0, 0);
        EXPECT_FLOAT_EQ(effect->m_params[0], c.keptSize);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 40u);
        int water = 0;
        for (const CEffectPrim* prim : prims)
        {
            EXPECT_EQ(prim->primId, 150);
            const bool wet = TextureName(prim) == "effect\\waterp1.tga";
            water += wet;
            const float s = static_cast<float>(c.param) / 10.0f;
            for (const SPrimSegment& seg : prim->segments)
            {
                EXPECT_EQ(seg.param, c.param);
                EXPECT_EQ(seg.angle2, c.angle2);
                EXPECT_EQ(seg.pointDone[10], c.mode11);
                EXPECT_EQ(seg.pointDone[11], c.mode12);
                EXPECT_EQ(seg.pointDone[12], c.mode13);
                EXPECT_FLOAT_EQ(seg.scale, s * (wet ? 7.0f : 4.5f));
                // Every corner within the box scaled by s (turned on the ground).
                for (const Vec3f& corner : seg.corners)
                {
                    EXPECT_LE(std::hypot(corner.x, corner.z), s * std::hypot(22.0f, 5.0f) + 1e-3f);
                    EXPECT_GE(corner.y, 0.0f);
                    EXPECT_LE(corner.y, 29.0f * s + 1e-3f);
                }
            }
        }
        // About one in ten is water.
        EXPECT_GT(water, 0);
        EXPECT_LT(water, 15);
    }
}

TEST_F(SprayScatterTest, ATurnOfNinetyDegreesLaysTheBoxAcrossTheGround)
{
    // The same draws with and without the turn: x and z change places.
    std::vector<Vec3f> straight, turned;
    for (float turn : {0.0f, 90.0f})
    {
        Reset();
        platform::Random::Seed(7);
        CVelEffect* effect = Start(846, 100);
        effect->m_params[0] = 10.0f;
        effect->m_params[1] = turn;
        effect->ProcessEffect846(0, 0);
        const CEffectPrim* prim = Prims(effect).at(0);
        (turn == 0.0f ? straight : turned).push_back(prim->segments[1].corners[0]);
    }
    EXPECT_NEAR(turned[0].x, -straight[0].z, 1e-4f);
    EXPECT_NEAR(turned[0].z, straight[0].x, 1e-4f);
    EXPECT_FLOAT_EQ(turned[0].y, straight[0].y);
}

TEST_F(SprayScatterTest, DustSetsOutTowardTheTargetOnTheFirstTwoFramesWithTwoHits)
{
    for (int id : {892, 1030})
    {
        SCOPED_TRACE(id);
        Reset();
        rig.env.sounds.clear();
        rig.env.durations[id] = 30;
        CVelEffect* effect = rig.Launch(id, Vec3f{0.0f, 0.0f, 0.0f});
        ASSERT_NE(effect, nullptr);
        effect->m_targetPos = Vec3f{140.0f, 0.0f, 70.0f}; // straight along +x from the master
        ASSERT_TRUE(Run(effect, 25));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 2u);
        for (const CEffectPrim* prim : prims)
        {
            EXPECT_EQ(prim->primId, 69);
            EXPECT_FLOAT_EQ(prim->bindOffset.x, 140.0f);
            for (const SPrimSegment& s : prim->segments)
            {
                EXPECT_GE(s.frameCounter, -19);
                EXPECT_LE(s.frameCounter, 0);
                EXPECT_FLOAT_EQ(s.corners[1].x, s.corners[0].x);
                // Set back behind the master, away from the target.
                const float back = id == 1030 ? 100.0f : 14.85f;
                const float half = id == 1030 ? 15.0f : 3.0f;
                EXPECT_LE(s.corners[0].x, 40.0f + half + 1e-3f);
                EXPECT_GE(s.corners[0].x, 40.0f - half - back - 1e-3f);
                EXPECT_FLOAT_EQ(s.profile[4], id == 1030 ? 5.0f : 4.0f);
            }
        }
        std::vector<std::string> sounds;
        for (const auto& s : rig.env.sounds)
            sounds.push_back(s.name);
        EXPECT_EQ(sounds, (std::vector<std::string>{"effect\\EF_hit2.wav", "effect\\EF_hit4.wav"}));
    }
}

TEST_F(SprayScatterTest, HealingAndSnowLaunchOnTheirFramesWithTheirLiveSegments)
{
    struct Case
    {
        int id;
        int duration;
        int launches;
        int liveSegments;
        std::string firstTexture;
        uint8_t mode3;
        int sounds;
        std::string sound; // the first sound's code-page name and height
        float soundY;
    };
    const Case cases[] = {
        {331, 100, 6, 4, "effect\\pok1.tga", 11, 1, "_heal_effect.wav", -40.0f},
        {332, 100, 6, 4, "effect\\pok1.tga", 1, 1, platform::AcpLiteral("effect\\흡기.wav"), -80.0f},
        {785, 100, 6, 2, platform::AcpLiteral("유저인터페이스\\item\\스패너.bmp"), 11, 0, "", 0.0f},
        {793, 100, 6, 4, "effect\\pok1.tga", 18, 0, "", 0.0f},
        {726, 50, 7, 4, "effect\\E9_snow03.tga", 1, -1, "", 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, c.duration);
        for (int f = 0; f < c.duration - 1; ++f)
            ASSERT_TRUE(Run(effect));
        std::vector<const CEffectPrim*> prims;
        for (const CEffectPrim* prim : Prims(effect))
            if (prim->primId == 59)
                prims.push_back(prim);
        ASSERT_EQ(static_cast<int>(prims.size()), c.launches);
        for (const CEffectPrim* prim : prims)
        {
            EXPECT_EQ(TextureName(prim), c.firstTexture);
            int live = 0;
            for (const SPrimSegment& s : prim->segments)
                live += s.state == 1;
            EXPECT_EQ(live, c.liveSegments);
            EXPECT_EQ(prim->segments[0].pointDone[2], c.mode3);
            EXPECT_LE(prim->segments[0].corners[0].y, -6.0f);
        }
        if (c.sounds >= 0)
        {
            EXPECT_EQ(static_cast<int>(rig.env.sounds.size()), c.sounds);
        }
        if (!c.sound.empty() && !rig.env.sounds.empty())
        {
            EXPECT_EQ(rig.env.sounds[0].name, c.sound);
            EXPECT_FLOAT_EQ(rig.env.sounds[0].y, c.soundY);
        }
    }
}

} // namespace
