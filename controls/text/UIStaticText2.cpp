#include "controls/text/UIStaticText2.h"

void UIStaticText2::SetTextAutoSize(const char* text, int outline)
{
    m_outline = outline;
    Store(text);
    const int width = Width(m_fullText, 0, m_bold, m_italic) + (outline ? 2 : 0);
    if (m_width < width)
        SetTextEllipsis(text);
    else
        Resize(width, m_height);
}
