#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// A flat bar in the skin's colours over two 64-bit numbers the owner sets, with the
// filled share in a balloon while the mouse rests on it. A maximum of 99999999 means
// there is no bar to show.
class UIINT64BarGraph : public UIWindow
{
public:
    static constexpr int64_t kNoBar = 99999999;

    void OnDraw() override;
    void OnMouseHover(int x, int y) override;

    // Each value as its low and high 32-bit halves; the owner redraws.
    void SetValue(uint32_t curLow, int32_t curHigh, uint32_t maxLow, int32_t maxHigh);

    uint8_t m_noLowColor = 0;
    int64_t m_curValue = 0;
    int64_t m_maxValue = 0;

private:
    bool Drawable() const { return m_maxValue >= m_curValue && m_maxValue != kNoBar; }
};
