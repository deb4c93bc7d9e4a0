#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/posting/SnsCaptureTarget.h"

// The region selection overlay (283) over the whole screen, for the posting window's
// screenshot. Mode 1 darkens the screen and lets the player drag a rectangle whose width
// is cut to whole multiples of 12 pixels from the start point; mode 2 takes the whole
// client area at the next mouse movement. Either way the rectangle goes to the posting
// window (282), and the overlay deletes itself.
class UIControlRectWnd : public UIFrameWnd
{
public:
    static constexpr int kWidthStep = 12;
    static constexpr uint32_t kShade = 0x80000000;
    static constexpr int kDragCursor = 9;

    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    // Started by the posting window after it set done and mode.
    void Begin();
    void Refresh();

    // The highlight while dragging to (mx, my): empty (all 0) when none shows.
    SnsCaptureTarget::Rect DragHighlight(float mx, float my) const;
    // The rectangle a release at (mx, my) captures.
    SnsCaptureTarget::Rect ReleaseRect(float mx, float my) const;

    bool m_dragging = false;
    float m_startX = 0, m_startY = 0;
    int m_done = 0;
    int m_mode = 1;

private:
    // Deletes the overlay and hands the rectangle on, unless the overlay is done or the
    // posting window is gone.
    void HandOver(const SnsCaptureTarget::Rect& rect);
};
