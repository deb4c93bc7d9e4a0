#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// The grip on an edge or corner of a resizable window. It resizes nothing itself: while
// the mouse is held every move tells the parent the size it would have (message 14 with
// the mode and the size), and the release asks the parent to come back into the screen.
class UIResizer : public UIWindow
{
public:
    static constexpr int kResizeMsg = 14;

    enum Mode
    {
        LEFT = 0,
        RIGHT = 1,
        TOP = 2,
        BOTTOM = 3,
        TOP_LEFT = 4,
        TOP_RIGHT = 5,
        BOTTOM_LEFT = 6,
        BOTTOM_RIGHT = 7,
    };

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    void SetBitmap(const char* name);
    void SetColors(uint32_t bar, uint32_t background);
    void SetResizeMode(int mode) { m_mode = mode; }

    std::string m_bitmapName;
    int32_t m_dragStartX = 0;
    int32_t m_dragStartY = 0;
    int32_t m_mode = LEFT;
    int32_t m_parentWidth = 0;
    int32_t m_parentHeight = 0;
    uint32_t m_barColor = kTransparentKey;
    uint32_t m_backgroundColor = kTransparentKey;

private:
    bool HoldsCapture() const;
};
