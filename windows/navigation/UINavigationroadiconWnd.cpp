#include "windows/navigation/UINavigationroadiconWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

std::pair<int, int> UINavigationroadiconWnd::IconCell(int icon)
{
    if (icon >= 1 && icon <= 4)
        return {icon * 36 + 144 - 170, 24};
    if (icon >= 5 && icon <= 8)
        return {icon * 36 - 170, 60};
    return {0, 24};
}

int UINavigationroadiconWnd::IconAt(int x, int y)
{
    const int row = y >= 25 && y <= 55 ? 1 : y >= 63 && y <= 91 ? 2 : 0;
    int column = 0;
    for (int c = 1; c <= 4; ++c)
    {
        const int left = 11 + (c - 1) * 36;
        if (x >= left && x <= left + 30)
            column = c;
    }
    if (row == 0 || column == 0)
        return 0;
    return row == 1 ? column : column + 4;
}

void UINavigationroadiconWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIFrameWnd::AddCloseButton(MsgStr(3045), 0);
    m_selection = new UIStaticBitmap;
    m_selection->SetBitmap(UIPath("navigation_interface3\\img_roadIocn_bg_select.bmp").c_str());
    m_selection->Create(m_selection->m_width, m_selection->m_height);
    const auto [x, y] = IconCell(g_navigationMgr.GetIconSet());
    m_selection->Move(x, y);
    m_selection->SetShow(1);
    AddChild(m_selection);
}

void UINavigationroadiconWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const int top = UIFrameWnd::DrawTitleBar(true, MsgStr(3203), m_width);
    DrawBitmap(0, top, GetUIBitmap(UIPath("navigation_interface3\\bg_roadIocn_select.bmp")), 0);
}

void UINavigationroadiconWnd::OnLBtnUp(int x, int y)
{
    if (const int icon = IconAt(x, y))
    {
        if (UIWindow* navigation = g_windowMgr.GetWindow(WID_NAVIGATION_V4))
            navigation->SendMsg(this, kIconMsg, icon);
        const auto [cx, cy] = IconCell(icon);
        m_selection->Move(cx, cy);
    }
    Invalidate();
    UIBookingFrameWnd::OnLBtnUp(x, y);
}

int64_t UINavigationroadiconWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                         intptr_t /*d*/)
{
    if (msg == 6 && a == kCloseId)
        g_windowMgr.DeleteWindow(WID_NAVIGATIONROADICON);
    return 0;
}
