#include "effect/launcher/routines/CLauncherRoutines.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Args = CLauncherRoutines::Args;

struct ParseCase
{
    const char* call;
    bool valid;
    const char* name;
    std::vector<std::string> values; // texts quoted, numbers as written by %g
};

std::vector<std::string> Show(const Args& args)
{
    std::vector<std::string> out;
    for (const Args::Value& v : args.values)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g", v.number);
        out.push_back(v.isText ? "\"" + v.text + "\"" : std::string(text));
    }
    return out;
}

TEST(LauncherRoutineCall, SplitsNameAndArgumentsAndRefusesMalformedCalls)
{
    const ParseCase cases[] = {
        {"ProcessEffect367()", true, "ProcessEffect367", {}},
        {"ProcessEffect12(45, \"effect\\ring_yellow.tga\", 1)",
         true,
         "ProcessEffect12",
         {"45", "\"effect\\ring_yellow.tga\"", "1"}},
        {"LaunchColumn(1.0, -50)", true, "LaunchColumn", {"1", "-50"}},
        {"ProcessEffect239(\"a, b\", 0, 0, 0)", true, "ProcessEffect239", {"\"a, b\"", "0", "0", "0"}},
        {"ProcessEffect12(45", false, "", {}},
        {"(1)", false, "", {}},
        {"ProcessEffect12(45,)", false, "", {}},
        {"ProcessEffect12(\"open)", false, "", {}},
        {"ProcessEffect12(x)", false, "", {}},
        {"ProcessEffect12(1 2)", false, "", {}},
    };
    for (const ParseCase& c : cases)
    {
        std::string name;
        Args args;
        EXPECT_EQ(CLauncherRoutines::ParseCall(c.call, name, args), c.valid) << c.call;
        if (!c.valid)
            continue;
        EXPECT_EQ(name, c.name) << c.call;
        EXPECT_EQ(Show(args), c.values) << c.call;
    }
    // Missing or mistyped arguments read as 0 or the empty text; out-of-range numbers as 0.
    std::string name;
    Args args;
    ASSERT_TRUE(CLauncherRoutines::ParseCall("F(\"t\", 1e12, 7.9)", name, args));
    EXPECT_EQ(args.Int(0), 0);
    EXPECT_STREQ(args.Text(1), "");
    EXPECT_EQ(args.Int(1), 0);
    EXPECT_EQ(args.Int(2), 7);
    EXPECT_EQ(args.Int(5), 0);
    EXPECT_STREQ(args.Text(0), "t");
}

using RoutineFrameTest = RoutineTest;

