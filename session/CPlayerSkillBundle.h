#pragma once

#include "session/CSkillInfo.h"

#include <functional>
#include <list>
#include <map>
#include <utility>
#include <vector>

// The player's skills: the learned list, the skill tree view by tab, the skills added for
// the view, the pending level changes and the chosen use level of every skill id.
class CPlayerSkillBundle
{
public:
    static constexpr int kMaxSkillId = 6500;

    CPlayerSkillBundle() : useLevels(kMaxSkillId + 1, 0) {}

    CSkillInfo* FindLearned(int skillId);
    CSkillInfo* FindInTree(int skillId);
    // Appends a copy to the tree list of the tab, which is made when missing.
    void AddTreeSkill(int tabKey, const CSkillInfo& record) { treeByTab[tabKey].push_back(record); }
    CSkillInfo* FindAdded(int skillId);
    // Learned skills the tree does not hold (`added`, with their ids in `addedIds`): the
    // skill list window shows them on its last tab, and is told of every change through
    // extraSkillsChanged (the id goes in before the window hears, the record after).
    void AddExtraSkill(const CSkillInfo& record);
    // False when no such record is held; the window hears only when the id was listed.
    bool RemoveExtraSkill(int skillId);
    void ClearExtraSkills();
    // Numbers the extra skills' tree slots 0, 1, 2 ... in list order; their count.
    int NumberExtraSkills();
    // The chosen use level of a skill id (0 outside 0..6500); the setter ignores ids
    // outside the vector.
    int GetUseLevel(int skillId) const;
    void SetUseLevel(int skillId, int level);

    // The record of a skill id on the learned list; the placeholder (id 0, level 0, id
    // name "Unknown-Skill", not valid) when the list holds none.
    CSkillInfo GetSkillInfo(int skillId) const;
    static CSkillInfo Placeholder();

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

    std::list<CSkillInfo> learned;
    std::map<int, std::list<CSkillInfo>> treeByTab;
    std::list<CSkillInfo> added;
    std::vector<int> addedIds;
    std::map<int, lcEXCInfo> levelChanges;
    std::vector<int> pendingChanges;
    std::list<CSkillInfo> addedSkills;
    std::vector<int> useLevels;
    std::function<void()> extraSkillsChanged;
};
