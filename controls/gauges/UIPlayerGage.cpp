#include "controls/gauges/UIPlayerGage.h"

#include <algorithm>

UIPlayerGage::~UIPlayerGage()
{
    // The callables go last one first, the maximum of a pair before its current value.
    for (auto it = m_sources.rbegin(); it != m_sources.rend(); ++it)
    {
        it->maximum = nullptr;
        it->current = nullptr;
    }
}

void UIPlayerGage::SetSource(int index, Getter current, Getter maximum)
{
    if (index < 0 || index >= static_cast<int>(m_sources.size()))
        return;
    m_sources[static_cast<size_t>(index)] = {std::move(current), std::move(maximum)};
}

void UIPlayerGage::DrawBar(int y, const Source& source, BarColours colours)
{
    const int64_t den = std::max({source.current(), source.maximum(), int64_t{1}});
    const auto ratio = static_cast<float>(static_cast<double>(source.current()) / static_cast<double>(den));
    const bool low = ratio < 0.25f;
    uint32_t colour = m_spColor;
    switch (colours)
    {
    case BAR_HP: colour = low ? m_hpLowColor : m_hpColor; break;
    case BAR_SP: colour = m_spColor; break;
    case BAR_THIRD: colour = low ? m_thirdLowColor : m_thirdColor; break;
    case BAR_FOURTH: colour = m_fourthColor; break;
    }
    FillRect(1, y, m_width - 2, 3, m_emptyColor);
    FillBar(1, y, static_cast<int>(static_cast<float>(m_width - 2) * ratio), 3, colour);
}

void UIPlayerGage::OnDraw()
{
    ClearDC(m_borderColor);
    const Source& a = m_sources[SOURCE_A];
    const Source& b = m_sources[SOURCE_B];
    const Source& c = m_sources[SOURCE_C];
    const Source& d = m_sources[SOURCE_D];
    switch (m_mode)
    {
    case 7:
        if (c.IsSet())
            DrawBar(1, c, BAR_THIRD);
        return;
    case 8:
        if (!a.IsSet() || !b.IsSet() || !c.IsSet())
            return;
        DrawBar(1, a, BAR_HP);
        DrawBar(5, b, BAR_SP);
        DrawBar(9, c, BAR_THIRD);
        return;
    case 13:
    case 14:
        if (a.IsSet())
            DrawBar(1, a, BAR_HP);
        return;
    default:
        if (!a.IsSet() || !b.IsSet())
            return;
        DrawBar(1, a, BAR_HP);
        DrawBar(5, b, BAR_SP);
        if (m_mode != 9 && m_mode != 10 && d.IsSet())
            DrawBar(9, d, BAR_FOURTH);
        return;
    }
}
