#pragma once

#include "app/CSkinMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>

// The drop-down half of every combo box: a list box whose selection follows the mouse,
// where a release over a line chooses it and the choice goes out as window message 39 to
// the window whose id the list was given (its parent while no window has that id), and
// Enter (message 0) chooses for that window alone. Both close the pop-up combo window.
template <typename ListBase> class UIComboList : public ListBase
{
public:
    static constexpr int kChoiceMsg = 39;
    static constexpr int kAddLineMsg = 31;
    static constexpr int kSelectMsg = 40;
    static constexpr int kSetOwnerMsg = 83;
    static constexpr int kPrevMsg = 18;
    static constexpr int kNextMsg = 19;
    // No window has this id: the choice then goes to the parent.
    static constexpr int32_t kNoOwner = 10007;
    static constexpr int kPopupComboWnd = 26;

    void Resize(int cx, int cy) override
    {
        ListBase::Resize(cx, cy);
        this->m_firstLine = 0;
        if (UIScrollBar* bar = this->m_vScrollBar)
        {
            bar->m_pos = 0;
            bar->Move(cx - 13, 0);
            if (this->m_canScroll)
                bar->Invalidate();
        }
    }
    // The list box's selection on a press and its report on a double click are off.
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnLBtnDblClk(int /*x*/, int /*y*/) override {}
    void OnMouseMove(int x, int y) override
    {
        const int index = LineAt(x, y);
        if (index != this->m_selected)
        {
            this->m_selected = index;
            this->Invalidate();
        }
    }
    void OnLBtnUp(int x, int y) override
    {
        this->m_selected = LineAt(x, y);
        UIWindow* owner = g_windowMgr.GetWindow(m_ownerId);
        if (!owner)
            owner = this->m_parent;
        if (owner)
            ReportChoice(*owner);
        g_windowMgr.DeleteWindow(kPopupComboWnd);
    }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        switch (msg)
        {
        case 0:
            if (UIWindow* owner = g_windowMgr.GetWindow(m_ownerId))
                ReportChoice(*owner);
            if (g_windowMgr.GetWindow(kPopupComboWnd))
                g_windowMgr.DeleteWindow(kPopupComboWnd);
            return 0;
        case kPrevMsg:
            if (Count() > 0)
            {
                this->m_selected = std::max(this->m_selected - 1, 0);
                if (this->m_selected < this->m_firstLine)
                    this->m_firstLine = this->m_selected;
                Refresh();
            }
            return 0;
        case kNextMsg:
            if (Count() > 0)
            {
                this->m_selected = std::min(this->m_selected + 1, Count() - 1);
                const int v = this->m_selected + this->m_reservedLines - Visible();
                if (this->m_firstLine <= v)
                    this->m_firstLine = v + 1;
                Refresh();
            }
            return 0;
        case kAddLineMsg:
            AddLineFromMsg(reinterpret_cast<const char*>(a), b, c);
            this->Invalidate();
            return 0;
        case kSelectMsg:
        {
            // Compared unsigned: an empty list keeps the index it has.
            const auto last = static_cast<uint32_t>(Count() - 1);
            int index = a < 0 ? 0 : static_cast<int>(a);
            if (static_cast<uint32_t>(index) > last)
                index = static_cast<int>(last);
            this->m_selected = Count() > 0 ? index : this->m_selected;
            Refresh();
            return 0;
        }
        case kSetOwnerMsg:
            m_ownerId = static_cast<int32_t>(a);
            return 0;
        default:
            return ListBase::SendMsg(sender, msg, a, b, c, d);
        }
    }
    // The list's range, keeping the selection in view while the list scrolls.
    void UpdateScrollBar() override
    {
        ListBase::UpdateScrollBar();
        UIScrollBar* bar = this->m_vScrollBar;
        if (this->m_canScroll)
        {
            const int visible = Visible();
            if (this->m_selected < this->m_firstLine)
                this->m_firstLine = this->m_selected;
            else if (this->m_selected >= this->m_firstLine + visible)
                this->m_firstLine = this->m_selected + 1 - visible;
            this->m_firstLine = std::clamp(this->m_firstLine, 0, std::max(Count() - visible, 0));
            if (bar)
                bar->m_pos = this->m_firstLine;
        }
        if (bar)
            bar->Invalidate();
    }

    int32_t m_ownerId = kNoOwner;

