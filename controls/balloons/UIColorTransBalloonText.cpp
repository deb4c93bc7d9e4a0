#include "controls/balloons/UIColorTransBalloonText.h"

void UIColorTransBalloonText::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_lines.empty())
        return;
    uint32_t colour = 0xFFFFFF;
    TextOutWithColorCodes(6, 4, m_lines.front().c_str(), 0, &colour, 0, 12, false);
}
