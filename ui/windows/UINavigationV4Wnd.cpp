#include "ui/windows/UINavigationV4Wnd.h"

#include "3dlib/ScreenQuad.h"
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
    // The current target's lines of its page beside the picture.
    const int page = g_navigationMgr.GetPreviewType();
    for (const CNavigationMgr::PreviewText& line : g_navigationMgr.GetPreviewTexts())
        if (line.page == page)
            TextOutWithOutline(line.x, line.y, line.text.c_str(), static_cast<int>(line.text.size()), line.colour,
                               line.secondColour, 0, 12, false, false);
}

void UINavigationV4Wnd::DrawOverlay()
{
    UIBookingFrameWnd::DrawOverlay();
    CTexture* picture = g_navigationMgr.GetPreviewImage();
    if (!picture || g_navigationMgr.GetPreviewType() == 0)
        return;
    const int x = m_x + kPreviewX, y = m_y + kPreviewY, size = CNavigationMgr::kPreviewImageSize;
    DrawTextureImage(static_cast<float>(x), static_cast<float>(y), static_cast<float>(size),
                     static_cast<float>(size), 0xFFFFFFFF, picture);
    // The target's cell on the map's picture.
    const auto [mx, my] = g_navigationMgr.GetPreviewImagePos();
    if (mx >= 0 && my >= 0)
        DrawColorRect(x + mx - 2, y + my - 2, 5, 5, kMarkColour);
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
    g_navigationMgr.selectedGroup = group;
    Invalidate();
}

void UINavigationV4Wnd::SelectSearchResult(int index)
{
    if (index == -1)
        return;
    // The manager's selected row becomes the target; one it cannot take falls back to
    // the group's first row.
    m_selected = index;
    g_navigationMgr.selectedItem = index;
    if (!g_navigationMgr.SelectSearchItem())
    {
        m_selected = 0;
        g_navigationMgr.selectedItem = 0;
        g_navigationMgr.SelectSearchItem();
    }
    if (UIWindow* map = g_windowMgr.GetWindow(WID_VQ_MAP))
        SyncRouteTarget(map);
    Invalidate();
}
