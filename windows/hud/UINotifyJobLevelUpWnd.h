#pragma once

#include "windows/hud/UINotifyLevelUpWnd.h"

// The job-level notice (49): the level-up notice's button beside it, opening the skill
// list. Opening the skill list removes the notice.
class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd
{
protected:
    int TargetWindow() const override;
};
