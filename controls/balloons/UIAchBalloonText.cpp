#include "controls/balloons/UIAchBalloonText.h"

#include "controls/text/TextSplit.h"

void UIAchBalloonText::SetText(const char* text, int maxBytes)
{
    if (!text || !*text)
        return;
    m_lines.clear();
    SplitTextByLength(text, &m_lines, maxBytes);
}

void UIAchBalloonText::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_lines.empty())
        return;
    const int lineHeight = GetTextHeight(m_lines.front().c_str(), 0, m_fontType, m_fontHeight, true, false);
    const int n = static_cast<int>(m_lines.size());
    const int top = (m_height - n * (lineHeight + 4) + 4) / 2;
    for (int i = 0; i < n; ++i)
    {
        const char* line = m_lines[static_cast<size_t>(i)].c_str();
        const int y = i == 0 ? top : top + i * (lineHeight + 4) - 4;
        const int x = (m_width - GetTextWidth(line, 0, m_fontType, m_fontHeight, true, false)) / 2;
        TextOutWithShadow(x, y, line, 0, m_textColor, m_shadowColor, m_fontType, m_fontHeight, true);
    }
}
