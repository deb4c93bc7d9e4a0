#include "controls/text/UIStaticText3.h"

void UIStaticText3::SetTextCentered(const char* text, int outline)
{
    m_outline = outline;
    m_xOffset = 0;
    Store(text);
    const int width = Width(m_fullText, 0, m_bold, m_italic) + (outline ? 2 : 0);
    if (m_width < width)
        SetTextEllipsis(text);
    else
        m_xOffset = static_cast<int>((m_width - width) * 0.5);
}
