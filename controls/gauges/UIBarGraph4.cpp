#include "controls/gauges/UIBarGraph4.h"

#include "controls/gauges/SkinColourBar.h"

void UIBarGraph4::OnDraw()
{
    if (!Usable())
        return;
    if (*m_maxPtr == 0)
    {
        SkinColourBar::Draw(*this, false, 0, false);
        return;
    }
    const float ratio = Ratio();
    const int width = static_cast<int>(static_cast<float>(m_width - 2) * ratio);
    SkinColourBar::Draw(*this, ratio != 0.0f, width, m_noLowColor == 0 && ratio * 100.0f < 25.0f);
}

void UIBarGraph4::OnMouseHover(int /*x*/, int /*y*/)
{
    if (Usable() && *m_maxPtr != 0)
        SkinColourBar::ShowShare(*this, static_cast<double>(Ratio()));
}
