#include "effect/launcher/CLauncherCaseTable.h"
#include "effect/launcher/CVelEffect.h"
#include "platform/text/CodePage.h"
#include "tests/effect/launcher/CLauncherCaseTableAccess.h"
#include "tests/effect/launcher/LauncherTestRig.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <set>
#include <sstream>

namespace
{

// A clip of one layer whose pass takes `frames` frames.
fixtures::StrFile ClipOf(int frames)
{
    fixtures::StrFile file;
    file.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(frames - 1)})};
    return file;
}

class LauncherCaseTableTest : public ::testing::Test
{
protected:
    // Every sound, quake and routine call of an effect of the id, frame by frame, and
    // how it ended: "end f<frame>" when a step ended it, "alive" after `frames` steps.
    std::vector<std::string> Trace(int id, int frames, int clipFrames = 60)
    {
        // The clip under each name the id may choose.
        for (int i = 0; i < 16; ++i)
            if (const std::string name = CVelEffect::ChooseStrFile(id, false).name; !name.empty())
                rig.AddClip(name, ClipOf(clipFrames));
        rig.env.durations.emplace(id, 100000); // unless the test chose one
        rig.env.sounds.clear();
        rig.env.quakes.clear();
        rig.calls.clear();
        CVelEffect* effect = rig.Launch(id);
        EXPECT_NE(effect, nullptr);
        std::vector<std::string> out;
        for (int step = 0; step < frames; ++step)
        {
            const int frame = effect->m_frame;
            const bool kept = effect->OnProcess();
            for (const auto& s : rig.env.sounds)
            {
                std::ostringstream line;
                line << "f" << frame << " sound " << s.name << " " << s.x << " " << s.y << " " << s.z;
                out.push_back(line.str());
            }
            for (int k : rig.env.quakes)
                out.push_back("f" + std::to_string(frame) + " quake " + std::to_string(k));
            for (const std::string& call : rig.calls)
                out.push_back("f" + std::to_string(frame) + " call " +
                              call.substr(call.find(' ', call.find(' ') + 1) + 1));
            rig.env.sounds.clear();
            rig.env.quakes.clear();
            rig.calls.clear();
            if (!kept)
            {
                out.push_back("end f" + std::to_string(frame));
                return out;
            }
        }
        out.push_back("alive");
        return out;
    }

    LauncherTestRig rig;
};

struct RowCase
{
    int id;
    int frames;
    std::vector<std::string> trace;
};

