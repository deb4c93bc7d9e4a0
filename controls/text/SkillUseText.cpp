#include "controls/text/SkillUseText.h"

#include "game/handlers/SkillActionHooks.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"

#include <cstdio>

std::string SkillUseText(const std::string& label, const CSkillInfo& skill, int level, int spCost, int apCost,
                         bool blankBeforeColon)
{
    std::string name = g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skill.skillId) : std::string();
    if (name.empty())
        name = skill.idName;
    const std::string prefix = label.empty() ? name : label + " " + name;
    const bool percent = CSessionMgr::IsSpPercentSkill(skill.skillId);
    const char* ap = blankBeforeColon ? "Ap :" : "Ap:";
    char text[512];
    if (apCost != 0)
        std::snprintf(text, sizeof text, percent ? "%s Use Lv %d (Sp : %d%%, %s %d)" : "%s Use Lv %d (Sp : %d, %s %d)",
                      prefix.c_str(), level, spCost, ap, apCost);
    else
        std::snprintf(text, sizeof text, percent ? "%s Use Lv %d (Sp : %d%%)" : "%s Use Lv %d (Sp : %d)",
                      prefix.c_str(), level, spCost);
    return text;
}
