#include "windows/login/UISecondPasswordEditWnd.h"

int64_t UISecondPasswordEditWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                         intptr_t d)
{
    if (msg == 6 && (a == kOk || a == kOkAlias || a == kNext) && m_step == STEP_CURRENT)
    {
        SetStep(STEP_NEW);
        ClearRows(1);
        Invalidate();
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
    return UISecondPasswordInputWnd::SendMsg(sender, msg, a, b, c, d);
}
