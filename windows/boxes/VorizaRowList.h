#pragma once

#include "ui/UIWindow.h"

#include <vector>

class UIVorizaScrollBar;

// The scrolling list under both Voriza boxes' ingredient lists: rows 30 pixels high from
// y 7 down, a slim bar at the right edge, the wheel scrolling 15 pixels a notch. Rows
// hidden by their list leave the row order at the next layout and stay hidden children.
class VorizaRowList : public UIWindow
{
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kTop = 7;
    static constexpr int kWheelStep = 15;
    static constexpr int kLayoutMsg = 87;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int ScrollPos() const { return m_scroll; }
    int MaxScroll() const;
    const std::vector<UIWindow*>& RowWindows() const { return m_rowWindows; }

protected:
    void AddRowWindow(UIWindow* row);
    // A row of the list shown again: back at the end of the order unless it is in it.
    void ReturnRowWindow(UIWindow* row);
    // Shown rows placed top to bottom, hidden ones dropped from the order, the range set.
    void Relayout();
    // The scroll position moved by delta within range; the distance moved.
    int ScrollBy(int delta);

    std::vector<UIWindow*> m_rowWindows;

private:
    UIVorizaScrollBar* m_bar = nullptr;
    int m_scroll = 0;
};
