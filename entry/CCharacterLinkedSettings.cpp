#include "entry/CCharacterLinkedSettings.h"

#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

void CCharacterLinkedSettings::SetUseSkillLevel(int skillId, int level)
{
    g_sessionMgr.m_playerSkills.SetUseSkillLevel(skillId, level);
}

void CCharacterLinkedSettings::SetHomunSkillUseLevel(int skillId, int level)
{
    g_sessionMgr.SetHomunSkillUseLevel(skillId, level);
}

std::vector<std::pair<int, int>> CCharacterLinkedSettings::PlayerUseLevels() const
{
    // The skills in the bundle's own order: the job's tree, tab by tab.
    std::vector<std::pair<int, int>> levels;
    g_sessionMgr.m_playerSkills.ForEachTreeSkill([&levels](const CSkillInfo& skill) {
        if (const int level = g_sessionMgr.GetSkillUseLevel(skill.skillId))
            levels.emplace_back(skill.skillId, level);
        return true;
    });
    return levels;
}

std::vector<std::pair<int, int>> CCharacterLinkedSettings::HomunUseLevels() const
{
    std::vector<std::pair<int, int>> levels;
    for (const CSkillInfo& skill : g_sessionMgr.m_homunSkills)
        if (const int level = g_sessionMgr.GetHomunSkillUseLevel(skill.skillId))
            levels.emplace_back(skill.skillId, level);
    return levels;
}

bool CCharacterLinkedSettings::IsMarked(int key) const { return g_sessionMgr.GetStateFlag(key) != 0; }

void CCharacterLinkedSettings::Mark(int key) { g_sessionMgr.SetStateFlag({key, 1, 0}); }

void CCharacterLinkedSettings::ImportStoredUseLevels() { g_windowMgr.LoadSkillUseLevels(); }
