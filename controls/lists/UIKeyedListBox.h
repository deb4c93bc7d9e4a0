#pragma once

#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/ListBoxBars.h"
#include "controls/lists/ListBoxMessages.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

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

    void OnDraw() override
    {
        ListBoxMsgs::ClearBackground(*this, DrawsTransparent());
        const int count = static_cast<int>(m_entries.size());
        const int end = std::min(count, m_firstLine + ListBoxMsgs::Visible(*this) - m_reservedLines);
        uint32_t colour = 0;
        for (int i = std::max(m_firstLine, 0); i < end; ++i)
        {
            const auto it = m_entries.find(i);
            if (it == m_entries.end())
                continue;
            const int row = i - m_firstLine;
            if (i == m_selected || IsMarked(it->second))
                FillRect(0, row * m_lineHeight, m_width, m_lineHeight - 1, SelectionColour());
            StartLineColour(it->second, colour);
            TextOutWithColorCodes(3 - m_scrollX, row * m_lineHeight, it->second.text.c_str(), 0, &colour, 0, 12,
                                  false);
        }
    }
    // Selects the line under the point (-1 off the lines); tells nobody.
    void OnLBtnDown(int x, int y) override
    {
        m_selected = LineAt(x, y);
        Invalidate();
    }
    // A double click on a selected line tells the parent (message 6, the box's id and the
    // line's value).
    void OnLBtnDblClk(int /*x*/, int /*y*/) override
    {
        const auto it = m_entries.find(m_selected);
        if (m_selected != -1 && it != m_entries.end() && m_parent)
            m_parent->SendMsg(this, 6, m_id, NotifyValue(m_selected, it->second), 0, 0);
    }
    void OnWheel(int delta) override { ListBoxMsgs::Wheel(*this, delta); }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        int64_t result = 0;
        if (ListBoxMsgs::Handle(*this, static_cast<int>(m_entries.size()), msg, a, true, result))
            return result;
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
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
    // The line under a box-relative point, -1 outside the box or off the lines.
    int LineAt(int x, int y) const
    {
        if (x < 0 || x >= m_width || y < 0 || y >= m_height || m_lineHeight <= 0)
            return -1;
        const int index = y / m_lineHeight + m_firstLine;
        return index >= 0 && index < static_cast<int>(m_entries.size()) ? index : -1;
    }
    // The colour a line starts in: the running colour of the pass unless the kind sets it.
    virtual void StartLineColour(const Entry& /*entry*/, uint32_t& /*colour*/) const {}
    // A line drawn highlighted whether or not it is selected.
    virtual bool IsMarked(const Entry& /*entry*/) const { return false; }
    // What a double click reports for a line.
    virtual int NotifyValue(int index, const Entry& /*entry*/) const { return index; }
    virtual bool DrawsTransparent() const { return m_transparent != 0; }
    virtual uint32_t SelectionColour() const { return m_highlightColor; }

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
