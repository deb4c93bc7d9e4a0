#include "ui/TagTextViewerUIScroll.h"

#include "ui/UITagTextHooks.h"

#include <algorithm>
#include <climits>

namespace TagTextViewer
{

void UIScroll::OnCreate(int cx, int cy)
{
    if (g_uiTagTextHooks.makeScrollBar)
        m_scrollBar = g_uiTagTextHooks.makeScrollBar(cx - kBarWidth, 0, cy);
    if (m_scrollBar)
    {
        AddChild(m_scrollBar);
        m_scrollBar->SetShow(0);
    }
    UpdateScroll();
}

void UIScroll::UpdateScroll()
{
    int bottom = m_height;
    for (const auto& [piece, place] : m_childPos)
        bottom = std::max(bottom, static_cast<int>(place.y) + piece->m_height);
    if (bottom > m_height)
    {
        const int range = bottom - m_height;
        m_barShown = true;
        m_scrollPos = m_scrollPos < 1 ? 0 : std::min(m_scrollPos, range);
        if (m_scrollBar)
        {
            m_scrollBar->SetShow(1);
            if (g_uiTagTextHooks.setScrollRange)
                g_uiTagTextHooks.setScrollRange(m_scrollBar, range, m_height, bottom);
            if (g_uiTagTextHooks.setScrollPos)
                g_uiTagTextHooks.setScrollPos(m_scrollBar, m_scrollPos);
        }
        for (const auto& [piece, place] : m_childPos)
            piece->Move(static_cast<int>(place.x), static_cast<int>(place.y) - m_scrollPos);
    }
    else
    {
        m_barShown = false;
        if (m_scrollBar)
            m_scrollBar->SetShow(0);
    }
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
}

void UIScroll::OnWheel(int delta)
{
    if (!m_barShown && m_parent)
        m_parent->OnWheel(delta);
    SendMsg(this, delta < 0 ? 10 : 9);
}

int64_t UIScroll::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 7:
    case 9:
    case 10:
    {
        const int old = m_scrollPos;
        const int64_t step = msg == 7 ? static_cast<int64_t>(a) : msg == 9 ? -kStep : kStep;
        m_scrollPos = static_cast<int32_t>(std::clamp<int64_t>(old + step, INT32_MIN, INT32_MAX));
        if (m_scrollPos != old)
            UpdateScroll();
        return m_scrollPos - old;
    }
    case 18:
    case 19:
        SendMsg(sender, msg == 18 ? 9 : 10);
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

} // namespace TagTextViewer
