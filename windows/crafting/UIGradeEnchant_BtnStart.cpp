#include "windows/crafting/UIGradeEnchant_BtnStart.h"

#include "ui/UIWindowMgr.h"

void UIGradeEnchant_BtnStart::SetActive(bool on)
{
    if (!on)
        g_windowMgr.ReleaseCapture();
    UIBitmapButton::SetActive(on);
}