TEST_F(LauncherCaseTableTest, EachRowGivesItsSoundsQuakesCallsAndEnd)
{
    // The master stands at (40, 0, 70) and the player at the origin.
    const RowCase cases[] = {
        {30, 70, {"f0 sound effect\\magician_thunderstorm.wav 40 0 70", "end f60"}},
        {87,
         80,
         {"f0 sound effect\\priest_lexdivina.wav 40 0 70", "f20 sound effect\\priest_lexdivina.wav 40 0 70",
          "f35 sound effect\\priest_lexdivina.wav 40 0 70", "f60 sound effect\\priest_lexdivina.wav 40 0 70",
          "end f60"}},
        {90,
         52,
         {"f0 sound effect\\wizard_meteo.wav 40 0 70", "f0 sound effect\\hunter_blastmine.wav 40 0 70",
          "f10 sound effect\\hunter_blastmine.wav 40 0 70", "f20 sound effect\\wizard_meteo.wav 40 0 70",
          "f50 sound effect\\wizard_meteo.wav 40 0 70", "f50 quake 0", "alive"}},
        {104,
         50,
         {"f0 sound effect\\black_maximize_power_circle.wav 40 0 70",
          "f40 sound effect\\black_maximize_power_sword.wav 40 0 70",
          "f47 sound effect\\black_maximize_power_sword.wav 40 0 70", "alive"}},
        {102, 40, {"f30 sound effect\\wizard_fire_pillar_b.wav 40 0 70", "f35 quake 0", "alive"}},
        {75, 2, {"f0 sound effect\\priest_gloria.wav 40 1 70", "alive"}},
        {183,
         12,
         {"f0 sound effect\\EF_hit2.wav 40 0 70", "f0 call ProcessEffect1(1)", "f3 quake 1", "f7 quake 1",
          "f9 quake 1", "alive"}},
        {204, 2, {"f0 sound _heal_effect.wav 40 -80 70", "alive"}},
        {245, 2, {"f0 sound effect\\cru_holy cross.wav 0 0 0", "alive"}},
        {255, 12, {"f10 sound _enemy_hit_wind1.wav 40 -150 70", "alive"}},
        {23, 70, {"end f60"}},
        {136, 70, {"alive"}}, // the animation's end is not used
        {12,
         2,
         {"f0 sound effect\\EF_BeginSpell.wav 40 0 70",
          "f0 call ProcessEffect12(45, \"effect\\ring_yellow.tga\", 1)",
          "f0 call ProcessEffect12(25, \"effect\\ring_yellow.tga\", 1)", "alive"}},
        {172, 2, {"f0 call ProcessEffect54(\"effect\\ring_black.tga\", 3)", "alive"}},
        {244,
         2,
         {"f0 sound effect\\sage_magic rod.wav 40 0 70", "f0 call ProcessSageMagicRod()",
          "f1 call ProcessSageMagicRod()", "alive"}},
        {0, 1, {"f0 call ProcessEffect0()", "alive"}},
        {15, 1, {"f0 call ProcessEffect15(0)", "alive"}},
        {451, 1, {"f0 call ProcessEffect15(1)", "alive"}},
        {475, 1, {"f0 call ProcessEffect334(1)", "alive"}},
        {484, 1, {"f0 call ProcessEffect334(10)", "alive"}},
        {10, 1, {"f0 call ProcessEffect10()", "alive"}},
        {105, 3, {"alive"}},
        {19, 3, {"end f0"}},
        {243, 3, {"end f0"}},
        // The low range runs its routines; the high range's empty and past-the-end ids do
        // nothing and go on.
        {300,
         2,
         {"f0 sound apocalips_attack.wav 40 0 70", "f0 call ProcessEffect300(30)", "f0 call ProcessEffect300(60)",
          "f1 call ProcessEffect300(30)", "f1 call ProcessEffect300(60)", "alive"}},
        {305, 70, {"f0 sound effect\\p_success.wav 40 0 70", "end f60"}},
        {357, 3, {"alive"}},
        {318, 1, {"f0 call ProcessEffect318(\"effect\\ring_red.tga\", 0)", "alive"}},
        {361, 1, {"f0 call ProcessSonicWave(0)", "alive"}},
        {374,
         1,
         {"f0 call ProcessEffect374(\"effect\\alpha_down.tga\", 0)",
          "f0 call ProcessEffect374(\"effect\\alpha_down.tga\", 1)", "alive"}},
        {226,
         1,
         {"f0 sound effect\\cru_grand cross.wav 40 0 70", "f0 call ProcessCruGrandCross(0, 0)",
          "f0 call ProcessEffect226(0)", "alive"}},
        {281, 1, {"f0 call ProcessMelodyA(\"\", 2)", "alive"}},
        {401, 21, {"f20 sound effect\\EF_NapalmBeat.wav 40 0 70", "f20 call ProcessEffect1(0)", "alive"}},
        // The high range's routine rows: shared cases, arguments as written.
        {919, 1, {"f0 call ProcessHBloodLust(63)", "alive"}},
        {1610, 1, {"f0 call ProcessHBloodLust(63)", "alive"}},
        {924, 1, {"f0 call ProcessEffect20(1)", "alive"}},
        {499,
         1,
         {"f0 call ProcessEffect365B(\"유저인터페이스\\item\\화이트슬림포션.bmp\", 3)",
          "f0 call ProcessEffect365(\"effect\\bbbb.bmp\", -16, 0)", "alive"}},
        {902, 1, {"f0 call ProcessEffect348(\"pe_fur1_01.bmp\", 1)", "alive"}},
        {702, 1, {"f0 call ProcessEffect348(\"effect\\glow12b .bmp\", 14)", "alive"}},
        {612, 1, {"f0 call ProcessHBloodLust(14)", "alive"}},
        {1556,
         2,
         {"f0 sound effect\\EF_BeginSpell.wav 40 -100 70",
          "f0 call ProcessEffect12(45, \"effect\\ring_blue.tga\", 20)",
          "f0 call ProcessEffect12(25, \"effect\\ring_blue.tga\", 21)", "alive"}},
        {605, 2, {"alive"}},
        // Without a render device the status icons come back null and end their effect.
        {2289, 1, {"f0 call ProcessIncAgility2288(0, \"effect\\status_effect\\C_rate_Down.bmp\")", "end f0"}},
        {2300,
         1,
         {"f0 call ProcessIncAgility2288(1, \"effect\\status_effect\\P_atk_S_matk_Up.bmp\")", "end f0"}},
        {511, 3, {"alive"}},
        {2374, 3, {"alive"}},
        {491, 70, {"alive"}},
        {569, 70, {"end f60"}},
        {565, 70, {"f0 sound effect\\h_moonlight_1.wav 40 0 70", "end f60"}},
        {608, 50, {"f45 sound _heal_effect.wav 40 0 70", "alive"}},
        {668, 3, {"f1 sound effect\\dragonfear.wav 40 0 70", "f1 quake 0", "alive"}},
        {669,
         2,
         {"f0 call ProcessEffect669(1, 255, 0, 0)", "f1 sound effect\\wideb.wav 40 0 70",
          "f1 call ProcessEffect669(1, 255, 0, 0)", "alive"}},
        {1042, 70, {"f0 sound effect\\all_full_throttle.wav 40 0 70", "end f60"}},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(Trace(c.id, c.frames), c.trace) << c.id;
}

// The calls of one frame of an effect, in order.
std::vector<std::string> CallsOn(const std::vector<std::string>& trace, int frame)
{
    const std::string prefix = "f" + std::to_string(frame) + " call ";
    std::vector<std::string> calls;
    for (const std::string& line : trace)
        if (line.rfind(prefix, 0) == 0)
            calls.push_back(line.substr(prefix.size()));
    return calls;
}

std::vector<std::string> Repeat(std::vector<std::string> group, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), group.begin(), group.end());
    return out;
}

