#include "windows/boxes/VorizaRowList.h"

#include "windows/boxes/UIVorizaScrollBar.h"
#include "windows/boxes/VorizaWindows.h"

#include <algorithm>

namespace
{
constexpr int kRowListScrollMsg = 7;
constexpr int kRowListBarShortening = 13;
} // namespace

void VorizaRowList::OnCreate(int cx, int cy)
{
    m_bar = new UIVorizaScrollBar;
    m_bar->CreateEx(cx - UIVorizaScrollBar::kWidth, 0, cy - kRowListBarShortening, UIScrollBar::VERTICAL, 0,
                    UIVorizaScrollBar::kWidth);
    AddChild(m_bar);
}

void VorizaRowList::OnDraw()
{
    ClearDC(VorizaWindows::kListBackground);
}

int VorizaRowList::MaxScroll() const
{
    const int content = kTop + kRowHeight * static_cast<int>(m_rowWindows.size());
    return std::max(content - m_height, 0);
}

void VorizaRowList::AddRowWindow(UIWindow* row)
{
    AddChild(row);
    m_rowWindows.push_back(row);
}

void VorizaRowList::ReturnRowWindow(UIWindow* row)
{
    if (std::find(m_rowWindows.begin(), m_rowWindows.end(), row) == m_rowWindows.end())
        m_rowWindows.push_back(row);
}

void VorizaRowList::Relayout()
{
    m_rowWindows.erase(std::remove_if(m_rowWindows.begin(), m_rowWindows.end(),
                                      [](const UIWindow* row) { return !row->m_show; }),
                       m_rowWindows.end());
    m_scroll = std::min(m_scroll, MaxScroll());
    for (size_t k = 0; k < m_rowWindows.size(); ++k)
    {
        m_rowWindows[k]->Move(0, kTop + kRowHeight * static_cast<int>(k) - m_scroll);
        m_rowWindows[k]->Invalidate();
    }
    if (m_bar)
    {
        const int content = kTop + kRowHeight * static_cast<int>(m_rowWindows.size());
        m_bar->SetRange(MaxScroll(), m_height, content);
        m_bar->SetPos(m_scroll);
    }
    Invalidate();
}

int VorizaRowList::ScrollBy(int delta)
{
    const int before = m_scroll;
    m_scroll = std::clamp(m_scroll + delta, 0, MaxScroll());
    if (m_scroll != before)
        Relayout();
    return m_scroll - before;
}

void VorizaRowList::OnWheel(int delta)
{
    if (MaxScroll() > 0)
        ScrollBy(delta < 0 ? kWheelStep : -kWheelStep);
}

int64_t VorizaRowList::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kRowListScrollMsg)
        return ScrollBy(static_cast<int>(a));
    if (msg == kLayoutMsg)
    {
        Relayout();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
