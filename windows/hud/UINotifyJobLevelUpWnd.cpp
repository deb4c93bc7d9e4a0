#include "windows/hud/UINotifyJobLevelUpWnd.h"

#include "ui/UIWindowId.h"

int UINotifyJobLevelUpWnd::TargetWindow() const
{
    return WID_NEW_SKILL_LIST;
}
