#include "controls/balloons/UIVerticalNameBalloonText.h"

#include <algorithm>

void UIVerticalNameBalloonText::OnDraw()
{
    ClearDC(kTransparentKey);
    int y = 4;
    if (HasImage())
    {
        if (const CBitmapRes* picture = Picture())
            DrawBitmap((m_width - 24) / 2, 0, picture, 1);
        y = 28;
    }
    const int height = NameFontHeight();
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const int x = 4 + static_cast<int>(i) * (height + 2);
        TextOutVerticalWithOutline(x, y, m_lines[i].c_str(), 0, m_textColor, m_shadowColor, 0, height,
                                   NameFontBold());
    }
}

void UIVerticalNameBalloonText::SetSingleLine(const std::string& text)
{
    if (!m_lines.empty() && m_lines.front() == text)
        return;
    m_lines.assign(1, text);
    const int height = NameFontHeight();
    m_textHeight = std::max(32, GetVerticalTextHeight(text.c_str(), 0, 0, height, NameFontBold()) + 8);
    Resize(height + 8, m_textHeight);
    Invalidate();
}
