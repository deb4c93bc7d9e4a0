#include "app/entry/SkillInfoWiring.h"

#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"

namespace SkillInfoWiring
{

CLuaBridge* SkillInfoLua()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

std::string QuerySkillIdName(int skillId)
{
    const char* text = nullptr;
    CLuaBridge* lua = SkillInfoLua();
    if (!lua || !lua->CallFunc("GetSkillIdName", "d>s", skillId, &text) || !text)
        return {};
    return text;
}

bool QueryIsLevelUseSkill(int skillId)
{
    bool levelUse = false;
    CLuaBridge* lua = SkillInfoLua();
    return lua && lua->CallFunc("IsLevelUseSkill", "d>b", skillId, &levelUse) && levelUse;
}

} // namespace SkillInfoWiring

void WireSkillInfo()
{
    g_uiManagerHooks.skillIdName = &SkillInfoWiring::QuerySkillIdName;
    g_sessionMgr.SetLevelUseTest(&SkillInfoWiring::QueryIsLevelUseSkill);
}
