#pragma once

#include "session/CSkillInfo.h"

#include <list>
#include <map>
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
    // The chosen use level of a skill id (0 outside 0..6500); the setter ignores ids
    // outside the vector.
    int GetUseLevel(int skillId) const;
    void SetUseLevel(int skillId, int level);

    std::list<CSkillInfo> learned;
    std::map<int, std::list<CSkillInfo>> treeByTab;
    std::list<CSkillInfo> added;
    std::vector<int> addedIds;
    std::map<int, int> levelChanges;
    std::vector<int> pendingChanges;
    std::vector<int> useLevels;
};
