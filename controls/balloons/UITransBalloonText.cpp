#include "controls/balloons/UITransBalloonText.h"

#include "controls/text/TextSplit.h"

#include <algorithm>

namespace
{

constexpr int kStyleFaces[] = {21, 20, 22, 23, 24, 25, 26, 27, 28};
constexpr uint32_t kBoxColour = 0x66000000;

} // namespace

int UITransBalloonText::StyleFontType(int style)
{
    return style >= 1 && style <= 9 ? kStyleFaces[style - 1] : 0;
}

int UITransBalloonText::FontType() const
{
    return StyleFontType(m_fontStyle);
}

int UITransBalloonText::DrawHeight() const
{
    return m_fontStyle >= 1 && m_fontStyle <= 9 ? 12 : m_fontHeight;
}

void UITransBalloonText::CopyBox()
{
    m_box.x = m_x;
    m_box.y = m_y;
    m_box.width = m_width;
    m_box.height = m_height;
}

void UITransBalloonText::OnCreate(int /*cx*/, int /*cy*/)
{
    m_fontStyle = 0;
    CopyBox();
    m_box.unused1 = 0;
    m_box.unused2 = 0;
    m_box.argb = kBoxColour;
}

void UITransBalloonText::Resize(int cx, int cy)
{
    UIBalloonText::Resize(cx, cy);
    CopyBox();
}

void UITransBalloonText::Move(int x, int y)
{
    UIBalloonText::Move(x, y);
    CopyBox();
}

bool UITransBalloonText::GetBackgroundBox(UIBackgroundBox& box)
{
    box = m_box;
    return true;
}

void UITransBalloonText::Layout()
{
    int width = 0;
    int height = 4;
    const int measureFace = m_fontStyle == 3 ? 22 : 0;
    for (const std::string& line : m_lines)
    {
        width = std::max(width, GetTextWidth(line.c_str(), 0, FontType(), m_fontHeight, false, false));
        height += GetTextHeight(line.c_str(), 0, measureFace, m_fontHeight, false, false) + 4;
    }
    Resize(width + 12, height);
    Invalidate();
}

void UITransBalloonText::AddLine(const char* text)
{
    m_lines.emplace_back(text ? text : "");
    Layout();
}

void UITransBalloonText::AddColorLine(const char* text, uint32_t colour)
{
    AddLine(text);
    m_lineColors.push_back(colour);
}

void UITransBalloonText::SetColorLine(const char* text, uint32_t colour)
{
    m_lines.clear();
    m_lineColors.clear();
    AddColorLine(text, colour);
}

void UITransBalloonText::SetText(const char* text, int maxBytes)
{
    if (!text || !*text)
        return;
    m_lines.clear();
    if (m_colorCodes)
        SplitTaggedTextByLength(text, &m_lines, maxBytes, false);
    else
        SplitTextByLength(text, &m_lines, maxBytes);
    if (!m_lines.empty())
        Layout();
}

std::string UITransBalloonText::GetLine(int index) const
{
    return index >= 0 && index < static_cast<int>(m_lines.size()) ? m_lines[static_cast<size_t>(index)] : std::string();
}

void UITransBalloonText::SetLine(const char* text, int index)
{
    if (m_lines.empty() || !text)
        return;
    if (index == -1)
        index = static_cast<int>(m_lines.size()) - 1;
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return;
    std::string& line = m_lines[static_cast<size_t>(index)];
    if (line.empty())
        return;
    line = text;
    Invalidate();
}

void UITransBalloonText::SetFontSize(int height)
{
    m_fontHeight = height;
    Layout();
}

uint32_t UITransBalloonText::LineColour(size_t i) const
{
    return i < m_lineColors.size() && m_lineColors[i] != 0 ? m_lineColors[i] : m_textColor;
}

void UITransBalloonText::OnDraw()
{
    if (m_lines.empty())
        return;
    ClearDC(kTransparentKey);
    DrawRoundRect(0, 0, m_width, m_height, m_borderColor);
    int y = 4;
    for (size_t i = 0; i < m_lines.size(); ++i)
        y += DrawLine(i, 6, y) + 4;
}

int UITransBalloonText::DrawLine(size_t i, int x, int y)
{
    const char* line = m_lines[i].c_str();
    uint32_t colour = LineColour(i);
    if (m_colorCodes)
        TextOutWithColorCodes(x, y, line, 0, &colour, FontType(), DrawHeight(), true);
    else
        TextOutWithShadow(x, y, line, 0, colour, m_shadowColor, FontType(), DrawHeight(), false);
    return GetTextHeight(line, 0, 0, m_fontHeight, false, false);
}
