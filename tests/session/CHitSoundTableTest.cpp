#include "session/CHitSoundTable.h"

#include "foundation/lua/CLuaBridge.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace
{

const char* const kHitSoundScripts = R"lua(
function ReqWeaponHitWaveName(t)
  if t == 0 then return "_hit_fist_riding.wav" end
  if t == 2 then return "_hit_sword.wav" end
  if t == 3 then return "" end
  return nil
end
function ReqshadowFactor(job)
  if job == 1002 then return 1.5 end
  if job == 1003 then return -0.5 end
  if job == 32002 then return 0 end
  return -1
end
function GetRealWeaponId(w) if w == 1101 then return 2 end return w end
function ReqWeaponNameByClassNum(c) if c == 2 then return "_sword" end return nil end
function GetNpcLocationRadius(job) if job == 1500 then return 3 end if job == 1501 then return 2000000000 end return 0 end
)lua";

class HitSounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lua.Open();
        ASSERT_TRUE(lua.RunBuffer(kHitSoundScripts, static_cast<int>(std::strlen(kHitSoundScripts))));
        table.BuildBodySoundTable();
        table.LoadWeaponHitWaveNames(&lua);
    }
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    CHitSoundTable table;
};

// Draws many times and answers the set of results.
template <class F> std::set<std::string> HitSoundDraws(F&& draw)
{
    std::srand(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
    {
        const char* name = draw();
        seen.insert(name ? name : "<null>");
    }
    return seen;
}

} // namespace

