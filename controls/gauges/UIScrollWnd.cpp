#include "controls/gauges/UIScrollWnd.h"

#include "3dlib/CDCBitmap.h"
#include "controls/gauges/UIScrollBar.h"

#include <algorithm>

UIScrollWnd::UIScrollWnd(int width, int height)
{
    UIWindow::Resize(width, height);
    UIScrollWnd::OnCreate(width, height);
}

UIScrollWnd::~UIScrollWnd()
{
    for (UIScrollBar* bar : {m_hBar, m_vBar})
        if (bar)
            UIWindow::RemoveChild(bar, true);
    m_hBar = m_vBar = nullptr;
    m_positions.clear();
}

bool UIScrollWnd::IsBar(const UIWindow* w) const
{
    return w && (w == m_hBar || w == m_vBar);
}

void UIScrollWnd::OnCreate(int cx, int cy)
{
    m_hBar = new UIScrollBar;
    m_hBar->Create(0, cy - m_hBarHeight, UIScrollBar::HORIZONTAL, cx - m_vBarWidth);
    AddChild(m_hBar);
    m_vBar = new UIScrollBar;
    m_vBar->Create(cx - m_vBarWidth, 0, UIScrollBar::VERTICAL, cy - m_hBarHeight);
    AddChild(m_vBar);
}

void UIScrollWnd::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_vBar)
    {
        m_vBar->Resize(m_vBarWidth, cy - m_hBarHeight);
        m_vBar->Move(cx - m_vBarWidth, 0);
    }
    if (m_hBar)
    {
        m_hBar->Resize(cx - m_vBarWidth, m_hBarHeight);
        m_hBar->Move(0, cy - m_hBarHeight);
    }
    UpdateScrollBars();
}

void UIScrollWnd::UpdateScrollBars()
{
    if (!m_hBar || !m_vBar)
        return;
    int right = 0, bottom = 0;
    for (const auto& [child, pos] : m_positions)
        if (child->m_show)
        {
            right = std::max(right, pos.first + child->m_width);
            bottom = std::max(bottom, pos.second + child->m_height);
        }
    m_viewWidth = m_width;
    m_viewHeight = m_height;
    m_hBarShown = m_vBarShown = false;
    if (m_width < right)
    {
        m_hBarShown = true;
        m_viewHeight = m_height - m_hBarHeight;
    }
    if (m_height < bottom)
    {
        m_vBarShown = true;
        m_viewWidth = m_width - m_vBarWidth;
    }
    // One bar narrows the room for the other.
    if (!m_hBarShown && m_viewWidth < right)
    {
        m_hBarShown = true;
        m_viewHeight = m_height - m_hBarHeight;
    }
    if (!m_vBarShown && m_viewHeight < bottom)
    {
        m_vBarShown = true;
        m_viewWidth = m_width - m_vBarWidth;
    }
    m_contentWidth = std::max(right, m_viewWidth);
    m_contentHeight = std::max(bottom, m_viewHeight);
    // A shown bar takes the range of its axis and clamps the position; a hidden one's is 0.
    const auto fit = [](UIScrollBar* bar, bool shown, int w, int h, int view, int content, int& pos)
    {
        if (!shown)
        {
            pos = 0;
            return;
        }
        bar->Resize(w, h);
        bar->SetRange(content - view, view, content);
        pos = std::max(0, std::min(pos, content - view));
        bar->SetPos(pos);
        bar->Invalidate();
    };
    fit(m_hBar, m_hBarShown, m_viewWidth, m_hBarHeight, m_viewWidth, m_contentWidth, m_scrollX);
    fit(m_vBar, m_vBarShown, m_vBarWidth, m_viewHeight, m_viewHeight, m_contentHeight, m_scrollY);
    m_hBar->SetShow(m_hBarShown ? 1 : 0);
    m_vBar->SetShow(m_vBarShown ? 1 : 0);
}

void UIScrollWnd::AddScrollChild(UIWindow* child)
{
    if (!child)
        return;
    for (UIScrollBar* bar : {m_hBar, m_vBar})
        if (bar)
            UIWindow::RemoveChild(bar, false);
    UIWindow::AddChild(child);
    for (UIScrollBar* bar : {m_hBar, m_vBar})
        if (bar)
            UIWindow::AddChild(bar);
    // Children already recorded keep their content positions: a window added while the
    // area is scrolled must not take a scrolled place as its own.
    for (UIWindow* w : m_children)
        if (!IsBar(w) && (w == child || !m_positions.count(w)))
            m_positions[w] = {w->m_x, w->m_y};
    UpdateScrollBars();
}

