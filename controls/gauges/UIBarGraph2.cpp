#include "controls/gauges/UIBarGraph2.h"

#include "controls/gauges/UIGage.h"

#include <cstdio>

void UIBarGraph2::OnDraw()
{
    const uint32_t empty = UIGage::Rgb(m_emptyRed, m_emptyGreen, m_emptyBlue);
    const uint32_t fill = UIGage::Rgb(m_fillRed, m_fillGreen, m_fillBlue);
    if (m_vertical != 0)
    {
        ClearDC(empty);
        if (m_percent != 0.0f)
        {
            const int c = static_cast<int>(static_cast<float>(m_height) * m_percent / 100.0f);
            FillRect(0, m_height - c, m_width, c, fill);
        }
        return;
    }
    FillRect(0, 0, m_width, m_height, UIGage::Rgb(0, 255, 255));
    FillRect(1, 1, m_width - 2, m_height - 2, empty);
    if (m_percent != 0.0f)
        FillRect(1, 1, static_cast<int>(static_cast<float>(m_width - 2) * m_percent / 100.0f), m_height - 2, fill);
    char text[32];
    std::snprintf(text, sizeof(text), "%3ld%%", static_cast<long>(m_percent));
    TextOutA((m_width >> 1) - 20, (m_height >> 1) - 7, text, 0, 1, 16, UIGage::Rgb(255, 255, 0), false, false);
}
