#include "controls/buttons/UIImgMenu.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/gauges/UIGage.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

bool UIImgMenu::Disabled(int entry) const
{
    return entry >= 0 && entry < static_cast<int>(m_disabled.size()) && m_disabled[static_cast<size_t>(entry)] != 0;
}

int UIImgMenu::EntryAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_entryCount <= 0)
        return -1;
    const int extent = m_horizontal ? m_entryWidth : m_entryHeight;
    if (extent <= 0)
        return -1;
    const int entry = (m_horizontal ? x - 1 : y - 1) / extent;
    return entry >= 0 && entry < m_entryCount ? entry : -1;
}

void UIImgMenu::OnDraw()
{
    ClearDC(UIGage::Rgb(172, 168, 153));
    const CBitmapRes* background = GetUIBitmap(m_background);
    DrawBitmap(1, 1, background, 0);
    if (m_hovered < 0 || Disabled(m_hovered))
        return;
    const CBitmapRes* highlight = GetUIBitmap(m_highlightBase + "_" + std::to_string(m_hovered) + ".bmp");
    if (!highlight)
        return;
    const bool marked = m_hovered < static_cast<int>(m_marked.size()) && m_marked[static_cast<size_t>(m_hovered)];
    const int along = m_hovered * (m_horizontal ? m_entryWidth : m_entryHeight) + 1 + (marked ? 3 : 0);
    DrawBitmap(m_horizontal ? along : 1, m_horizontal ? 1 : along, highlight, 0);
}

void UIImgMenu::OnMouseMove(int x, int y)
{
    const int entry = EntryAt(x, y);
    if (entry != m_hovered)
    {
        m_hovered = entry;
        Invalidate();
    }
}

void UIImgMenu::OnMouseShape(int /*x*/, int /*y*/)
{
    SetModeCursor(2);
}

void UIImgMenu::OnLBtnUp(int x, int y)
{
    const int entry = EntryAt(x, y);
    if (entry < 0 || Disabled(entry))
        return;
    if (UIWindow* target = g_windowMgr.GetWindow(m_targetId))
        target->SendMsg(this, kChosenMsg, entry, m_id, 0, 0);
    g_windowMgr.DeleteWindow(kMenuWindow);
}

int64_t UIImgMenu::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kSetupMsg:
    {
        m_horizontal = static_cast<int32_t>(a);
        m_entryCount = std::max(static_cast<int32_t>(b), 0);
        const std::string name = c ? reinterpret_cast<const char*>(c) : "";
        m_background = name + ".bmp";
        m_highlightBase = name;
        m_marked.assign(static_cast<size_t>(m_entryCount), 0);
        m_disabled.assign(static_cast<size_t>(m_entryCount), 0);
        if (const CBitmapRes* background = GetUIBitmap(m_background); background && m_entryCount > 0)
        {
            m_entryWidth = m_horizontal ? background->GetWidth() / m_entryCount : background->GetWidth();
            m_entryHeight = m_horizontal ? background->GetHeight() : background->GetHeight() / m_entryCount;
        }
        return 0;
    }
    case kSetTargetMsg:
        m_targetId = static_cast<int32_t>(a);
        return 0;
    case kSetIdMsg:
        SetId(static_cast<int>(a));
        return 0;
    case kSetFlagMsg:
    case kClearFlagMsg:
    {
        // Entries are counted from 1; b picks the flag: 0 marked, 1 disabled.
        const auto entry = static_cast<int>(a) - 1;
        std::vector<uint8_t>& flags = b ? m_disabled : m_marked;
        if (entry >= 0 && entry < static_cast<int>(flags.size()))
            flags[static_cast<size_t>(entry)] = msg == kSetFlagMsg ? 1 : 0;
        Invalidate();
        return 0;
    }
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