void UIScrollWnd::MoveScrollChild(UIWindow* child, int x, int y)
{
    if (!child)
        return;
    child->Move(x, y);
    m_positions[child] = {x, y};
    UpdateScrollBars();
}

void UIScrollWnd::RemoveChild(UIWindow* child, bool deleteIt)
{
    if (m_hBar && m_vBar)
        m_positions.erase(child);
    if (child == m_hBar)
        m_hBar = nullptr;
    if (child == m_vBar)
        m_vBar = nullptr;
    UIWindow::RemoveChild(child, deleteIt);
}

void UIScrollWnd::ClearChildren()
{
    m_scrollX = m_scrollY = 0;
    m_positions.clear();
    DeleteChildren();
    m_hBar = m_vBar = nullptr;
}

int UIScrollWnd::ScrollBy(bool vertical, int delta)
{
    int& pos = vertical ? m_scrollY : m_scrollX;
    const int maximum = vertical ? m_contentHeight - m_viewHeight : m_contentWidth - m_viewWidth;
    const int old = pos;
    pos = std::min(std::max(0, pos + delta), std::max(0, maximum));
    if (UIScrollBar* bar = vertical ? m_vBar : m_hBar)
    {
        bar->SetPos(pos);
        bar->Invalidate();
    }
    Invalidate();
    return pos - old;
}

int64_t UIScrollWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIScrollBar::kScrollVMsg: return ScrollBy(true, static_cast<int>(a));
    case UIScrollBar::kScrollHMsg: return ScrollBy(false, static_cast<int>(a));
    case UIScrollBar::kPageUpMsg: return ScrollBy(true, -1);
    case UIScrollBar::kPageDownMsg: return ScrollBy(true, 1);
    case UIScrollBar::kPageLeftMsg: return ScrollBy(false, -1);
    case UIScrollBar::kPageRightMsg: return ScrollBy(false, 1);
    default: return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIScrollWnd::OnWheel(int delta)
{
    if (m_vBar && m_vBarShown)
        SendMsg(m_vBar, UIScrollBar::kScrollVMsg, delta < 0 ? kWheelStep : -kWheelStep);
}

bool UIScrollWnd::DoDraw(int force)
{
    for (const auto& [child, pos] : m_positions)
        child->Move(pos.first - m_scrollX, pos.second - m_scrollY);
    if (m_dirty == 1)
    {
        OnDraw();
        m_dirty = 0;
        force = 1;
    }
    bool changed = false;
    for (UIWindow* child : m_children)
    {
        if (IsBar(child))
        {
            if (child->m_show == 1 && child->DoDraw(force))
                changed = true;
            continue;
        }
        const bool overlaps = child->m_x + child->m_width >= 1 && child->m_x < m_width &&
                              child->m_y + child->m_height >= 1 && child->m_y < m_height;
        if (child->m_show == 1 && overlaps && DrawClippedChild(child, force))
            changed = true;
    }
    if (m_parent && !m_parent->m_isRenderTarget && (force || changed))
    {
        if (m_parent->m_surface && m_surface)
            m_parent->m_surface->DrawCanvas(m_x, m_y, m_width, m_height, m_surface);
        return true;
    }
    return false;
}

namespace
{

// One axis of the copied rectangle: destination, source and length.
struct ScrollClipSpan
{
    int dst, src, len;
};

ScrollClipSpan ScrollClipAxis(int pos, int size, int room)
{
    if (pos < 0)
        return {0, -pos, pos + size > room ? room : size + pos};
    return {pos, 0, pos + size > room ? room - pos : size};
}

} // namespace

bool UIScrollWnd::DrawClippedChild(UIWindow* child, int force)
{
    if (child->m_dirty == 1)
    {
        child->OnDraw();
        child->m_dirty = 0;
        force = 1;
    }
    bool changed = false;
    for (UIWindow* grandchild : child->m_children)
        if (grandchild->m_show == 1 && grandchild->DoDraw(force))
            changed = true;
    if (!force && !changed)
        return false;
    const ScrollClipSpan x = ScrollClipAxis(child->m_x, child->m_width, m_width);
    const ScrollClipSpan y = ScrollClipAxis(child->m_y, child->m_height, m_height);
    if (m_surface && child->m_surface && x.len > 0 && y.len > 0)
        m_surface->CopyRect(x.dst, y.dst, x.src, y.src, x.len, y.len, child->m_surface);
    return true;
}
