#pragma once

#include "controls/buttons/UIBitmapButton.h"
#include "platform/system/TestAccess.h"
#include "windows/companions/UISkillListWnd.h"

#include <cstddef>

template <> struct TestAccess<UISkillListWnd>
{
    // The level-up button beside a row, or null for a row the list does not have.
    static UIWindow* LevelUpButton(const UISkillListWnd* w, int row)
    {
        return row >= 0 && row < UISkillListWnd::kRowButtons ? w->m_levelUpButtons[static_cast<size_t>(row)]
                                                             : nullptr;
    }
    // The guard both windows share: on while a level-up goes only to the skill raised last.
    static bool GuardOn() { return UISkillListWnd::Guard().changed; }
    static void ResetGuard() { UISkillListWnd::Guard() = UISkillListWnd::SkillListGuard(); }
};
