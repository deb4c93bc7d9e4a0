#include "ui/windows/UINavigationV4Wnd.h"

#include "data/navigation/CNavigationMgr.h"
#include "ui/UIWindowMgr.h"
#include "ui/windows/RouteOverlaySync.h"

void UINavigationV4Wnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton();
}

void UINavigationV4Wnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar();
    FillRect(0, kTitleHeight, m_width, m_height - kTitleHeight, SkinColorChip(2, 2));
}

int64_t UINavigationV4Wnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kLargeLayoutId && !sender)
    {
        ChangeSize();
        return 0;
    }
    if (msg == 6 && a == kCloseId)
    {
        // The window is kept hidden rather than deleted: the flag goes here.
        g_navigationMgr.searchBarShown = 0;
        g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
        return 0;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UINavigationV4Wnd::ChangeSize()
{
    g_navigationMgr.smallLayout = 0;
    g_navigationMgr.searchBarShown = 0;
    Invalidate();
}

void UINavigationV4Wnd::ShowSearchResults(int group)
{
    if (group == -1)
        return;
    m_shownGroup = group;
    Invalidate();
}

void UINavigationV4Wnd::SelectSearchResult(int index)
{
    if (index == -1)
        return;
    // No result list is kept here: every pick falls back to the first result.
    m_selected = 0;
    if (UIWindow* map = g_windowMgr.GetWindow(WID_VQ_MAP))
        SyncRouteTarget(map);
    Invalidate();
}
