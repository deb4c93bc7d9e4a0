#include "session/CPlayerSkillBundle.h"

#include <algorithm>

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

void CPlayerSkillBundle::AddExtraSkill(const CSkillInfo& record)
{
    addedIds.push_back(record.id);
    if (extraSkillsChanged)
        extraSkillsChanged();
    added.push_back(record);
}

bool CPlayerSkillBundle::RemoveExtraSkill(int skillId)
{
    const auto record = std::find_if(added.begin(), added.end(), [&](const CSkillInfo& info) { return info.id == skillId; });
    if (record == added.end())
        return false;
    added.erase(record);
    const auto id = std::find(addedIds.begin(), addedIds.end(), skillId);
    if (id != addedIds.end())
    {
        addedIds.erase(id);
        if (extraSkillsChanged)
            extraSkillsChanged();
    }
    return true;
}

void CPlayerSkillBundle::ClearExtraSkills()
{
    added.clear();
    addedIds.clear();
}

int CPlayerSkillBundle::NumberExtraSkills()
{
    int slot = 0;
    for (CSkillInfo& info : added)
        info.treeSlot = slot++;
    return slot;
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

CSkillInfo CPlayerSkillBundle::Placeholder()
{
    CSkillInfo placeholder;
    placeholder.id = 0;
    placeholder.valid = false;
    placeholder.idName = "Unknown-Skill";
    return placeholder;
}

CSkillInfo CPlayerSkillBundle::GetSkillInfo(int skillId) const
{
    for (const CSkillInfo& info : learned)
        if (info.id == skillId)
            return info;
    return Placeholder();
}

bool CPlayerSkillBundle::AddSkill(const CSkillInfo& record)
{
    for (CSkillInfo& info : addedSkills)
        if (info.id == record.id)
        {
            info.level = record.level;
            info.id = record.id;
            info.spCost = record.spCost;
            info.upgradable = record.upgradable;
            info.apCost = record.apCost;
            return false;
        }
    addedSkills.push_back(record);
    return true;
}

CSkillInfo CPlayerSkillBundle::GetAddedSkillInfo(int skillId) const
{
    for (const CSkillInfo& info : addedSkills)
        if (info.id == skillId)
            return info;
    return Placeholder();
}

void CPlayerSkillBundle::RecordLevelChange(const CSkillInfo& received)
{
    if (received.level == 0)
        return;
    const CSkillInfo* tree = FindInTree(received.id);
    if (!tree || tree->level >= received.level)
        return;
    lcEXCInfo& change = levelChanges[received.id];
    change.oldLevel = tree->level;
    change.newLevel = received.level;
}

std::pair<bool, int> CPlayerSkillBundle::GetLevelBeforeChange(int skillId) const
{
    const auto it = levelChanges.find(skillId);
    return it == levelChanges.end() ? std::pair{false, 0} : std::pair{true, it->second.oldLevel};
}

void CPlayerSkillBundle::UpdateLevelChange(CSkillInfo& received)
{
    const auto it = levelChanges.find(received.id);
    if (it != levelChanges.end())
    {
        lcEXCInfo& change = it->second;
        const int level = received.level;
        if (level == change.oldLevel || level > change.newLevel)
            pendingChanges.push_back(received.id);
        else if (change.oldLevel < level && level < change.newLevel)
        {
            change.oldLevel = level;
            received.level = change.newLevel;
        }
    }
    for (const int id : pendingChanges)
        levelChanges.erase(id);
    pendingChanges.clear();
}

void CPlayerSkillBundle::ClearLevelChanges()
{
    levelChanges.clear();
    pendingChanges.clear();
}

void CPlayerSkillBundle::ResetFirstLevelChange()
{
    if (!levelChanges.empty())
        levelChanges.begin()->second.oldLevel = 0;
}