TEST_F(LauncherCaseTableTest, RepeatedCallsRunInOrderAndGroupsRepeatWhole)
{
    struct Case
    {
        int id;
        int frame;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {349, 0, Repeat({"ProcessEffect349B(0, 0)"}, 40)},
        {351, 0, Repeat({"ProcessEffect349B(0, 1)"}, 20)},
        {353, 0, Repeat({"ProcessEffect349B(0, 0)"}, 40)},
        {355, 0, Repeat({"ProcessEffect349B(0, 1)"}, 20)},
        {1115, 1, Repeat({"ProcessStar(11)", "ProcessStar(12)", "ProcessStar(13)", "ProcessStar(14)"}, 40)},
        {836, 0, Repeat({"ProcessEffect836(10, \"effect\\throw.bmp\")", "ProcessEffect836(11, \"effect\\throw.bmp\")"}, 4)},
        {439, 2, Repeat({"ProcessEffect439(0)", "ProcessEffect439(1)"}, 4)},
        {230, 0, Repeat({"ProcessStar(1)"}, 60)},
        {798, 0, Repeat({"ProcessEffect227(2)"}, 16)},
        // The 20 ring calls of 343 come on frame 0 only, its sound with them.
        {343, 1, {}},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> trace = Trace(c.id, c.frame + 1);
        std::vector<std::string> calls = CallsOn(trace, c.frame);
        // The first call of 349 to 356 is the one of ProcessEffect349.
        if (c.id >= 349 && c.id <= 356)
            calls.erase(calls.begin());
        EXPECT_EQ(calls, c.calls) << c.id;
    }
    const std::vector<std::string> ring = CallsOn(Trace(343, 1), 0);
    ASSERT_EQ(ring.size(), 20u);
    EXPECT_EQ(ring[0], "ProcessEffect343(\"effect\\ring_red.tga\", 0.0, 9.99)");
    EXPECT_EQ(ring[19], "ProcessEffect343(\"effect\\ring_red.tga\", 3.78, 11.88)");
    // 820's seventh call passes 4.0.
    const std::vector<std::string> items = CallsOn(Trace(820, 1), 0);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_NE(items[6].find(", 4.0, 1)"), std::string::npos) << items[6];
    EXPECT_NE(items[5].find(", 5.0, 1)"), std::string::npos) << items[5];
}

