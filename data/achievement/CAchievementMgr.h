#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One progress entry of an achievement.
struct ACHIEVE_RESOURCE
{
    std::string name;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

// One achievement as the data file describes it: its texts, points, rewards (-1: none),
// progress entries and how the window shows it.
struct ACHIEVE_INFO
{
    std::string title;
    std::string summary;
    std::string detail;
    int32_t points = 0;
    int32_t rewardItem = -1;
    int32_t rewardTitle = -1;
    int32_t rewardBuff = -1;
    std::vector<ACHIEVE_RESOURCE> resources;
    int32_t uiType = 0;
    std::string iconName;
};

// The fixed description of every achievement and the achievement window's tabs (key: tab
// x 10 + sub-tab). Read once with the session; the window, the achievement packets and
// the session's titles ask here.
class CAchievementMgr
{
public:
    static constexpr const char* kDataFile = "system\\Achievement_list.lub";
    static constexpr int kTabSize = 10;

    CAchievementMgr();
    virtual ~CAchievementMgr() = default;

    // Makes and loads the one instance into g_achievementMgr; false (and no instance)
    // when one exists already or the data does not load.
    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the data file; false after a box captioned with the class name.
    bool LoadAchievementList();

    bool GetAchieveInfo(int id, ACHIEVE_INFO& out) const;
    std::string GetAchieveSummary(int id) const;
    std::string GetAchieveIconName(int id) const;
    int GetAchievePoints(int id) const;
    int GetRewardTitle(int id) const;
    bool HasReward(int id) const;
    // The achievements of one sub-tab, or of the tab's ten sub-tabs with subTab -1; false
    // when an id stands in two of them. Ids without a record get an empty one.
    bool GetTabAchievements(std::map<int, ACHIEVE_INFO>& out, int tab, int subTab);
    int CountAchievements(int tab, int subTab) const;
    // The ids whose completion flag is 1 as isCompleted tells, over every record (tab 0)
    // or the tab's lists.
    int CountCompleted(int tab, int subTab, const std::function<bool(int id)>& isCompleted) const;
    bool FindAchievementTab(int id, int& tab, int& subTab) const;

private:
    template <class> friend struct ::TestAccess;

    std::vector<LuaDataScript::Function> ScriptFunctions();
    // The tab keys a query covers.
    std::vector<int> TabKeys(int tab, int subTab) const;

    bool m_ok = false;
    std::map<int32_t, ACHIEVE_INFO> m_achievements;
    std::map<int32_t, std::vector<int32_t>> m_tabs;
};

extern CAchievementMgr* g_achievementMgr;