TEST(LauncherRoutineFrame, RingColourModesFollowTheirCodes)
{
    const int cases[][2] = {{1, 8},   {2, 5},   {3, 10},  {4, 11},  {5, 4},   {6, 12},  {15, 7},
                            {20, 24}, {21, 25}, {22, 26}, {23, 27}, {31, 31}, {42, 42}, {48, 48},
                            {50, 50}, {0, 5},   {7, 5},   {41, 5},  {51, 5},  {-3, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CVelEffect::RingColourMode(c[0]), c[1]) << c[0];
}

struct RingCase
{
    int duration;
    int wantDuration;
    int16_t alphas[2][4];
    int32_t delays[4];
};

TEST_F(RoutineFrameTest, RingLauncherRaisesShortEffectsAndStaggersItsWalls)
{
    const RingCase cases[] = {
        // A short effect: 56 frames, walls coming up one after another from alpha 0.
        {30, 56, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {0, -5, -10, -15}},
        {60, 60, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {0, -5, -10, -15}},
        // A long one: staggered opacities at once.
        {61, 61, {{180, 135, 90, 45}, {160, 115, 70, 25}}, {0, 0, 0, 0}},
        {100, 100, {{180, 135, 90, 45}, {160, 115, 70, 25}}, {0, 0, 0, 0}},
    };
    for (const RingCase& c : cases)
    {
        SCOPED_TRACE(c.duration);
        rig.env.sounds.clear();
        CVelEffect* effect = Start(12, c.duration);
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(effect->m_duration, c.wantDuration);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 2u);
        for (int p = 0; p < 2; ++p)
        {
            const CEffectPrim* prim = prims[static_cast<size_t>(p)];
            EXPECT_EQ(prim->primId, 30);
            EXPECT_EQ(prim->renderFlags, 5);
            EXPECT_EQ(prim->duration, c.wantDuration);
            EXPECT_FLOAT_EQ(prim->height, 8.0f); // code 1
            EXPECT_EQ(TextureName(prim), "effect\\ring_yellow.tga");
            static constexpr int16_t kStart[4] = {180, 270, 0, 90};
            for (int k = 0; k < 4; ++k)
            {
                const SPrimSegment& s = prim->segments[k];
                EXPECT_EQ(s.state, 1);
                EXPECT_EQ(s.alpha, c.alphas[p][k]) << p << " " << k;
                EXPECT_EQ(s.frameCounter, c.delays[k]) << k;
                EXPECT_EQ(s.angle2, 360);
                EXPECT_EQ(s.angleStep, kStart[k]);
                EXPECT_FLOAT_EQ(s.distance, static_cast<float>(20 - k));
                EXPECT_FLOAT_EQ(s.scale, 4.1f);
                EXPECT_EQ(s.param, 80);
                EXPECT_EQ(s.angle, 1);
            }
        }
        // The casting sound, from the master 40 and 70 away from the player at the origin.
        ASSERT_EQ(rig.env.sounds.size(), 1u);
        EXPECT_EQ(rig.env.sounds[0].name, "effect\\EF_BeginSpell.wav");
        EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 40.0f);
        EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 70.0f);
        // Later frames launch nothing more.
        ASSERT_TRUE(Run(effect, 5));
        EXPECT_EQ(Prims(effect).size(), 2u);
        Reset();
    }
}

TEST_F(RoutineFrameTest, RingWallHeightsAndModesOfTheCodes)
{
    struct Case
    {
        int id;
        float mode;
        int height;
        int code;
        const char* sound; // null: silent
        float soundY;
    };
    const Case cases[] = {
        {367, 26.0f, 15, 22, nullptr, 0.0f},
        {441, 4.0f, 20, 5, "effect\\EF_BeginSpell.wav", -100.0f},
        {342, 10.0f, 20, 3, "effect\\EF_BeginSpell.wav", 0.0f},
        {564, 10.0f, 20, 3, "effect\\EF_BeginSpell.wav", 0.0f},
        {454, 12.0f, 20, 6, "effect\\EF_BeginSpell.wav", 0.0f},
        {826, 12.0f, 20, 6, nullptr, 0.0f},
        {1556, 24.0f, 20, 20, "effect\\EF_BeginSpell.wav", -100.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 2u);
        EXPECT_FLOAT_EQ(prims[0]->height, c.mode);
        EXPECT_EQ(prims[0]->segments[0].angle, c.code);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(prims[0]->segments[k].distance, static_cast<float>(c.height - k));
        if (c.sound)
        {
            ASSERT_EQ(rig.env.sounds.size(), 1u);
            EXPECT_EQ(rig.env.sounds[0].name, c.sound);
            EXPECT_FLOAT_EQ(rig.env.sounds[0].y, c.soundY);
        }
        else
        {
            EXPECT_TRUE(rig.env.sounds.empty());
        }
        Reset();
    }
}

