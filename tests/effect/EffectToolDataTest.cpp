#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectToolData.h"
#include "tests/effect/EffectTestEnvironment.h"

#include <gtest/gtest.h>

namespace
{

TEST(EffectToolData, MapNamesDropTheCharactersBeforeTheAtSignAndTheExtension)
{
    const char* at = "\x40";
    const struct
    {
        std::string world;
        std::string map;
    } cases[] = {
        {"abc.rsw", "abc"},
        {std::string("1") + at + "abc.rsw", std::string("1") + at + "abc"},
        {std::string("0001") + at + "abc.rsw", std::string("1") + at + "abc"},
        {std::string("abcdef") + at + "x.rsw", std::string("abf") + at + "x"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetEffectToolMapName(c.world), c.map) << c.world;
    EXPECT_EQ(MakeEffectToolName("abc", "effect_version"), "_abc_effect_version");
    EXPECT_EQ(MakeEffectToolName(std::string("1") + at + "abc", "emitterInfo"), "_1abc_emitterInfo");
    EXPECT_EQ(MakeEffectToolEffectName("abc"), "_abc_Effect");
    EXPECT_EQ(MakeEffectToolEmitterName("abc"), "_abc_emitterInfo");
}

TEST(EffectToolData, OnlyPlainMapNamesMayNameAScript)
{
    for (const char* good : {"abc", "a-b_c", "1\x40" "abc", "MAP01"})
        EXPECT_TRUE(IsSafeEffectToolMapName(good)) << good;
    for (const char* bad : {"", "..\\..\\x", "a/b", "a\\b", "a b", "a;b", "\xb0\xa1"})
        EXPECT_FALSE(IsSafeEffectToolMapName(bad)) << bad;
    EXPECT_FALSE(IsSafeEffectToolMapName(std::string(kEffectToolMaxNameBytes + 1, 'a')));
    EXPECT_TRUE(IsSafeEffectToolMapName(std::string(kEffectToolMaxNameBytes, 'a')));
}

class EffectToolDataLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The effect-tool functions record their calls; the map's data is there when the
        // version global exists.
        env.RunLua("calls = {}\n"
                   "function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(n) return 0 end\n"
                   "function IsExistValue(n) table.insert(calls, 'exist ' .. n) return _G[n] ~= nil end\n"
                   "function GetValue(n) table.insert(calls, 'value ' .. n) return _G[n] end\n"
                   "local function reader(name) return function(t) table.insert(calls, name .. ' ' .. t) end end\n"
                   "ReadEmitterInfoz_ver_1_0 = reader('v1emitter')\n"
                   "ReadEffectInfoz = reader('v1effect')\n"
                   "for _, n in ipairs({'ReadEmitterInfoz', 'ReadMagicFloorInfoz', 'ReadEvilsPawInfoz',\n"
                   "  'ReadAnimatedEmitterInfoz', 'ReadEZ2STRInfoz', 'ReadWindEffectInfoz'}) do _G[n] = reader(n) end\n");
        ASSERT_TRUE(CEffectMgr::CreateInstance());
    }
    void TearDown() override { CEffectMgr::DestroyInstance(); }

    std::vector<std::string> Calls()
    {
        std::vector<std::string> out;
        env.RunLua("n_calls = #calls");
        const int n = env.lua.GetGlobalNumber("n_calls");
        for (int i = 1; i <= n; ++i)
            out.push_back(env.lua.GetTableString("calls", i));
        env.RunLua("calls = {}");
        return out;
    }
    void LaunchEmitter()
    {
        SEffectLaunchInfo info;
        info.effectId = 974;
        ASSERT_NE(g_effectMgr->LaunchEffect(info), nullptr);
    }

    FakeEffectEnvironment env;
};

TEST_F(EffectToolDataLoadTest, AMapWithoutTrackedEffectsReadsNothing)
{
    env.RunLua("_abc_effect_version = 2");
    env.worldName = "abc.rsw";
    g_effectMgr->LoadEffectToolData();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EffectToolDataLoadTest, TheVersionPicksTheReaders)
{
    LaunchEmitter();
    env.worldName = "abc.rsw";
    env.RunLua("_abc_effect_version = 2");
    g_effectMgr->LoadEffectToolData();
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "exist _abc_effect_version", "value _abc_effect_version",
                           "ReadEmitterInfoz _abc_emitterInfo", "ReadMagicFloorInfoz _abc_magicfloorInfo",
                           "ReadEvilsPawInfoz _abc_evilsPawInfo", "ReadAnimatedEmitterInfoz _abc_animatedEmitterInfo",
                           "ReadEZ2STRInfoz _abc_ez2strInfo", "ReadWindEffectInfoz _abc_windEffectInfo"}));
    // Only an emitter table: version 0, the version-1 readers.
    env.worldName = "old.rsw";
    env.RunLua("_old_emitterInfo = {}");
    g_effectMgr->LoadEffectToolData();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exist _old_effect_version", "exist _old_emitterInfo",
                                                 "value _old_effect_version", "v1emitter _old_emitterInfo",
                                                 "v1effect _old_Effect"}));
    // No data and no file: nothing more is asked.
    env.worldName = "gone.rsw";
    g_effectMgr->LoadEffectToolData();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exist _gone_effect_version", "exist _gone_emitterInfo"}));
    // Version 3: nothing is read.
    env.worldName = "new.rsw";
    env.RunLua("_new_effect_version = 3");
    g_effectMgr->LoadEffectToolData();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exist _new_effect_version", "value _new_effect_version"}));
}

TEST_F(EffectToolDataLoadTest, AServerMapNameThatIsNoPlainNameLoadsNothing)
{
    LaunchEmitter();
    env.worldName = "..\\..\\evil.rsw";
    g_effectMgr->LoadEffectToolData();
    EXPECT_TRUE(Calls().empty());
}

} // namespace
