#include "session/CPlayerSkillBundle.h"

#include <algorithm>

namespace
{

template <typename List>
auto FindIn(List& list, int skillId) -> decltype(&*list.begin())
{
    for (auto& info : list)
        if (info.skillId == skillId)
            return &info;
    return nullptr;
}

} // namespace

CSkillInfo CPlayerSkillBundle::GetSkillInfo(int skillId) const
{
    const CSkillInfo* info = FindIn(skillList, skillId);
    return info ? *info : CSkillInfo(0);
}

CSkillInfo* CPlayerSkillBundle::FindListedSkill(int skillId)
{
    return FindIn(skillList, skillId);
}

int CPlayerSkillBundle::AppendSkill(const CSkillInfo& record)
{
    skillList.push_back(record);
    return static_cast<int>(skillList.size());
}

void CPlayerSkillBundle::RemoveSkill(int skillId)
{
    const auto it = std::find_if(skillList.begin(), skillList.end(),
                                 [&](const CSkillInfo& info) { return info.skillId == skillId; });
    if (it != skillList.end())
        skillList.erase(it);
}

CSkillInfo* CPlayerSkillBundle::FindTreeSkill(int skillId)
{
    for (auto& [tab, list] : treeTabs)
        if (CSkillInfo* info = FindIn(list, skillId))
            return info;
    return nullptr;
}

const CSkillInfo* CPlayerSkillBundle::FindTreeSkill(int skillId) const
{
    for (const auto& [tab, list] : treeTabs)
        if (const CSkillInfo* info = FindIn(list, skillId))
            return info;
    return nullptr;
}

const std::list<CSkillInfo>& CPlayerSkillBundle::GetTabSkills(int tab) const
{
    static const std::list<CSkillInfo> none;
    const auto it = treeTabs.find(tab);
    return it == treeTabs.end() ? none : it->second;
}

int CPlayerSkillBundle::GetTabSkillCount(int tab) const
{
    return static_cast<int>(GetTabSkills(tab).size());
}

int CPlayerSkillBundle::GetTreeSkillLevel(int skillId) const
{
    const CSkillInfo* info = FindTreeSkill(skillId);
    return info ? info->level : 0;
}

bool CPlayerSkillBundle::IsAboveBaseLevel(int skillId) const
{
    const CSkillInfo* info = FindTreeSkill(skillId);
    return info && info->level > info->baseLevel;
}

void CPlayerSkillBundle::ForEachTreeSkill(const std::function<bool(const CSkillInfo&)>& visit) const
{
    for (const auto& [tab, list] : treeTabs)
        for (const CSkillInfo& info : list)
            if (!visit(info))
                return;
}

void CPlayerSkillBundle::AddExtraSkill(const CSkillInfo& record)
{
    extraSkillIds.push_back(record.skillId);
    if (extraSkillsChanged)
        extraSkillsChanged();
    extraSkills.push_back(record);
}

bool CPlayerSkillBundle::RemoveExtraSkill(int skillId)
{
    const auto record = std::find_if(extraSkills.begin(), extraSkills.end(),
                                     [&](const CSkillInfo& info) { return info.skillId == skillId; });
    if (record == extraSkills.end())
        return false;
    extraSkills.erase(record);
    const auto id = std::find(extraSkillIds.begin(), extraSkillIds.end(), skillId);
    if (id != extraSkillIds.end())
    {
        extraSkillIds.erase(id);
        if (extraSkillsChanged)
            extraSkillsChanged();
    }
    return true;
}

void CPlayerSkillBundle::ClearExtraSkills()
{
    extraSkills.clear();
    extraSkillIds.clear();
}

CSkillInfo* CPlayerSkillBundle::FindSkill(int skillId)
{
    return FindIn(extraSkills, skillId);
}

int CPlayerSkillBundle::NumberExtraSkills()
{
    int pos = 0;
    for (CSkillInfo& info : extraSkills)
        info.treePos = pos++;
    return pos;
}

void CPlayerSkillBundle::SetUseSkillLevel(int skillId, int level)
{
    if (skillId < 1 || skillId > kMaxSkillId || static_cast<size_t>(skillId) >= useLevels.size())
        return;
    useLevels[static_cast<size_t>(skillId)] = level;
}

bool CPlayerSkillBundle::AddSkill(const CSkillInfo& record)
{
    if (CSkillInfo* info = FindIn(addedSkills, record.skillId))
    {
        info->level = record.level;
        info->skillId = record.skillId;
        info->spCost = record.spCost;
        info->upgradable = record.upgradable;
        info->apCost = record.apCost;
        return false;
    }
    addedSkills.push_back(record);
    return true;
}

CSkillInfo CPlayerSkillBundle::GetAddedSkillInfo(int skillId) const
{
    const CSkillInfo* info = FindIn(addedSkills, skillId);
    return info ? *info : CSkillInfo(0);
}

void CPlayerSkillBundle::RecordLevelChange(const CSkillInfo& received)
{
    if (received.level == 0)
        return;
    const CSkillInfo* tree = FindTreeSkill(received.skillId);
    if (!tree || tree->level >= received.level)
        return;
    lcEXCInfo& change = levelChanges[received.skillId];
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
    const auto it = levelChanges.find(received.skillId);
    if (it != levelChanges.end())
    {
        lcEXCInfo& change = it->second;
        const int level = received.level;
        if (level == change.oldLevel || level > change.newLevel)
            retiredChanges.push_back(received.skillId);
        else if (change.oldLevel < level && level < change.newLevel)
        {
            change.oldLevel = level;
            received.level = change.newLevel;
        }
    }
    for (const int id : retiredChanges)
        levelChanges.erase(id);
    retiredChanges.clear();
}

void CPlayerSkillBundle::ClearLevelChanges()
{
    levelChanges.clear();
    retiredChanges.clear();
}

void CPlayerSkillBundle::ResetFirstLevelChange()
{
    if (!levelChanges.empty())
        levelChanges.begin()->second.oldLevel = 0;
}
