#include "controls/gauges/UIINT64BarGraph.h"

#include "controls/gauges/SkinColourBar.h"

void UIINT64BarGraph::SetValue(uint32_t curLow, int32_t curHigh, uint32_t maxLow, int32_t maxHigh)
{
    m_curValue = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(curHigh)) << 32 | curLow);
    m_maxValue = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(maxHigh)) << 32 | maxLow);
}

void UIINT64BarGraph::OnDraw()
{
    if (!Drawable())
        return;
    if (m_maxValue == 0)
    {
        SkinColourBar::Draw(*this, false, 0, false);
        return;
    }
    const double ratio = static_cast<double>(m_curValue) / static_cast<double>(m_maxValue);
    const int width = static_cast<int>(static_cast<double>(m_width - 2) * ratio);
    SkinColourBar::Draw(*this, ratio != 0.0, width, m_noLowColor == 0 && ratio * 100.0 < 25.0);
}

void UIINT64BarGraph::OnMouseHover(int /*x*/, int /*y*/)
{
    if (Drawable() && m_maxValue != 0)
        SkinColourBar::ShowShare(*this, static_cast<double>(m_curValue) / static_cast<double>(m_maxValue));
}
