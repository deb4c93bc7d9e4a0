#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// A framed progress gauge of the achievement book: two one-pixel frames, a background and
// a bar of current / maximum; a balloon "label( current / maximum )" while the mouse
// rests on it. Nothing is drawn while the values make no sense (negative, or current past
// the maximum).
class UICustomGageBar : public UIWindow
{
public:
    void Create(int width, int height, int current, int maximum);
    void SetValues(int current, int maximum);
    void SetColours(uint32_t fill, uint32_t back, uint32_t outer, uint32_t inner);
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    // The bar's width in pixels for the values; -1 when nothing is drawn at all.
    int BarWidth() const;

    int m_current = -1;
    int m_maximum = -1;
    std::string m_label;
    uint32_t m_fillColour = 0xCE7B52;
    uint32_t m_backColour = 0xFFFFFF;
    uint32_t m_outerColour = 0xEFE7E7;
    uint32_t m_innerColour = 0xADADAD;
};
