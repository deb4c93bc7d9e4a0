// The player's skill bundle: the placeholder on a miss, the item-granted skill merge, the
// level changes of a raise in flight, and the skill scripts' names.
#include "foundation/lua/CLuaBridge.h"
#include "session/CPlayerSkillBundle.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "tests/session/RecordingSessionHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace
{

CSkillInfo Skill(int id, int level)
{
    CSkillInfo info;
    info.skillId = id;
    info.level = level;
    return info;
}

} // namespace

TEST(PlayerSkillBundle, AMissAnswersThePlaceholder)
{
    CPlayerSkillBundle bundle;
    for (const CSkillInfo& miss : {bundle.GetSkillInfo(5), bundle.GetAddedSkillInfo(5)})
    {
        EXPECT_EQ(miss.valid, 0);
        EXPECT_EQ(miss.skillId, 0);
        EXPECT_EQ(miss.level, 0);
        EXPECT_EQ(miss.idName, "Unknown-Skill");
    }
    EXPECT_EQ(bundle.AppendSkill(Skill(5, 3)), 1);
    EXPECT_EQ(bundle.GetSkillInfo(5).level, 3);
    EXPECT_EQ(bundle.GetSkillInfo(5).valid, 1);
}

TEST(PlayerSkillBundle, TheTreeIsSearchedTabByTabAndTheListsLoseOnlyTheFirstRecordOfAnId)
{
    CPlayerSkillBundle bundle;
    bundle.AddTreeSkill(2, Skill(7, 1));
    bundle.AddTreeSkill(0, Skill(8, 2));
    bundle.AddTreeSkill(0, Skill(7, 3));
    EXPECT_EQ(bundle.GetTreeSkillLevel(7), 3) << "tab 0 comes first";
    EXPECT_EQ(bundle.GetTreeSkillLevel(9), 0);
    std::vector<int> visited;
    bundle.ForEachTreeSkill([&](const CSkillInfo& info) {
        visited.push_back(info.skillId * 10 + info.level);
        return info.skillId != 7;
    });
    EXPECT_EQ(visited, (std::vector<int>{82, 73})) << "stops at the first false answer";
    bundle.ClearTree();
    EXPECT_EQ(bundle.FindTreeSkill(8), nullptr);

    for (const CSkillInfo& info : {Skill(5, 1), Skill(6, 1), Skill(5, 2)})
        bundle.AppendSkill(info);
    bundle.RemoveSkill(5);
    bundle.RemoveSkill(99);
    ASSERT_EQ(bundle.skillList.size(), 2u);
    EXPECT_EQ(bundle.GetSkillInfo(5).level, 2);

    // Use levels are kept for skill ids 1..6500 only.
    for (const int id : {0, 1, 6500, 6501, -1})
        bundle.SetUseSkillLevel(id, 4);
    EXPECT_EQ(std::count(bundle.useLevels.begin(), bundle.useLevels.end(), 4), 2);
    EXPECT_EQ(bundle.useLevels[1], 4);
    EXPECT_EQ(bundle.useLevels[6500], 4);
}

TEST(PlayerSkillBundle, ASecondGrantTakesTheNewLevelAndCostsButKeepsTypeRangeAndIdName)
{
    CPlayerSkillBundle bundle;
    CSkillInfo first = Skill(28, 1);
    first.type = 4;
    first.range = 9;
    first.idName = "AL_HEAL";
    first.spCost = 10;
    CSkillInfo second = Skill(28, 5);
    second.type = 1;
    second.range = 1;
    second.idName = "OTHER";
    second.spCost = 40;
    second.upgradable = 1;
    second.apCost = 7;
    EXPECT_TRUE(bundle.AddSkill(first));
    EXPECT_FALSE(bundle.AddSkill(second));
    ASSERT_EQ(bundle.addedSkills.size(), 1u);
    const CSkillInfo merged = bundle.GetAddedSkillInfo(28);
    EXPECT_EQ((std::array<int, 6>{merged.level, merged.spCost, merged.upgradable, merged.apCost, merged.type,
                                  merged.range}),
              (std::array<int, 6>{5, 40, 1, 7, 4, 9}));
    EXPECT_EQ(merged.idName, "AL_HEAL");
}

