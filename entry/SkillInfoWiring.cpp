#include "entry/SkillInfoWiring.h"

#include "game/handlers/SkillActionHooks.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIManagerHooks.h"

void WireSkillInfo()
{
    g_uiManagerHooks.skillIdName = &CSkillInfo::QuerySkillIdName;
    g_skillActionHooks.skillName = &CSkillInfo::QuerySkillName;
    g_sessionMgr.SetLevelUseTest(&CSkillInfo::QueryIsLevelUseSkill);
}