TEST_F(HitSounds, BodySoundTableHoldsTheArmourOfEveryListedJob)
{
    const auto& names = table.BodySoundNames();
    ASSERT_EQ(names.size(), 28053u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "player_metal.wav"), 33);
    EXPECT_EQ(std::count(names.begin(), names.end(), "player_wooden_male.wav"), 51);
    EXPECT_EQ(names[52], "player_metal.wav");   // job 4002
    EXPECT_EQ(names[50], "player_clothes.wav"); // job 4000

    const struct
    {
        int job;
        const char* sound;
    } cases[] = {
        {1, "player_metal.wav"},
        {3, "player_wooden_male.wav"},
        {0, "player_clothes.wav"},
        {4002, "player_metal.wav"},
        {4000, "player_clothes.wav"},
        {4316, "player_metal.wav"},
        {4306, "player_wooden_male.wav"},
        {4225, "player_wooden_male.wav"},
        {32002, "player_clothes.wav"},
        // Ids past the table sound like cloth instead of reading beyond it.
        {32003, "player_clothes.wav"},
        {40000, "player_clothes.wav"},
        {INT_MAX, "player_clothes.wav"},
        {-7, "player_clothes.wav"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(table.GetBodySoundName(c.job), c.sound) << c.job;
}

TEST(HitSoundJobs, PlayerJobsForHitSoundsFollowTheirRanges)
{
    const struct
    {
        int job;
        bool body;
    } cases[] = {{0, true},      {30, true},     {31, false},   {999, false},    {1000, true},
                 {1001, false},  {3951, false},  {3998, false}, {3999, true},    {20020, true},
                 {20021, false}, {31999, false}, {32000, true}, {INT_MAX, true}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CHitSoundTable::IsBodySoundJob(c.job), c.body) << c.job;
}

TEST_F(HitSounds, WeaponSoundsComeFromTheDataWithTheMaceAsDefault)
{
    const auto& names = table.WeaponHitWaveNames();
    ASSERT_EQ(names.size(), 105u);
    EXPECT_EQ(names[0], "_hit_fist_riding.wav");
    EXPECT_EQ(names[2], "_hit_sword.wav");
    EXPECT_EQ(names[3], "_hit_mace.wav"); // an empty answer keeps the default
    EXPECT_EQ(names[104], "_hit_mace.wav");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HitSounds, WeaponHitChoosesByWeaponTypeAndMount)
{
    EXPECT_STREQ(table.GetWeaponHitWaveName(2, 0), "_hit_sword.wav");
    EXPECT_EQ(table.GetWeaponHitWaveName(105, 0), nullptr);
    EXPECT_EQ(table.GetWeaponHitWaveName(-2, 0), nullptr);
    EXPECT_EQ(table.GetWeaponHitWaveName(INT_MIN, 0), nullptr);
    // Bare hands on the two mounts with their own sound play entry 0, never a fist.
    EXPECT_EQ(HitSoundDraws([&] { return table.GetWeaponHitWaveName(0, 4046); }),
              std::set<std::string>{"_hit_fist_riding.wav"});
    EXPECT_EQ(HitSoundDraws([&] { return table.GetWeaponHitWaveName(0, 4225); }),
              std::set<std::string>{"_hit_fist_riding.wav"});
    EXPECT_EQ(
        HitSoundDraws([&] { return table.GetWeaponHitWaveName(0, 4008); }),
        (std::set<std::string>{"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"}));
    EXPECT_EQ(HitSoundDraws([&] { return table.GetWeaponHitWaveName(-1, 4046); }),
              (std::set<std::string>{"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                     "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"}));
}

TEST(HitSoundElements, ElementsChooseTheirOwnSounds)
{
    EXPECT_EQ(HitSoundDraws([] { return CHitSoundTable::GetElementHitWaveName(3); }),
              (std::set<std::string>{"_enemy_hit_fire1.wav", "_enemy_hit_fire2.wav"}));
    EXPECT_EQ(HitSoundDraws([] { return CHitSoundTable::GetElementHitWaveName(4); }),
              (std::set<std::string>{"_enemy_hit_wind1.wav", "_enemy_hit_wind2.wav"}));
    EXPECT_EQ(HitSoundDraws([] { return CHitSoundTable::GetElementHitWaveName(0); }),
              (std::set<std::string>{"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                     "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"}));
}

TEST_F(HitSounds, ShadowFactorsKeepOnlyValuesThatAreNotNegative)
{
    table.LoadShadowFactors(&lua);
    const auto& factors = table.ShadowFactors();
    EXPECT_EQ(factors.size(), 2u);
    EXPECT_FLOAT_EQ(factors.at(1002), 1.5f);
    EXPECT_FLOAT_EQ(factors.at(32002), 0.0f);
    EXPECT_EQ(factors.count(1003), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HitSounds, NpcRadiusPrefersTheDataThenTheShadowFactor)
{
    table.LoadShadowFactors(&lua);
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(&lua, 1500), 7.0f);
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(&lua, 1501), 4000000001.0f);
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(&lua, 1002), 1.5f);
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(&lua, 1003), 1.0f); // -0.5 was not stored
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(nullptr, 1002), 1.5f);
}

TEST_F(HitSounds, WeaponIdAndNameQueriesFallBackQuietly)
{
    EXPECT_EQ(CHitSoundTable::GetRealWeaponId(&lua, 1101), 2);
    EXPECT_EQ(CHitSoundTable::GetRealWeaponId(&lua, 7), 7);
    EXPECT_EQ(CHitSoundTable::GetWeaponNameByClass(&lua, 2), "_sword");
    EXPECT_EQ(CHitSoundTable::GetWeaponNameByClass(&lua, 5), "");

    CLuaBridge empty;
    empty.Open();
    EXPECT_EQ(CHitSoundTable::GetRealWeaponId(&empty, 1101), 1101);
    EXPECT_EQ(CHitSoundTable::GetRealWeaponId(nullptr, -1), -1);
    EXPECT_EQ(CHitSoundTable::GetWeaponNameByClass(&empty, 2), "");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(HitSoundDefaults, DataWithoutTheFunctionsKeepsTheDefaultsWithoutBoxes)
{
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    lua.Open();
    CHitSoundTable table;
    table.LoadWeaponHitWaveNames(&lua);
    table.LoadShadowFactors(&lua);
    EXPECT_EQ(
        std::count(table.WeaponHitWaveNames().begin(), table.WeaponHitWaveNames().end(), "_hit_mace.wav"),
        105);
    EXPECT_TRUE(table.ShadowFactors().empty());
    EXPECT_FLOAT_EQ(table.GetNpcLocationRadius(&lua, 1002), 1.0f);
    EXPECT_TRUE(boxes.Boxes().empty());
}
