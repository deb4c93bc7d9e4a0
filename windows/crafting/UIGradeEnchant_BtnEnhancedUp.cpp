#include "windows/crafting/UIGradeEnchant_BtnEnhancedUp.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

#include <string>

void UIGradeEnchant_BtnEnhancedUp::SetActive(bool on)
{
    if (!on)
        g_windowMgr.ReleaseCapture();
    UIBitmapButton::SetActive(on);
}

void UIGradeEnchant_BtnEnhancedUp::OnMouseHover(int /*x*/, int /*y*/)
{
    if (m_amountPerStep == 0 || !m_tooltipEnabled)
        return;
    m_toolTip = FormatMsgText(MsgStr(3976), {std::to_string(m_amountPerStep)});
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(m_toolTip.c_str(), ax, ay - 20, 0xFFFFFFFFu, 0, true);
}
