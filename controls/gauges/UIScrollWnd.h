#pragma once

#include "ui/UIWindow.h"

#include <map>
#include <utility>

class UIScrollBar;

// A child window showing a content area larger than itself. The owner places children at
// content positions (AddScrollChild, MoveScrollChild); before every draw the window moves
// them by the scroll offsets, copies the visible part of each into its own canvas, and
// shows a horizontal and a vertical bar only while the content is wider or taller than
// the room left. Subclasses paint the background in OnDraw.
class UIScrollWnd : public UIWindow
{
public:
    static constexpr int kBarSize = 13;
    static constexpr int kWheelStep = 3;

    UIScrollWnd(int width, int height);
    ~UIScrollWnd() override;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    // One notch moves 3 pixels, only while the vertical bar shows (through SendMsg).
    void OnWheel(int delta) override;
    // The bars' scroll messages 7 to 12: the answer is the distance really moved.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    bool DoDraw(int force) override;
    // Decides which bars show (two passes: one bar narrows the room for the other), sets
    // their ranges and clamps the scroll positions.
    virtual void UpdateScrollBars();

    // The caller moves the child to its content position first.
    void AddScrollChild(UIWindow* child);
    void MoveScrollChild(UIWindow* child, int x, int y);
    void RemoveChild(UIWindow* child, bool deleteIt);
    // Every child goes, the bars as well; the positions return to 0.
    void ClearChildren();

    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    UIScrollBar* m_hBar = nullptr;
    UIScrollBar* m_vBar = nullptr;
    int m_vBarWidth = kBarSize;
    int m_hBarHeight = kBarSize;
    int m_scrollX = 0;
    int m_scrollY = 0;
    bool m_hBarShown = false;
    bool m_vBarShown = false;
    std::map<UIWindow*, std::pair<int, int>> m_positions;

protected:
    // Draws a content child and copies its visible part into the canvas.
    bool DrawClippedChild(UIWindow* child, int force);

private:
    // The scroll position of one axis moved by delta and clamped; answers the distance.
    int ScrollBy(bool vertical, int delta);
    bool IsBar(const UIWindow* w) const;
};
