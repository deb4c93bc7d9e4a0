#pragma once

#include "session/CSkillInfo.h"

#include <functional>
#include <list>
#include <map>
#include <utility>
#include <vector>

// The player's skills, six collections side by side: every record the server reported
// (`skillList`), the skill tree of the job by tab as the data script builds it, the learned
// skills the tree does not hold (shown on the skill list window's last tab), the skills an
// item grants for one use, the levels of raises in flight and the chosen use level of
// every skill id.
class CPlayerSkillBundle
{
public:
    static constexpr int kMaxSkillId = 6500;

    CPlayerSkillBundle() : useLevels(kMaxSkillId + 1, 0) {}
    CPlayerSkillBundle(const CPlayerSkillBundle&) = default;
    CPlayerSkillBundle& operator=(const CPlayerSkillBundle&) = default;
    virtual ~CPlayerSkillBundle() = default;

    // The skill list. A copy of the first record of the id; the placeholder (not valid,
    // skill 0, "Unknown-Skill") when the list holds none.
    CSkillInfo GetSkillInfo(int skillId) const;
    CSkillInfo* FindListedSkill(int skillId);
    // Appends a copy; the new count.
    int AppendSkill(const CSkillInfo& record);
    // Removes the first record of the id, if any.
    void RemoveSkill(int skillId);

    // The skill tree. A copy goes to the end of the tab's list, which is made when missing.
    void AddTreeSkill(int tab, const CSkillInfo& record) { treeTabs[tab].push_back(record); }
    void ClearTree() { treeTabs.clear(); }
    // The first record of the id, the tabs searched in ascending order.
    CSkillInfo* FindTreeSkill(int skillId);
    const CSkillInfo* FindTreeSkill(int skillId) const;
    // The tab's list; one shared empty list for a tab the tree does not hold.
    const std::list<CSkillInfo>& GetTabSkills(int tab) const;
    int GetTabSkillCount(int tab) const;
    // The tree record's level, 0 when the tree does not hold the id.
    int GetTreeSkillLevel(int skillId) const;
    // Whether the tree record's level is above its base level (raises not yet confirmed).
    bool IsAboveBaseLevel(int skillId) const;
    // Visits the tree records in search order until the visitor answers false.
    void ForEachTreeSkill(const std::function<bool(const CSkillInfo&)>& visit) const;

    // The extra skills (with their ids in `extraSkillIds`). The skill list window is told
    // of every change through extraSkillsChanged: the id goes in before the window hears,
    // the record after.
    void AddExtraSkill(const CSkillInfo& record);
    void ClearExtraSkills();
    // False when no such record is held; the window hears only when the id was listed.
    bool RemoveExtraSkill(int skillId);
    CSkillInfo* FindSkill(int skillId);
    // Numbers the extra skills' cells 0, 1, 2 ... in list order; their count.
    int NumberExtraSkills();

    // Skills an item grants for a single use. A second grant of the same id takes its
    // level, id, SP cost, upgradable flag and AP cost into the first and answers false;
    // type, range and id name stay those of the first grant.
    bool AddSkill(const CSkillInfo& record);
    // The granted record of the id, or the placeholder.
    CSkillInfo GetAddedSkillInfo(int skillId) const;

    // The levels of a skill being raised: the level before and the level aimed at.
    struct lcEXCInfo
    {
        virtual ~lcEXCInfo() = default;
        int oldLevel = 0;
        int newLevel = 0;
    };
    // A received level above the tree's level of the skill records the change.
    void RecordLevelChange(const CSkillInfo& received);
    // {found, level before} of a recorded change.
    std::pair<bool, int> GetLevelBeforeChange(int skillId) const;
    // A received level back at the start or past the aim retires the change; one between
    // them becomes the new start and the record carries the level aimed at.
    void UpdateLevelChange(CSkillInfo& received);
    void ClearLevelChanges();
    // The change of the smallest skill id starts again from 0.
    void ResetFirstLevelChange();

    // The level the player chose to use a skill at, for ids 1..6500; others are ignored.
    void SetUseSkillLevel(int skillId, int level);

    std::list<CSkillInfo> skillList;
    std::map<int, std::list<CSkillInfo>> treeTabs;
    std::list<CSkillInfo> extraSkills;
    std::vector<int> extraSkillIds;
    std::map<int, lcEXCInfo> levelChanges;
    std::vector<int> retiredChanges;
    std::vector<int> useLevels;
    std::list<CSkillInfo> addedSkills;
    std::function<void()> extraSkillsChanged;
};
