#include "controls/gauges/UIMonsterGage.h"

#include "session/CSessionMgr.h"

UIMonsterGage::UIMonsterGage()
{
    m_borderColor = Rgb(16, 24, 156);
    m_emptyColor = Rgb(66, 65, 66);
    m_hpColor = Rgb(255, 0, 231);
    m_hpLowColor = Rgb(255, 255, 0);
    m_spShown = 1;
}

void UIMonsterGage::OnDraw()
{
    if (g_sessionMgr.IsPlayerInState3())
    {
        ClearDC(kTransparentKey);
        return;
    }
    ClearDC(m_borderColor);
    FillRect(1, 1, m_width - 2, m_height - 2, m_emptyColor);
    if (m_maxHp <= 0)
        return;
    const float p = static_cast<float>(m_curHp) * 100.0f / static_cast<float>(m_maxHp);
    if (p <= 0.0f)
        return;
    const int width = static_cast<int>(static_cast<float>(m_width - 2) * p / 100.0f);
    FillBar(1, 1, width, m_height - 2, p < static_cast<float>(m_lowThreshold) ? m_hpLowColor : m_hpColor);
}
