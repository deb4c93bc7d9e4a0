#pragma once

#include "ui/windows/UINotifyLevelUpWnd.h"

// The job-level notice (49): the level-up notice's button beside it, opening the skill
// list. Opening the skill list removes the notice.
class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd
{
protected:
    int TargetWindow() const override;
};
