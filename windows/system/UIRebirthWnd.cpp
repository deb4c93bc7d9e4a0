#include "windows/system/UIRebirthWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/login/UIDialogParts.h"

#include <string>

namespace UIRebirthWndLayout
{
constexpr int kRouletteWindow = 269;
} // namespace UIRebirthWndLayout

void UIRebirthWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const struct
    {
        int id, y;
        const char* name;
    } buttons[] = {{kRevive, 22, "esc_05"}, {kRestart, 45, "esc_04"}, {kCharSelect, 68, "esc_01"},
                   {kQuit, 91, "esc_03"},   {kClose, 119, "esc_02"}};
    for (const auto& b : buttons)
    {
        const std::string base = UIPath(b.name);
        UIDialogParts::PlaceButton(this, new UIBitmapButton, b.id, 29, b.y,
                                   {base + "a.bmp", base + "b.bmp", base + "c.bmp"}, 222, 20);
    }
    m_defaultButtonId = kCharSelect;
}

void UIRebirthWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath("win_msgbox1.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
}

int64_t UIRebirthWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kRevive:
        UIShortcutSlots::ModeMsg(250);
        g_windowMgr.DeleteWindow(WID_REBIRTH);
        break;
    case kRestart:
        UIShortcutSlots::ModeMsg(25, 0);
        g_windowMgr.DeleteWindow(WID_REBIRTH);
        break;
    case kCharSelect:
        UIShortcutSlots::ModeMsg(25, 1);
        g_windowMgr.DeleteWindow(WID_REBIRTH);
        g_windowMgr.DeleteWindow(UIRebirthWndLayout::kRouletteWindow);
        break;
    case kQuit:
        g_windowMgr.DeleteWindow(WID_REBIRTH);
        UIShortcutSlots::ModeMsg(88);
        break;
    case kClose:
        g_windowMgr.DeleteWindow(WID_REBIRTH);
        break;
    default:
        break;
    }
    return 0;
}
