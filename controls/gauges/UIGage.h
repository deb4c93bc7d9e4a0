#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// The base of the small flat bars over actors and in party lists: the palette the bars
// are painted in (COLORREF, red in the low byte). A gauge never answers a hit test, so
// clicks pass through it to what lies beneath.
class UIGage : public UIWindow
{
public:
    static constexpr uint32_t Rgb(int r, int g, int b)
    {
        return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
               static_cast<uint32_t>(b & 0xFF) << 16;
    }
    // Below this share (percent) the first and third bars take their low colours.
    static constexpr int kLowPercent = 25;

    bool CanHitTest() override { return false; }

    void SetEmptyColor(uint32_t colour) { m_emptyColor = colour; }

    uint32_t m_borderColor = Rgb(20, 25, 155);
    uint32_t m_emptyColor = Rgb(68, 68, 68);
    uint32_t m_hpColor = Rgb(22, 234, 37);
    uint32_t m_spColor = Rgb(29, 101, 219);
    uint32_t m_hpLowColor = Rgb(234, 22, 22);
    uint32_t m_thirdColor = Rgb(255, 228, 225);
    uint32_t m_thirdLowColor = Rgb(234, 22, 22);
    uint32_t m_fourthColor = Rgb(255, 192, 96);

protected:
    // Fills a bar of the given inner width (at least nothing) in one colour.
    void FillBar(int x, int y, int width, int height, uint32_t colour);
};
