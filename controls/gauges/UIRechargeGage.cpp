#include "controls/gauges/UIRechargeGage.h"

void UIRechargeGage::SetValue(int current, int maximum)
{
    m_curValue = current;
    m_maxValue = maximum;
    Invalidate();
}

void UIRechargeGage::OnDraw()
{
    ClearDC(m_borderColor);
    FillRect(1, 1, m_width - 2, m_height - 2, m_emptyColor);
    if (m_maxValue == 0)
        return;
    const auto p = static_cast<int>(static_cast<int64_t>(m_curValue) * 100 / m_maxValue);
    if (p == 0)
        return;
    FillBar(1, 1, static_cast<int>(static_cast<float>(m_width) * static_cast<float>(p) / 100.0f - 2.0f),
            m_height - 2, m_hpColor);
}
