#include "windows/companions/CompanionWindows.h"

#include "data/pet/CPetEvolutionMgr.h"
#include "game/mode/GameModeHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/companions/UIHomunInfoWnd.h"
#include "windows/companions/UIMerInfoWnd.h"
#include "windows/companions/UIPetEggListWnd.h"
#include "windows/companions/UIPetEvolutionWnd.h"
#include "windows/companions/UIPetInfoWnd.h"
#include "windows/companions/UISkillListWnd.h"

void CompanionWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_HOMUN_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIHomunInfoWnd; });
    UIWindowFactory::Register(WID_MER_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIMerInfoWnd; });
    UIWindowFactory::Register(WID_PET_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIPetInfoWnd; });
    UIWindowFactory::Register(WID_PET_EGG_LIST, [](const UIWindowIdRow&) -> UIWindow* { return new UIPetEggListWnd; });
    UIWindowFactory::Register(WID_PET_EVOLUTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIPetEvolutionWnd; });
    // One skill list class for both companions: the homunculus's (114) and the mercenary's.
    UIWindowFactory::Register(WID_SKILL_LIST, [](const UIWindowIdRow&) -> UIWindow* { return new UISkillListWnd(0); });
    UIWindowFactory::Register(WID_SKILL_LIST2, [](const UIWindowIdRow&) -> UIWindow* { return new UISkillListWnd(1); });
}

void CompanionWindows::InstallHooks()
{
    g_gameModeHooks.isAutoFeedingPet = &CompanionWindows::IsAutoFeedingPet;
}

bool CompanionWindows::IsAutoFeedingPet(int eggItemId)
{
    return !g_petEvolutionMgr || g_petEvolutionMgr->IsAutoFeedingPet(eggItemId);
}
