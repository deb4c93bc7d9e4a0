#include "windows/system/UITransMenuWnd.h"

#include <algorithm>
#include <cstring>

namespace UITransMenuWndParts
{

constexpr uint32_t kHoverBar = 0xFFC8C8C8; // ARGB, the texts below RRGGBB
constexpr uint32_t kHoverText = 0x282828;
constexpr uint32_t kEnabledText = 0xFFFFFF;
constexpr uint32_t kDisabledText = 0x646464;

} // namespace UITransMenuWndParts

UITransMenuWnd::UITransMenuWnd()
{
    m_entries.reserve(8);
}

void UITransMenuWnd::OnCreate(int cx, int cy)
{
    m_box = {};
    m_box.x = m_x;
    m_box.y = m_y;
    m_box.width = cx;
    m_box.height = cy;
    m_box.argb = kBoxColour;
}

void UITransMenuWnd::Resize(int cx, int cy)
{
    UIFrameWnd::Resize(cx, cy);
    m_box.width = cx;
    m_box.height = cy;
}

void UITransMenuWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
    m_box.x = x;
    m_box.y = y;
}

bool UITransMenuWnd::GetBackgroundBox(UIBackgroundBox& box)
{
    box = m_box;
    return true;
}

void UITransMenuWnd::AddItem(const char* name, int id, bool enabled)
{
    if (!name)
        return;
    const size_t length = strnlen(name, kNameField);
    if (length >= kNameField)
        return;
    Entry e;
    std::memcpy(e.name.data(), name, length);
    e.id = id;
    e.enabled = enabled;
    m_entries.push_back(e);
    int widest = 0;
    for (const Entry& entry : m_entries)
        widest = std::max(widest, GetTextWidth(entry.name.data(), -1, 0, m_fontHeight, false, false));
    const int count = static_cast<int>(m_entries.size());
    Resize(widest + m_margin, count * (m_margin / 2 + m_fontHeight) + 2 * m_margin);
}

void UITransMenuWnd::SetItemEnabled(int id, bool enabled)
{
    for (Entry& e : m_entries)
        if (e.id == id)
            e.enabled = enabled;
}

int UITransMenuWnd::RowHeight() const
{
    // No entries, no rows: the height is never divided by a count of 0.
    if (m_entries.empty())
        return 0;
    return (m_height - 2 * m_margin) / static_cast<int>(m_entries.size());
}

int UITransMenuWnd::RowAt(int y) const
{
    const int count = static_cast<int>(m_entries.size());
    const int rowHeight = RowHeight();
    if (count == 0 || rowHeight <= 0 || y < m_margin || y > m_margin + count * (m_margin / 2 + m_fontHeight))
        return -1;
    const int row = (y - m_margin) / rowHeight;
    return row < count ? row : -1;
}

int UITransMenuWnd::RowTop(int i) const
{
    return m_margin + i * RowHeight();
}

void UITransMenuWnd::OnMouseMove(int /*x*/, int y)
{
    const int row = RowAt(y);
    if (row != m_hovered)
    {
        m_hovered = row;
        if (row != -1)
            Invalidate();
    }
}

void UITransMenuWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_hovered < 0 || m_hovered >= static_cast<int>(m_entries.size()))
        return;
    const Entry& e = m_entries[static_cast<size_t>(m_hovered)];
    if (e.enabled)
        SendMsg(this, kMsgPicked, e.id);
}

void UITransMenuWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    // Each entry is drawn in the row the hit test finds it in.
    const int rowHeight = RowHeight();
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& e = m_entries[i];
        const int top = RowTop(static_cast<int>(i));
        uint32_t colour = e.enabled ? UITransMenuWndParts::kEnabledText : UITransMenuWndParts::kDisabledText;
        if (static_cast<int>(i) == m_hovered)
        {
            FillRect(0, top, m_width, rowHeight, UITransMenuWndParts::kHoverBar);
            colour = UITransMenuWndParts::kHoverText;
        }
        TextOutA(m_margin, top + (rowHeight - m_fontHeight) / 2, e.name.data(), -1, 0, m_fontHeight, colour,
                 false, false);
    }
}

int64_t UITransMenuWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kMsgPicked)
        return 0;
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