TEST(PlayerSkillBundle, ALevelChangeFollowsTheLevelsReceived)
{
    // The tree holds skill 7 at level 3; a raise to 5 is in flight: {3, 5}.
    struct Case
    {
        int received;
        bool kept;
        std::pair<int, int> change; // when kept
        int carried;                // the level the record passes on
    } cases[] = {
        {4, true, {4, 5}, 5}, // between: the new start, the record carries the aim
        {5, true, {3, 5}, 5}, // the aim itself: nothing changes
        {3, false, {}, 3},    // back at the start: retired
        {6, false, {}, 6},    // past the aim: retired
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.received);
        CPlayerSkillBundle bundle;
        bundle.AddTreeSkill(0, Skill(7, 3));
        bundle.RecordLevelChange(Skill(7, 5));
        ASSERT_EQ(bundle.GetLevelBeforeChange(7), (std::pair{true, 3}));
        CSkillInfo received = Skill(7, c.received);
        bundle.UpdateLevelChange(received);
        EXPECT_EQ(received.level, c.carried);
        ASSERT_EQ(bundle.levelChanges.count(7), c.kept ? 1u : 0u);
        if (c.kept)
        {
            EXPECT_EQ((std::pair{bundle.levelChanges[7].oldLevel, bundle.levelChanges[7].newLevel}), c.change);
        }
        EXPECT_TRUE(bundle.retiredChanges.empty());
    }

    // No change for a level 0, a skill outside the tree or a level not above the tree's.
    CPlayerSkillBundle bundle;
    bundle.AddTreeSkill(1, Skill(7, 3));
    for (const CSkillInfo& received : {Skill(7, 0), Skill(8, 4), Skill(7, 3), Skill(7, 2)})
        bundle.RecordLevelChange(received);
    EXPECT_TRUE(bundle.levelChanges.empty());
    bundle.RecordLevelChange(Skill(7, 4));
    bundle.ResetFirstLevelChange();
    EXPECT_EQ(bundle.GetLevelBeforeChange(7), (std::pair{true, 0}));
}

TEST(PlayerSkillBundle, TheSkillListWindowHearsOfEveryChangeOfTheExtraSkills)
{
    const std::string changed = "win 37 msg 161 0 0 0 0";
    RecordingSessionHost host;
    CSessionMgr session;
    session.SetHost(&host);
    CPlayerSkillBundle& bundle = session.m_playerSkills;
    bundle.AddTreeSkill(0, Skill(7, 3));

    // Without the window nothing is sent, but the skill is kept.
    session.UpdatePlayerSkill(Skill(40, 1));
    EXPECT_TRUE(host.Take().empty());
    host.openWindows.insert(37);

    // A learned skill outside the tree becomes an extra skill: the window hears once,
    // after the id went in (it reads the ids) and before the record did.
    std::vector<std::pair<size_t, size_t>> seen;
    const auto send = bundle.extraSkillsChanged;
    bundle.extraSkillsChanged = [&] {
        seen.emplace_back(bundle.extraSkillIds.size(), bundle.extraSkills.size());
        send();
    };
    session.UpdatePlayerSkill(Skill(41, 2));
    EXPECT_EQ(seen, (std::vector<std::pair<size_t, size_t>>{{2, 1}}));
    EXPECT_EQ(bundle.extraSkillIds, (std::vector<int>{40, 41}));
    std::vector<std::string> calls = host.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), changed), 1);

    // A tree skill or an extra skill again changes only the record.
    session.UpdatePlayerSkill(Skill(7, 4));
    session.UpdatePlayerSkill(Skill(41, 3));
    calls = host.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), changed), 0);
    ASSERT_NE(bundle.FindSkill(41), nullptr);
    EXPECT_EQ(bundle.FindSkill(41)->level, 3);

    // The removal packet of an extra skill: the window hears; an unknown id changes nothing.
    session.RemoveAddedSkill(40);
    calls = host.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), changed), 1);
    EXPECT_FALSE(bundle.RemoveExtraSkill(999));
    EXPECT_TRUE(host.Take().empty());
    EXPECT_EQ(bundle.extraSkillIds, (std::vector<int>{41}));
    EXPECT_EQ(bundle.NumberExtraSkills(), 1);
    EXPECT_EQ(bundle.FindSkill(41)->treePos, 0);
    session.SetHost(nullptr);
}

TEST(SkillInfoQueries, TwoSkillsAskForTheNamesTheyStandInForAndMissesHaveTheirWords)
{
    EXPECT_EQ(CSkillInfo::QuerySkillName(5028), "Unknown-Skill") << "no scripts";
    EXPECT_EQ(CSkillInfo::QuerySkillIdName(5028), "Zero Skill");
    EXPECT_FALSE(CSkillInfo::QueryIsLevelUseSkill(5028));

    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetSkillName(id) if id == 7 then return nil end return 'name ' .. id end\n"
                               "function GetSkillIdName(id) return 'ID_' .. id end\n"
                               "function IsLevelUseSkill(id) return id == 28 end\n"
                               "function GetLevelUseApAmount(id, level) return id + level end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    CLuaBridge* saved = g_sessionMgr.m_sessionLua;
    g_sessionMgr.m_sessionLua = &lua;
    EXPECT_EQ(CSkillInfo::QuerySkillName(5042), "name 5028");
    EXPECT_EQ(CSkillInfo::QuerySkillName(5043), "name 5036");
    EXPECT_EQ(CSkillInfo::QuerySkillName(5044), "name 5044");
    EXPECT_EQ(CSkillInfo::QuerySkillName(7), "Unknown-Skill") << "an answer that is no text";
    EXPECT_TRUE(CSkillInfo::QueryIsLevelUseSkill(28));
    EXPECT_FALSE(CSkillInfo::QueryIsLevelUseSkill(29));
    const CSkillInfo record = Skill(42, 1);
    EXPECT_EQ(record.GetSkillIdName(), "ID_42");
    EXPECT_EQ(record.GetLevelUseApAmount(3), 45);
    EXPECT_EQ(record.GetLevelUseSpAmount(3), 0) << "the script has no such function";
    g_sessionMgr.m_sessionLua = saved;
}