TEST_F(RoutineFrameTest, PillarLauncherBuildsItsColumnAndTiltedRings)
{
    struct Case
    {
        int id;
        int primId;
        float mode;
        const char* texture;
    };
    const Case cases[] = {
        {54, 23, 2.0f, "effect\\ring_blue.tga"},
        {56, 25, 0.0f, "effect\\Magic_Green.tga"},
        {172, 23, 3.0f, "effect\\ring_black.tga"},
        {1664, 25, 0.0f, "effect\\ring_yellow.tga"},
    };
    struct Segment
    {
        int16_t angle2;
        float distance;
        int16_t angleStep, alpha;
        float scale;
        int16_t param;
    };
    const Segment want[4] = {{315, 25.0f, 0, 180, 4.5f, 70},
                             {315, 22.0f, 90, 180, 5.0f, 57},
                             {315, 19.0f, 180, 180, 5.5f, 45},
                             {360, 250.0f, 0, 70, 4.0f, 89}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 20);
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(effect->m_duration, 70);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0]->primId, c.primId);
        EXPECT_FLOAT_EQ(prims[0]->height, c.mode);
        EXPECT_EQ(prims[0]->duration, 70);
        EXPECT_EQ(TextureName(prims[0]), c.texture);
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = prims[0]->segments[k];
            EXPECT_EQ(s.state, 1);
            EXPECT_EQ(s.angle2, want[k].angle2);
            EXPECT_FLOAT_EQ(s.distance, want[k].distance);
            EXPECT_EQ(s.angleStep, want[k].angleStep);
            EXPECT_EQ(s.alpha, want[k].alpha);
            EXPECT_FLOAT_EQ(s.scale, want[k].scale);
            EXPECT_EQ(s.param, want[k].param);
            EXPECT_EQ(s.angle, 0);
        }
        ASSERT_TRUE(Run(effect, 3));
        EXPECT_EQ(Prims(effect).size(), 1u);
        Reset();
    }
    // The launcher itself has no frame test: two calls, two pillars.
    CVelEffect* effect = Start(54, 100);
    effect->ProcessEffect54("effect\\ring_blue.tga", 2);
    effect->ProcessEffect54("effect\\ring_blue.tga", 33);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[1]->primId, 25);
    EXPECT_EQ(effect->m_curPrim, prims[1]);
}

TEST_F(RoutineFrameTest, TheRestartFrameStartsTheEffectOverForGood)
{
    CVelEffect* effect = Start(12, 100);
    effect->m_frame = CVelEffect::kRestartFrame - 1;
    EXPECT_FALSE(effect->TakeRestart());
    EXPECT_EQ(effect->m_duration, 100);
    effect->m_frame = CVelEffect::kRestartFrame;
    EXPECT_TRUE(effect->TakeRestart());
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_duration, CVelEffect::kRestartDuration);
}

TEST_F(RoutineFrameTest, AStandardLaunchLeavesUnlistedTexturesNullAndWithoutAWorldLaunchesNothing)
{
    CVelEffect* effect = Start(12, 100);
    CEffectPrim* prim = effect->LaunchPrim(36, 3, {"a.tga", nullptr});
    ASSERT_NE(prim, nullptr);
    EXPECT_EQ(prim->textureCount, 3);
    EXPECT_EQ(TextureName(prim, 0), "a.tga");
    EXPECT_EQ(prim->TextureAt(1), nullptr);
    EXPECT_EQ(prim->TextureAt(2), nullptr);
    EXPECT_EQ(prim->duration, 100);
    rig.env.hasWorld = false;
    EXPECT_EQ(effect->LaunchPrim(36, 1, {"a.tga"}), nullptr);
    EXPECT_EQ(effect->m_curPrim, nullptr);
    // The ring launcher stops at a launch that yields nothing.
    effect->m_frame = 0;
    effect->ProcessEffect12(45, "effect\\ring_yellow.tga", 1);
    EXPECT_EQ(effect->m_curPrim, nullptr);
    rig.env.hasWorld = true;
}