TEST_F(LauncherCaseTableTest, SoundsComeFromWhereTheEffectStoodAndTheListenerHeightsFollowTheFrame)
{
    // 807 follows only on frame 0; its second sound comes from there, not from the master.
    rig.master->position = Vec3f{40.0f, 0.0f, 70.0f};
    rig.env.durations[807] = 100;
    CVelEffect* effect = rig.Launch(807);
    ASSERT_NE(effect, nullptr);
    for (int f = 0; f < 36; ++f)
    {
        if (f == 1)
            rig.master->position = Vec3f{90.0f, 0.0f, 10.0f};
        effect->OnProcess();
    }
    ASSERT_EQ(rig.env.sounds.size(), 2u);
    EXPECT_EQ(rig.env.sounds[1].name, "effect\\rog_intimidate.wav");
    EXPECT_FLOAT_EQ(rig.env.sounds[1].x, 40.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[1].z, 70.0f);
    // 553's five sounds at the listener, at heights 0, -15, -30, -45 and -50.
    std::vector<std::string> heights;
    for (const std::string& line : Trace(553, 70))
        if (line.find(" sound ") != std::string::npos)
            heights.push_back(line);
    // The sound manager is asked for the file by its code-page name.
    const std::string kick = platform::AcpLiteral("effect\\T_날라차기.wav");
    EXPECT_EQ(heights, (std::vector<std::string>{
                           "f5 sound " + kick + " 0 0 0", "f20 sound " + kick + " 0 -15 0",
                           "f35 sound " + kick + " 0 -30 0", "f50 sound " + kick + " 0 -45 0",
                           "f65 sound " + kick + " 0 -50 0"}));
}

TEST_F(LauncherCaseTableTest, FilesNamedInKoreanAreAskedForByTheirCodePageNames)
{
    // The blue potion: its animation and its drain sound, as the resource and sound
    // managers know them.
    rig.AddClip(platform::AcpLiteral("파란포션.str"), ClipOf(20));
    rig.env.durations[208] = 100;
    CVelEffect* effect = rig.Launch(208);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->m_strRes, nullptr);
    ASSERT_TRUE(effect->OnProcess());
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, platform::AcpLiteral("effect\\흡기.wav"));
    EXPECT_FLOAT_EQ(rig.env.sounds[0].y, -80.0f);
}

TEST_F(LauncherCaseTableTest, ArrowedRoutinesEndTheEffectAndTheOthersAreIgnored)
{
    // The glass walls are built: they answer false once the frame count reaches the
    // duration, here at once.
    rig.env.durations[315] = 0;
    rig.env.durations[754] = 0;
    for (int id : {315, 754, 2288})
        EXPECT_EQ(Trace(id, 3).back(), "end f0") << id;
    // Built routines end by their own rules: the fury aura on its frame 151, the coins on
    // their frame 100.
    EXPECT_EQ(Trace(756, 3).back(), "alive");
    EXPECT_EQ(Trace(10, 200).back(), "end f100");
    // 920 lives as long as its own animation.
    EXPECT_EQ(Trace(920, 3).back(), "alive");
    EXPECT_EQ(Trace(920, 400).back(), "end f60");
    for (int id : {304, 494, 1556, 518, 357})
        EXPECT_EQ(Trace(id, 3).back(), "alive") << id;
}

TEST_F(LauncherCaseTableTest, TheLevelCountsTheCallsOf621)
{
    for (int level : {0, 3})
    {
        rig.env.durations[621] = 10;
        CVelEffect* effect = rig.Launch(621);
        ASSERT_NE(effect, nullptr);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, level, 0, 0);
        rig.calls.clear();
        effect->OnProcess();
        std::vector<std::string> calls;
        for (const std::string& call : rig.calls)
            calls.push_back(call.substr(call.find(' ', call.find(' ') + 1) + 1));
        const std::vector<std::string> expected =
            level == 0 ? std::vector<std::string>{}
                       : std::vector<std::string>{"ProcessEffect621(\"effect\\270바람.tga\", 0)",
                                                  "ProcessEffect621(\"effect\\270바람.tga\", 1)",
                                                  "ProcessEffect621(\"effect\\270바람.tga\", 0)"};
        EXPECT_EQ(calls, expected) << level;
    }
}

