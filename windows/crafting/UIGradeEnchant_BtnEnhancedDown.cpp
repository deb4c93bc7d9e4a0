#include "windows/crafting/UIGradeEnchant_BtnEnhancedDown.h"

#include "ui/UIWindowMgr.h"

void UIGradeEnchant_BtnEnhancedDown::SetActive(bool on)
{
    if (!on)
        g_windowMgr.ReleaseCapture();
    UIBitmapButton::SetActive(on);
}
