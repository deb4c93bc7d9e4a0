#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class UIScrollBar;

// The scrolling list of text lines windows use for lists, logs and read-only text: lines
// of one height, a highlighted selection, a vertical and a horizontal scroll bar as
// children, and colour codes inside the lines. A double click on the selected line
// reports window message 6 with the box's id and the line's index to the parent.
class UIListBox : public UIWindow
{
public:
    static constexpr int kNotifyMsg = 6;
    static constexpr int kItemInfoMsg = 98;

    UIListBox() = default;
    ~UIListBox() override = default;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int /*x*/, int /*y*/) override {}
    void OnWheel(int delta) override;
    // Scrolling (7 to 12), the selection (18, 19, 40) and item information (98, the item
    // record in c, the no-comparison flag in d).
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Stores the transparent flag, sizes and places the box, and builds the bars.
    virtual void Create(int x, int y, int width, int height, int transparent);
    virtual void AddItem(const char* text);
    virtual void ClearItems();
    virtual void UpdateScrollBar();

    // The line under a box-relative point; -1 outside the box, below the last line or
    // when the box is not selectable.
    int GetItemIndexAt(int x, int y) const;
    int VisibleRows() const { return m_lineHeight > 0 ? m_height / m_lineHeight : 0; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }

    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    std::vector<std::string> m_lines;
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
    uint8_t m_outlineMode = 0;
    uint32_t m_highlightColor = 0xFBDFCA; // red 202, green 223, blue 251
    uint8_t m_selectable = 1;
    uint32_t m_textColor = 0;
    uint8_t m_centerVertically = 0;

protected:
    // The colour each drawing pass starts in.
    virtual uint32_t PassColour() const { return m_textColor; }
    // Around each line drawn: a kind may change the running colour for that line.
    virtual void BeginLine(int /*index*/, uint32_t& /*colour*/) const {}
    virtual void EndLine(int /*index*/, uint32_t& /*colour*/) const {}
    virtual bool CentresLines() const { return m_centerVertically == 1; }
    // One line drawn from the running colour, which its colour codes change.
    virtual void DrawLine(int x, int y, const std::string& line, uint32_t* colour);
    // Sends the parent message 6 with the box's id and a value.
    void Notify(int value);
};