protected:
    virtual int Count() const = 0;
    virtual void AddLineFromMsg(const char* text, intptr_t b, intptr_t c) = 0;
    // Message 39 with the chosen line (-1 for none).
    virtual void ReportChoice(UIWindow& to) { to.SendMsg(nullptr, kChoiceMsg, this->m_selected, 0, 0, 0); }
    // The text of a line, empty for a line that does not exist.
    virtual std::string LineText(int index) const = 0;
    virtual uint32_t LineColour(int /*index*/) const { return 0; }

    int Visible() const { return this->m_lineHeight > 0 ? this->m_height / this->m_lineHeight : 0; }
    // The line under a point, -1 off the lines.
    virtual int LineAt(int x, int y) const
    {
        if (x < 0 || x >= this->m_width || y < 0 || y >= this->m_height || this->m_lineHeight <= 0)
            return -1;
        const int index = y / this->m_lineHeight + this->m_firstLine;
        return index >= 0 && index < Count() ? index : -1;
    }
    void Refresh()
    {
        UpdateScrollBar();
        this->Invalidate();
    }
    static uint32_t Chip(int x, int y)
    {
        int r = 0, g = 0, b = 0;
        g_skinMgr.GetColorChip(x, y, r, g, b);
        return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
               static_cast<uint32_t>(b & 0xFF) << 16;
    }
    // The framed list in the skin's colours, its corner pictures, the selected row and the
    // lines in their colours.
    void DrawFramedList()
    {
        const int w = this->m_width, h = this->m_height;
        this->ClearDC(Chip(6, 6));
        this->FillRect(1, 1, w - 2, h - 2, Chip(2, 2));
        const auto corner = [](const char* name) { return GetUIBitmap(UIPath(name)); };
        DrawCorner(corner("basic_interface\\sysboxs_lu.bmp"), false, false);
        DrawCorner(corner("basic_interface\\sysboxs_ld.bmp"), false, true);
        DrawCorner(corner("basic_interface\\sysboxs_ru.bmp"), true, false);
        DrawCorner(corner("basic_interface\\sysboxs_rd.bmp"), true, true);
        DrawLines(Chip(6, 2));
        if (this->m_canScroll)
            this->FillRect(w - 16, 0, 16, h, Chip(2, 2));
        if (this->m_parent)
            this->m_parent->Invalidate();
    }
    void DrawLines(uint32_t selectionColour)
    {
        const int end = std::min(Count(), this->m_firstLine + Visible() - this->m_reservedLines);
        for (int i = std::max(this->m_firstLine, 0); i < end; ++i)
        {
            const int row = (i - this->m_firstLine) * this->m_lineHeight;
            if (i == this->m_selected)
                this->FillRect(3, row + 1, this->m_width - 6, this->m_lineHeight - 2, selectionColour);
            const std::string text = LineText(i);
            this->TextOutA(3 - this->m_scrollX, row + 2, text.c_str(), 0, 0, 12, LineColour(i), false, false);
        }
    }

private:
    void DrawCorner(const CBitmapRes* bitmap, bool right, bool bottom);
};

#include "resource/CBitmapRes.h"

template <typename ListBase>
void UIComboList<ListBase>::DrawCorner(const CBitmapRes* bitmap, bool right, bool bottom)
{
    if (!bitmap)
        return;
    const int x = right ? this->m_width - bitmap->GetWidth() : 0;
    const int y = bottom ? this->m_height - bitmap->GetHeight() : 0;
    this->DrawBitmap(x, y, bitmap, 0);
}
