#include "session/CPlayerSkillBundle.h"

CSkillInfo* CPlayerSkillBundle::FindLearned(int skillId)
{
    for (CSkillInfo& info : learned)
        if (info.id == skillId)
            return &info;
    return nullptr;
}

CSkillInfo* CPlayerSkillBundle::FindInTree(int skillId)
{
    for (auto& [tab, list] : treeByTab)
        for (CSkillInfo& info : list)
            if (info.id == skillId)
                return &info;
    return nullptr;
}

CSkillInfo* CPlayerSkillBundle::FindAdded(int skillId)
{
    for (CSkillInfo& info : added)
        if (info.id == skillId)
            return &info;
    return nullptr;
}

int CPlayerSkillBundle::GetUseLevel(int skillId) const
{
    if (skillId < 0 || static_cast<size_t>(skillId) >= useLevels.size())
        return 0;
    return useLevels[static_cast<size_t>(skillId)];
}

void CPlayerSkillBundle::SetUseLevel(int skillId, int level)
{
    if (skillId < 0 || static_cast<size_t>(skillId) >= useLevels.size())
        return;
    useLevels[static_cast<size_t>(skillId)] = level;
}
