#pragma once

#include "controls/gauges/UIScrollBar.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cstdint>

// The scrolling and selection messages every list box answers alike, whether its lines
// are a vector or a map: 7 to 12 scroll (answering how far they really moved), 18 and 19
// step the selection, 40 selects a line. Box is a list box with the shared field names.
namespace ListBoxMsgs
{

constexpr int kScrollLines = 7;
constexpr int kScrollPixels = 8;
constexpr int kPageUp = 9;
constexpr int kPageDown = 10;
constexpr int kPageLeft = 11;
constexpr int kPageRight = 12;
constexpr int kSelectUp = 18;
constexpr int kSelectDown = 19;
constexpr int kSelect = 40;
// How far one page left or right moves the text, in pixels.
constexpr int kSideStep = 15;

template <typename Box> int Visible(const Box& box)
{
    return box.m_lineHeight > 0 ? box.m_height / box.m_lineHeight : 0;
}

// Redraws the bar, the box and, when it shows its parent through, the parent; the keyed
// lists also their outermost window.
template <typename Box> void AfterScroll(Box& box, UIScrollBar* bar, bool invalidateRoot)
{
    if (bar)
        bar->Invalidate();
    box.Invalidate();
    if (box.m_transparent && box.m_parent)
        box.m_parent->Invalidate();
    if (invalidateRoot)
        box.GetRoot()->Invalidate();
}

// The first line never goes below 0, and never past the bound while the bound is not
// negative.
template <typename Box> int ScrollTo(Box& box, int count, int64_t line, bool invalidateRoot)
{
    const int old = box.m_firstLine;
    line = std::max<int64_t>(line, 0);
    const int64_t bound = static_cast<int64_t>(count) + box.m_reservedLines - Visible(box);
    if (bound >= 0 && line > bound)
        line = bound;
    box.m_firstLine = static_cast<int32_t>(line);
    if (box.m_vScrollBar)
        box.m_vScrollBar->m_pos = box.m_firstLine;
    AfterScroll(box, box.m_vScrollBar, invalidateRoot);
    return box.m_firstLine - old;
}

// The lower limit first, then the bound, so a negative bound wins and the text moves right.
template <typename Box> int ScrollSideTo(Box& box, int64_t x, bool invalidateRoot)
{
    const int old = box.m_scrollX;
    x = std::max<int64_t>(x, 0);
    const int64_t bound = static_cast<int64_t>(box.m_maxTextWidth) + 16 * box.m_canScroll - box.m_width;
    if (x > bound)
        x = bound;
    box.m_scrollX = static_cast<int32_t>(x);
    if (box.m_hScrollBar)
        box.m_hScrollBar->m_pos = box.m_scrollX;
    AfterScroll(box, box.m_hScrollBar, invalidateRoot);
    return box.m_scrollX - old;
}

// The selection lowered to the last line when the list has lines (an empty list keeps it).
inline int ClampToLast(int index, int count)
{
    return count > 0 && index > count - 1 ? count - 1 : index;
}

// The background of a drawing pass: the key colour (the parent shows through and is
// redrawn) or the box's own colour.
template <typename Box> void ClearBackground(Box& box, bool transparent)
{
    if (transparent)
    {
        box.ClearDC(UIWindow::kTransparentKey);
        if (box.m_parent)
            box.m_parent->Invalidate();
        return;
    }
    box.ClearDC(static_cast<uint32_t>(box.m_bgRed & 0xFF) | static_cast<uint32_t>(box.m_bgGreen & 0xFF) << 8 |
                static_cast<uint32_t>(box.m_bgBlue & 0xFF) << 16);
}

// Handles msg when it is one of the shared ones; false otherwise.
template <typename Box> bool Handle(Box& box, int count, int msg, intptr_t a, bool invalidateRoot, int64_t& result)
{
    result = 0;
    const int visible = Visible(box);
    switch (msg)
    {
    case kScrollLines: result = ScrollTo(box, count, box.m_firstLine + static_cast<int64_t>(a), invalidateRoot); return true;
    case kPageUp: result = ScrollTo(box, count, box.m_firstLine - static_cast<int64_t>(visible) + 1, invalidateRoot); return true;
    case kPageDown: result = ScrollTo(box, count, box.m_firstLine + static_cast<int64_t>(visible) - 1, invalidateRoot); return true;
    case kScrollPixels: result = ScrollSideTo(box, box.m_scrollX + static_cast<int64_t>(a), invalidateRoot); return true;
    case kPageLeft: result = ScrollSideTo(box, box.m_scrollX - static_cast<int64_t>(kSideStep), invalidateRoot); return true;
    case kPageRight: result = ScrollSideTo(box, box.m_scrollX + static_cast<int64_t>(kSideStep), invalidateRoot); return true;
    case kSelectUp:
        box.m_selected = std::max(box.m_selected - 1, 0);
        if (box.m_selected < box.m_firstLine)
            box.SendMsg(nullptr, kScrollLines, -1, 0, 0, 0);
        break;
    case kSelectDown:
        box.m_selected = ClampToLast(box.m_selected + 1, count);
        if (box.m_selected > box.m_firstLine + visible - 1)
            box.SendMsg(nullptr, kScrollLines, 1, 0, 0, 0);
        break;
    case kSelect:
        box.m_selected = ClampToLast(static_cast<int>(std::clamp<intptr_t>(a, 0, INT32_MAX)), count);
        // One line up or one line down at most: a selection farther away stays out of view.
        if (box.m_selected < box.m_firstLine)
            box.SendMsg(nullptr, kScrollLines, -1, 0, 0, 0);
        if (box.m_selected > box.m_firstLine + visible - 1)
            box.SendMsg(nullptr, kScrollLines, 1, 0, 0, 0);
        break;
    default: return false;
    }
    box.Invalidate();
    box.UpdateScrollBar();
    return true;
}

// The wheel scrolls three lines while the list can scroll: down for a turn towards the user.
template <typename Box> void Wheel(Box& box, int delta)
{
    if (box.m_canScroll)
        box.SendMsg(box.m_vScrollBar, kScrollLines, delta < 0 ? 3 : -3, 0, 0, 0);
}

} // namespace ListBoxMsgs