// What the case rows pass to the ring and pillar launchers on frame 0, id by id.
TEST_F(RoutineFrameTest, CaseRowsCallTheLaunchersWithTheirArguments)
{
    struct Case
    {
        int id;
        std::vector<std::string> calls;
    };
    auto twice = [](const char* texture, int code)
    {
        const std::string args = std::string(", \"") + texture + "\", " + std::to_string(code) + ")";
        return std::vector<std::string>{"ProcessEffect12(45" + args, "ProcessEffect12(25" + args};
    };
    auto pillar = [](const char* texture, int code)
    {
        return std::vector<std::string>{"ProcessEffect54(\"" + std::string(texture) + "\", " +
                                        std::to_string(code) + ")"};
    };
    const Case cases[] = {
        {12, twice("effect\\ring_yellow.tga", 1)},
        {58, twice("effect\\ring_white.tga", 0)},
        {1418, {"ProcessEffect12(45, \"effect\\new_comet\\new_comet_cast_ring\\ring_rainbow.tga\", 20)"}},
        {1556,
         {"ProcessEffect12(45, \"effect\\ring_blue.tga\", 20)",
          "ProcessEffect12(25, \"effect\\ring_blue.tga\", 21)"}},
        {1560, twice("effect\\ring_white.tga", 22)},
        {1565, twice("effect\\ring_yellow.tga", 23)},
        {1677, twice("effect\\ring_white.tga", 31)},
        {1872, twice("effect\\ring_white.tga", 42)},
        {1876, twice("effect\\ring_white.tga", 43)},
        {1963, twice("effect\\ring_white.tga", 45)},
        {1986, twice("effect\\ring_white.tga", 46)},
        {1998, twice("effect\\ring_white.tga", 47)},
        {2240, twice("effect\\ring_white.tga", 48)},
        {2249, twice("effect\\ring_white.tga", 49)},
        {2255, twice("effect\\ring_white.tga", 50)},
        {1923, twice("effect\\ring_red.tga", 44)},
        {1932, {"ProcessEffect12(90, \"effect\\new_pramen\\ring_blue.tga\", 5)"}},
        {1902, twice("effect\\new_abr_mother\\abr_mother.tga", 0)},
        {1910, twice("effect\\new_abr_infinity\\ring_infinty.tga", 0)},
        {1918, twice("effect\\new_d_cannon\\ABR_DUAL_CANNON.tga", 0)},
        {1938, twice("effect\\new_battle_w\\ABR_BATTLE_WARIOR.tga", 0)},
        {1959, twice("effect\\pneumaticusprocella\\pneumaticusprocella_cast\\ring_yellow.tga", 0)},
        {2367, twice("effect\\ring_yellow.tga", 0)},
        {54, pillar("effect\\ring_blue.tga", 2)},
        {55, pillar("effect\\ring_yellow.tga", 1)},
        {56, pillar("effect\\Magic_Green.tga", 33)},
        {57, pillar("effect\\ring_yellow.tga", 0)},
        {59, pillar("effect\\Magic_Violet.tga", 33)},
        {172, pillar("effect\\ring_black.tga", 3)},
        {173, pillar("effect\\ring_red.tga", 3)},
        {174, pillar("effect\\ring_blue.tga", 3)},
        {175, pillar("effect\\ring_yellow.tga", 3)},
        {176, pillar("effect\\ring_jadu.tga", 3)},
        {177, pillar("effect\\ring_brown.tga", 3)},
        {178, pillar("effect\\ring_white.tga", 3)},
        {179, pillar("effect\\ring_purple.tga", 3)},
        {1449, pillar("effect\\new_jackfrost\\ring_ice.tga", 2)},
        {1664, pillar("effect\\ring_yellow.tga", 33)},
        {1709, pillar("effect\\new_earthdrive\\ring_brown.tga", 33)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.calls.clear();
        CVelEffect* effect = Start(c.id, 100);
        Run(effect);
        std::vector<std::string> launcherCalls;
        for (const std::string& call : rig.calls)
        {
            const std::string text = call.substr(call.find(' ', call.find(' ') + 1) + 1);
            if (text.rfind("ProcessEffect12(", 0) == 0 || text.rfind("ProcessEffect54(", 0) == 0)
                launcherCalls.push_back(text);
        }
        EXPECT_EQ(launcherCalls, c.calls);
        Reset();
    }
}

} // namespace
