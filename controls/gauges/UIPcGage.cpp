#include "controls/gauges/UIPcGage.h"

void UIPcGage::SetHp(int current, int maximum)
{
    m_curHp = current;
    m_maxHp = maximum;
    Invalidate();
}

void UIPcGage::SetSp(int current, int maximum)
{
    m_curSp = current;
    m_maxSp = maximum;
    if (maximum != 0)
    {
        m_spShown = 1;
        if (m_height <= 5)
            Resize(m_width, 9);
    }
    Invalidate();
}

int UIPcGage::ShareWidth(int percent) const
{
    const float p = static_cast<float>(percent);
    return static_cast<int>(static_cast<float>(m_width) * p / 100.0f - 2.0f);
}

void UIPcGage::OnDraw()
{
    ClearDC(m_borderColor);
    const auto share = [](int current, int maximum)
    { return static_cast<int>(static_cast<int64_t>(current) * 100 / maximum); };
    if (m_spShown == 0)
    {
        FillRect(1, 1, m_width - 2, m_height - 2, m_emptyColor);
        if (m_maxHp == 0)
            return;
        const int p = share(m_curHp, m_maxHp);
        if (p != 0)
            FillBar(1, 1, ShareWidth(p), m_height - 2, p < kLowPercent ? m_hpLowColor : m_hpColor);
        return;
    }
    const int row = (m_height - 3) / 2;
    const int spY = m_height / 2 + 1;
    FillRect(1, 1, m_width - 2, row, m_emptyColor);
    FillRect(1, spY, m_width - 2, row, m_emptyColor);
    if (m_maxHp == 0 || m_maxSp == 0)
        return;
    const int p = share(m_curHp, m_maxHp);
    const int s = share(m_curSp, m_maxSp);
    if (p != 0)
        FillBar(1, 1, ShareWidth(p), row, p < kLowPercent ? m_hpLowColor : m_hpColor);
    if (s != 0)
        FillBar(1, spY, ShareWidth(s), row, m_spColor);
}
