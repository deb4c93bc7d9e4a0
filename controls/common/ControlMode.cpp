#include "controls/common/ControlMode.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "ui/UIWindow.h"

void ShowModeBalloon(const std::string& text, int x, int y, uint32_t colour, bool colourCodes, bool convert)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(text.c_str(), x, y, colour, colourCodes ? 1 : 0, convert);
}

void ShowModeBalloonAt(const UIWindow& window, int dx, int dy, const std::string& text, uint32_t colour)
{
    int x = dx, y = dy;
    window.GetAbsolutePos(&x, &y);
    ShowModeBalloon(text, x, y, colour, false, true);
}

void SetModeCursor(int cursorType)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(cursorType);
}

int SendModeMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    CMode* mode = g_modeMgr.GetCurMode();
    return mode ? mode->SendMsg(msg, a, b, c, d) : 0;
}