TEST_F(LauncherCaseTableTest, AnimationEndsStopRewindOrRunOutAsTheRowSays)
{
    // 133 jumps to frame 9999 and ends by its duration in the frame its animation runs out.
    rig.env.durations[133] = 9999;
    EXPECT_EQ(Trace(133, 100), (std::vector<std::string>{"end f60"}));
    // 145 and 926 start their animation over and never end by it.
    EXPECT_EQ(Trace(145, 200), (std::vector<std::string>{"alive"}));
    EXPECT_EQ(Trace(926, 200), (std::vector<std::string>{"alive"}));
    // 130 sets 9999 frames and ends with its animation's passes.
    EXPECT_EQ(Trace(130, 100),
              (std::vector<std::string>{"f0 sound effect\\knight_twohandquicken.wav 40 0 70", "end f60"}));
    EXPECT_EQ(Trace(250, 100),
              (std::vector<std::string>{"f0 sound effect\\knight_twohandquicken.wav 40 0 70", "end f60"}));
}

TEST_F(LauncherCaseTableTest, TheSuicideAnimationAnchorsOnTheTargetAndLeavesTheMasterWhereItWas)
{
    rig.AddClip("suicide.str", ClipOf(3));
    rig.env.durations[185] = 100;
    CVelEffect* effect = rig.Launch(185, Vec3f{5.0f, 0.0f, 0.0f});
    ASSERT_NE(effect, nullptr);
    int kept = 0;
    while (effect->OnProcess())
        ++kept;
    EXPECT_EQ(kept, 3);
    EXPECT_FLOAT_EQ(rig.master->position.x, 40.0f);
    EXPECT_FLOAT_EQ(rig.master->position.z, 70.0f);
}

TEST_F(LauncherCaseTableTest, NoIdHasTwoRowsInATable)
{
    for (CLauncherCaseTable::Table table :
         {CLauncherCaseTable::kMain, CLauncherCaseTable::kLow, CLauncherCaseTable::kHigh})
    {
        std::set<int> seen;
        for (const CLauncherCaseTable::Row& row : TestAccess<CLauncherCaseTable>::Rows(table))
            for (int id : row.ids)
                EXPECT_TRUE(seen.insert(id).second) << "table " << table << " id " << id;
    }
    // The main table leaves the low range to its own table and has no case for 19 and 243.
    for (int id : {19, 243, 300, 373})
        EXPECT_EQ(CLauncherCaseTable::Find(CLauncherCaseTable::kMain, id), nullptr) << id;
}

// The master's look after each frame: its draw-style word and colour in hex, "-" for what
// the frame did not write, "?" for a colour drawn at random.
struct LookRow
{
    int id;
    std::vector<std::pair<int, std::string>> looks;
};

