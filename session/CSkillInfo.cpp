#include "session/CSkillInfo.h"

#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"

namespace
{

CLuaBridge* SkillScripts()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

// The text answer of a "d>s" script function, copied; the fallback without one.
std::string AskText(const char* function, int skillId, const char* fallback)
{
    const char* text = nullptr;
    CLuaBridge* lua = SkillScripts();
    if (!lua || !lua->CallFunc(function, "d>s", skillId, &text) || !text)
        return fallback;
    return text;
}

int AskAmount(const char* function, int skillId, int level)
{
    int amount = 0;
    CLuaBridge* lua = SkillScripts();
    if (!lua || !lua->CallFunc(function, "dd>d", skillId, level, &amount))
        return 0;
    return amount;
}

} // namespace

CSkillInfo::CSkillInfo(int) : valid(0), idName("Unknown-Skill") {}

int CSkillInfo::GetLevelUseSpAmount(int atLevel) const
{
    return AskAmount("GetLevelUseSpAmount", skillId, atLevel);
}

int CSkillInfo::GetLevelUseApAmount(int atLevel) const
{
    return AskAmount("GetLevelUseApAmount", skillId, atLevel);
}

std::string CSkillInfo::QuerySkillName(int skillId)
{
    // Two skills share the names of the ones they stand in for.
    if (skillId == 5042)
        skillId = 5028;
    else if (skillId == 5043)
        skillId = 5036;
    return AskText("GetSkillName", skillId, "Unknown-Skill");
}

std::string CSkillInfo::QuerySkillIdName(int skillId)
{
    return AskText("GetSkillIdName", skillId, "Zero Skill");
}

bool CSkillInfo::QueryIsLevelUseSkill(int skillId)
{
    bool levelUse = false;
    CLuaBridge* lua = SkillScripts();
    return lua && lua->CallFunc("IsLevelUseSkill", "d>b", skillId, &levelUse) && levelUse;
}
