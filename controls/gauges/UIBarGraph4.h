#pragma once

#include "controls/gauges/UIBarGraph3.h"

#include <cstdint>

// A flat bar in the skin's colours over two values its owner keeps, read through pointers
// at every draw, with the filled share in a balloon while the mouse rests on it. Nonsense
// values (no pointer, current above maximum) leave it unpainted.
class UIBarGraph4 : public UIBarGraph3
{
public:
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;

    // Set by every owner: 1 keeps the fill out of red below a quarter.
    uint8_t m_noLowColor = 0;

private:
    bool Usable() const { return m_curPtr && m_maxPtr && *m_maxPtr >= *m_curPtr; }
    float Ratio() const { return static_cast<float>(*m_curPtr) / static_cast<float>(*m_maxPtr); }
};
