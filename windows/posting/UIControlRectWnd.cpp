#include "windows/posting/UIControlRectWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace UIControlRectWndParts
{

// The remainder of the truncating division, with the sign of the dividend.
int Remainder(float distance)
{
    return static_cast<int>(distance) % UIControlRectWnd::kWidthStep;
}

float MouseX()
{
    return static_cast<float>(g_mouse.GetX());
}

float MouseY()
{
    return static_cast<float>(g_mouse.GetY());
}

} // namespace UIControlRectWndParts

void UIControlRectWnd::Begin()
{
    if (m_mode != 1)
        return;
    m_alphaTarget = 128;
    Refresh();
}

SnsCaptureTarget::Rect UIControlRectWnd::DragHighlight(float mx, float my) const
{
    const int d = UIControlRectWndParts::Remainder(mx - m_startX);
    SnsCaptureTarget::Rect r;
    r.left = static_cast<int>(std::min(m_startX, mx));
    r.right = static_cast<int>(std::max(m_startX, mx) - static_cast<float>(d));
    r.top = static_cast<int>(std::min(m_startY, my));
    r.bottom = static_cast<int>(std::max(m_startY, my));
    if (r.left >= 1 && r.right > 0 && r.top > 0 && r.bottom != 0)
        return r;
    return {};
}

SnsCaptureTarget::Rect UIControlRectWnd::ReleaseRect(float mx, float my) const
{
    const float endX = mx - static_cast<float>(UIControlRectWndParts::Remainder(mx - m_startX));
    SnsCaptureTarget::Rect r;
    r.left = static_cast<int>(std::min(m_startX, endX));
    r.top = static_cast<int>(std::min(m_startY, my));
    r.right = static_cast<int>(std::max(m_startX, endX));
    r.bottom = static_cast<int>(std::max(m_startY, my));
    return r;
}

void UIControlRectWnd::HandOver(const SnsCaptureTarget::Rect& rect)
{
    if (m_done != 0)
        return;
    auto* target = dynamic_cast<SnsCaptureTarget*>(g_windowMgr.GetWindow(WID_CONNECT_TWITTER));
    if (!g_windowMgr.GetWindow(WID_CONNECT_TWITTER))
        return;
    // Nothing of this window is touched once it is deleted.
    m_done = 1;
    g_windowMgr.DeleteWindow(WID_CONTROL_RECT);
    if (target)
    {
        target->SetCaptureRect(rect);
        target->CaptureForSns();
    }
}

void UIControlRectWnd::Refresh()
{
    ClearDC(kShade);
    if (m_mode == 2)
    {
        HandOver({0, 0, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight});
        return;
    }
    if (!m_dragging)
        return;
    const SnsCaptureTarget::Rect r =
        DragHighlight(UIControlRectWndParts::MouseX(), UIControlRectWndParts::MouseY());
    if (r.right > r.left && r.bottom > r.top)
        ClearDCRect(kTransparentKey, RECT{r.left, r.top, r.right, r.bottom});
}

void UIControlRectWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_dragging)
        return;
    m_dragging = true;
    m_startX = UIControlRectWndParts::MouseX();
    m_startY = UIControlRectWndParts::MouseY();
    Invalidate();
}

void UIControlRectWnd::OnMouseMove(int /*x*/, int /*y*/)
{
    Refresh();
}

void UIControlRectWnd::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(kDragCursor);
}

void UIControlRectWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!m_dragging)
        return;
    const float mx = UIControlRectWndParts::MouseX(), my = UIControlRectWndParts::MouseY();
    HandOver(ReleaseRect(mx, my));
}
