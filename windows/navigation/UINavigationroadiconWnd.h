#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

#include <utility>

class UIStaticBitmap;

// The road icon picker (306): eight icons in two rows of four; a click on one sends it to
// the route finder, which marks the route with it.
class UINavigationroadiconWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kIconMsg = 40;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The top left corner of icon 1 to 8's cell; x 0 (row 1) for any other.
    static std::pair<int, int> IconCell(int icon);
    // The icon under a window point; 0 between and outside the cells.
    static int IconAt(int x, int y);

    UIStaticBitmap* SelectionFrame() const { return m_selection; }

private:
    UIStaticBitmap* m_selection = nullptr;
};