TEST_F(LauncherCaseTableTest, EveryLookRowWritesTheMasterOnItsFramesOnly)
{
    // Each row's look at the first and last frame of its span and one outside each end (at
    // the first frames where it has no span, and the ends of each stretch a condition picks).
    const LookRow rows[] = {
        {474, {{0, "2 -"}, {1, "2 -"}}},
        {382, {{0, "4 -"}, {1, "4 -"}}},
        {375, {{0, "8 -"}, {1, "8 -"}}},
        {419, {{0, "200 -"}, {1, "200 -"}}},
        {396, {{0, "9 ff59b6"}, {1, "9 ff59b6"}}},
        {376, {{9, "-"}, {10, "8 ff7832"}, {20, "8 ff7832"}, {21, "-"}}},
        {377, {{4, "-"}, {5, "1 -"}, {35, "1 -"}, {36, "-"}}},
        {378, {{54, "-"}, {55, "1 6464ff"}, {65, "1 6464ff"}, {66, "-"}}},
        {385, {{39, "-"}, {40, "1 c89632"}, {70, "1 c89632"}, {71, "-"}}},
        {389, {{4, "-"}, {5, "1 dcfadc"}, {25, "1 dcfadc"}, {26, "-"}}},
        {402, {{4, "-"}, {5, "1 fafac8"}, {65, "1 fafac8"}, {66, "-"}}},
        {399, {{19, "-"}, {20, "8 ffffc8"}, {50, "8 ffffc8"}, {51, "-"}}},
        {400, {{19, "-"}, {20, "8 ffffff"}, {50, "8 ffffff"}, {51, "-"}}},
        {409, {{0, "1 ff00ff"}, {10, "1 ff00ff"}, {11, "-"}}},
        {392, {{0, "8 646464"}, {2, "8 646464"}, {3, "8 fafafa"}, {29, "8 fafafa"}, {30, "-"}}},
        {380, {{29, "-"}, {30, "1 ?"}, {60, "1 ?"}, {61, "-"}}},
        {383, {{49, "-"}, {50, "8 9696fa"}, {80, "8 5a5afa"}, {81, "-"}}},
        {387, {{29, "-"}, {30, "1 -"}, {34, "1 -"}, {35, "-"}, {50, "1 -"}, {51, "-"}}},
        {303, {{19, "-"}, {20, "8 ffff96"}, {120, "8 ffff96"}, {121, "-"}}},
        {361, {{0, "1 ff00ff"}, {10, "1 ff00ff"}, {11, "-"}}},
        {366, {{19, "-"}, {20, "8 ffc8c8"}, {40, "8 ffc8c8"}, {41, "-"}}},
        {368, {{0, "1 ff6464"}, {1, "1 ff6464"}}},
        {369, {{0, "0 ffffa0"}, {1, "0 ffffa0"}}},
        {493, {{0, "1 ff00ff"}, {1, "0 ffffff"}, {80, "1 ff00ff"}, {81, "-"}, {82, "-"}}},
        {496, {{9, "-"}, {10, "1 fafafa"}, {11, "0 ffffff"}, {30, "1 fafafa"}, {31, "-"}}},
        {782, {{9, "-"}, {10, "1 fafa00"}, {11, "0 ffffff"}, {30, "1 fafa00"}, {31, "-"}}},
        {500, {{0, "9 0000ff"}, {1, "8 ffffff"}, {30, "9 0000ff"}, {31, "-"}}},
        {538, {{0, "9 00ff00"}, {1, "8 ffffff"}, {30, "9 00ff00"}, {31, "-"}}},
        {768, {{0, "9 ff00ff"}, {1, "8 ffffff"}, {30, "9 ff00ff"}, {31, "-"}}},
        {521, {{9, "-"}, {10, "9 ff0000"}, {11, "8 ffffff"}, {50, "9 ff0000"}, {51, "-"}}},
        {502, {{0, "9 fafa64"}, {1, "8 ffffff"}, {140, "9 fafa64"}, {141, "-"}}},
        {505, {{9, "-"}, {10, "1 fafa64"}, {11, "0 ffffff"}, {34, "1 fafa64"}, {35, "0 ffffff"}, {36, "-"}}},
        {599, {{4, "-"}, {5, "0 ffffff"}, {6, "1 fafa64"}, {25, "0 ffffff"}, {26, "-"}}},
        {777, {{0, "9 9b9bff"}, {1, "8 ffffff"}, {60, "9 9b9bff"}, {61, "-"}}},
        {779, {{0, "9 9b9bff"}, {1, "8 ffffff"}, {60, "9 9b9bff"}, {61, "-"}}},
        {1209, {{0, "9 9b9bff"}, {1, "8 323232"}, {60, "9 9b9bff"}, {61, "-"}}},
        {786, {{9, "-"}, {10, "1 fafafa"}, {11, "0 ffffff"}, {90, "1 fafafa"}, {91, "-"}}},
        {791, {{5, "-"}, {6, "9 0000ff"}, {7, "8 ffffff"}, {40, "9 0000ff"}, {41, "-"}}},
        {928, {{5, "-"}, {6, "9 0000ff"}, {7, "8 ffffff"}, {40, "9 0000ff"}, {41, "-"}}},
        {799, {{5, "-"}, {6, "1 0000ff"}, {7, "0 ffffff"}, {40, "1 0000ff"}, {41, "-"}}},
        {832, {{3, "-"}, {4, "9 0505ff"}, {5, "0 ffffff"}, {52, "9 0505ff"}, {53, "-"}}},
        {943, {{3, "-"}, {4, "9 37ff37"}, {5, "0 ffffff"}, {52, "9 37ff37"}, {53, "-"}}},
        {847, {{3, "-"}, {4, "1 ff59b6"}, {5, "0 ffffff"}, {90, "1 ff59b6"}, {91, "-"}}},
        {848, {{3, "-"}, {4, "1 b659ff"}, {5, "0 ffffff"}, {90, "1 b659ff"}, {91, "-"}}},
        {864, {{3, "-"}, {4, "1 b659ff"}, {5, "0 ffffff"}, {90, "1 b659ff"}, {91, "-"}}},
        {720, {{0, "1 cdcd00"}, {10, "1 cdcd00"}, {11, "-"}}},
        {733, {{0, "1 9b9bff"}, {10, "1 9b9bff"}, {11, "-"}}},
        {1082, {{0, "1 00ff00"}, {10, "1 00ff00"}, {11, "-"}}},
        {750, {{9, "-"}, {10, "1 9b9bff"}, {11, "0 9b9bff"}, {40, "1 9b9bff"}, {41, "-"}}},
        {886, {{0, "1009 0000ff"}, {30, "1009 0000ff"}, {31, "1000 -"}}},
        {936, {{0, "1009 ff0000"}, {30, "1009 ff0000"}, {31, "1000 -"}}},
        {937, {{0, "1009 ffff00"}, {30, "1009 ffff00"}, {31, "1000 -"}}},
        {938, {{0, "1009 502800"}, {30, "1009 502800"}, {31, "1000 -"}}},
        {2373, {{0, "1009 ff0000"}, {30, "1009 ff0000"}, {31, "1000 -"}}},
        {1545, {{0, "1009 0000ff"}, {30, "1009 0000ff"}, {31, "1000 -"}}},
        {934, {{9, "-"}, {10, "-"}, {12, "9 -"}, {33, "9 -"}, {34, "-"}, {35, "-"}}},
        {1207, {{49, "-"}, {50, "8 9696fa"}, {80, "8 5a5afa"}, {81, "-"}}},
        {1208, {{49, "-"}, {50, "8 9696fa"}, {80, "8 5a5afa"}, {81, "-"}}},
        {1065, {{0, "1 ffffff"}, {1, "1 ffffff"}}},
        {1131, {{0, "1 ffffff"}, {1, "1 ffffff"}}},
        {963, {{0, "0 696969"}, {1, "0 696969"}}},
        {1037, {{0, "0 fbc804"}, {1, "0 fbc804"}}},
        {1148, {{0, "0 dc9600"}, {1, "0 dc9600"}}},
        {512, {{19, "-"}, {20, "8 ffff96"}, {100, "8 ffff96"}, {101, "-"}}},
        {835, {{19, "-"}, {20, "8 ffff96"}, {100, "8 ffff96"}, {101, "-"}}},
        {907, {{0, "2 -"}, {1, "2 -"}, {2, "-"}, {3, "-"}}},
        {823, {{0, "100000 -"}, {1, "100000 -"}}},
        {805, {{0, "1 ?"}, {1, "1 ?"}, {2, "0 ?"}, {5, "1 ?"}}},
        {602, {{20, "-"}, {21, "2000 ffffff"}, {22, "2000 fa3232"}}},
    };
    constexpr int kUnwrittenRed = 1, kUnwrittenGreen = 2, kUnwrittenBlue = 3;
    constexpr uint32_t kUnwritten = kUnwrittenRed << 16 | kUnwrittenGreen << 8 | kUnwrittenBlue;
    for (const LookRow& row : rows)
    {
        for (int i = 0; i < 16; ++i)
            if (const std::string name = CVelEffect::ChooseStrFile(row.id, false).name; !name.empty())
                rig.AddClip(name, ClipOf(300));
        rig.env.durations.emplace(row.id, 100000);
        CVelEffect* effect = rig.Launch(row.id);
        ASSERT_NE(effect, nullptr) << row.id;
        size_t next = 0;
        for (int frame = 0; next < row.looks.size(); ++frame)
        {
            // Drawn since the last frame (so its style word starts clear), in a colour no
            // row writes.
            rig.master->drawnSinceTick = 1;
            rig.master->SetArgb(-1, kUnwrittenRed, kUnwrittenGreen, kUnwrittenBlue);
            ASSERT_TRUE(effect->OnProcess()) << row.id << " ended on frame " << frame;
            if (frame != row.looks[next].first)
                continue;
            const std::string& want = row.looks[next++].second;
            const uint32_t style = rig.master->drawStyle, rgb = rig.master->GetArgb() & 0xFFFFFFu;
            std::ostringstream got;
            if (style == 0 && rgb == kUnwritten)
                got << "-";
            else if (want.size() > 2 && want.compare(want.size() - 2, 2, " ?") == 0)
                got << std::hex << style << " ?";
            else if (rgb == kUnwritten)
                got << std::hex << style << " -";
            else
                got << std::hex << style << " " << std::setw(6) << std::setfill('0') << rgb;
            EXPECT_EQ(got.str(), want) << row.id << " frame " << frame;
        }
    }
}

} // namespace
