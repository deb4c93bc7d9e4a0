#include "controls/text/UIStaticText_LF.h"

#include <algorithm>

void UIStaticText_LF::SetText(const std::string& text)
{
    m_text = text;
    m_lines.clear();
    BreakStyledText(m_text.c_str(), &m_lines, m_width, m_fontType, m_fontHeight, m_bold != 0);
    const int n = static_cast<int>(m_lines.size());
    const int height = n > 0 ? n * m_fontHeight + (n - 1) * m_lineSpacing : 0;
    // A canvas of at least one row keeps an empty text drawable.
    Resize(m_width, std::max(height, 1));
    Invalidate();
}

void UIStaticText_LF::OnDraw()
{
    ClearDC(kTransparentKey);
    int y = 0;
    for (const std::string& line : m_lines)
    {
        DrawStyledTextLine(0, y, line, m_width, m_drawOption, m_fontType, m_fontHeight,
                           static_cast<uint32_t>(m_colour), m_bold != 0);
        y += m_fontHeight + m_lineSpacing;
    }
}

void UIStaticText_LF::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x, y);
}

void UIStaticText_LF::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x, y);
}

void UIStaticText_LF::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
