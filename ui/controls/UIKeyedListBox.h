#pragma once

#include "ui/UIWindow.h"
#include "ui/controls/ListBoxBars.h"
#include "ui/controls/UIScrollBar.h"

#include <algorithm>
#include <cstdint>
#include <map>

// The list boxes whose lines live in an ordered map by line number (0, 1, 2 ... in the
// order of adding), each line an entry of the class's own kind.
template <typename Entry> class UIKeyedListBox : public UIWindow
{
public:
    void Resize(int cx, int cy) override
    {
        UIWindow::Resize(cx, cy);
        PlaceListBars(m_vScrollBar, m_hScrollBar, cx, cy);
        UpdateScrollBar();
    }
    void OnCreate(int cx, int cy) override
    {
        m_vScrollBar = new UIScrollBar;
        m_hScrollBar = new UIScrollBar;
        MakeListBars(*this, m_vScrollBar, m_hScrollBar, cx, cy);
    }

    virtual void Create(int x, int y, int width, int height, int transparent)
    {
        m_transparent = transparent & 0xFF;
        UIWindow::Resize(width, height);
        UIWindow::Move(x, y);
        OnCreate(width, height);
        AfterCreate(width, height);
    }
    // The users refresh the list themselves afterwards.
    virtual void ClearItems()
    {
        m_selected = -1;
        m_firstLine = m_scrollX = m_maxTextWidth = m_canScroll = m_reservedLines = 0;
        m_entries.clear();
    }
    virtual void UpdateScrollBar()
    {
        const int visible = m_lineHeight > 0 ? m_height / m_lineHeight : 0;
        m_canScroll =
            UpdateListRange(m_vScrollBar, static_cast<int>(m_entries.size()), visible, m_reservedLines);
    }

    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    std::map<int32_t, Entry> m_entries;
    int32_t m_selected = 0;
    int32_t m_firstLine = 0;
    int32_t m_scrollX = 0;
    int32_t m_maxTextWidth = 0;
    int32_t m_canScroll = 0;
    int32_t m_reservedLines = 0;
    UIScrollBar* m_vScrollBar = nullptr;
    UIScrollBar* m_hScrollBar = nullptr;
    int32_t m_transparent = 0;
    int32_t m_lineHeight = 16;
    uint32_t m_highlightColor = 0xFBDFCA;

protected:
    // Files the entry under the next line number and widens the extent.
    void AddEntry(const Entry& entry, const char* text)
    {
        const auto key = static_cast<int32_t>(m_entries.size());
        m_entries.emplace(key, entry);
        if (text && *text)
            m_maxTextWidth = std::max(m_maxTextWidth, GetTextWidth(text, 0, 0, 12, false, false));
        UpdateScrollBar();
    }
};
