#include "windows/navigation/UIShowWarpWnd.h"

#include "controls/lists/UIListBox.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace UIShowWarpWndParts
{

constexpr int kRandomMsg = 212;
constexpr int kCancelMsg = 218;

} // namespace UIShowWarpWndParts

void UIShowWarpWnd::OnCreate(int cx, int cy)
{
    m_list = new UIListBox;
    m_list->Create(12, 20, std::max(cx - 24, 20), std::max(cy - 50, 30), 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->m_selected = -1;
    AddChild(m_list);
    UIDialogParts::AddButton(this, kClose, m_width - 46, m_height - 24, "btn_close", "Close");
    m_defaultButtonId = kEnter;
}

void UIShowWarpWnd::OnDraw()
{
    DrawFrameSkin(0, 0, m_width, m_height);
}

std::string UIShowWarpWnd::LineOf(const char* mapName)
{
    if (std::strcmp(mapName, "Random") == 0)
        return MsgStr(UIShowWarpWndParts::kRandomMsg);
    if (std::strcmp(mapName, "cancel") == 0)
        return MsgStr(UIShowWarpWndParts::kCancelMsg);
    const char* display = g_sessionMgr.GetMapDisplayName(CSessionMgr::ToRswName(mapName));
    return display ? display : mapName;
}

int64_t UIShowWarpWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgAddName:
        if (const char* name = reinterpret_cast<const char*>(a); name && m_list)
        {
            m_list->AddItem(LineOf(name).c_str());
            m_list->Invalidate();
        }
        return 0;
    case 18:
    case 19:
        return m_list ? m_list->SendMsg(sender, msg, a, b, c, d) : 0;
    case 6:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == kClose)
        {
            g_windowMgr.DeleteWindow(WID_SHOW_WARP);
            return 0;
        }
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
