#include "effect/launcher/CLauncherCaseTable.h"
#include "effect/launcher/CVelEffect.h"
#include "tests/effect/launcher/LauncherTestRig.h"

#include <gtest/gtest.h>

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
        {183, 12, {"f0 call ProcessEffect1(1)", "f3 quake 1", "f7 quake 1", "f9 quake 1", "alive"}},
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
        {244, 2, {"f0 call ProcessSageMagicRod()", "f1 call ProcessSageMagicRod()", "alive"}},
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
        {300, 1, {"f0 call ProcessEffect300()", "alive"}},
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
        for (const CLauncherCaseTable::Row& row : CLauncherCaseTable::Rows(table))
            for (int id : row.ids)
                EXPECT_TRUE(seen.insert(id).second) << "table " << table << " id " << id;
    }
    // The main table leaves the low range to its own table and has no case for 19 and 243.
    for (int id : {19, 243, 300, 373})
        EXPECT_EQ(CLauncherCaseTable::Find(CLauncherCaseTable::kMain, id), nullptr) << id;
}

} // namespace
