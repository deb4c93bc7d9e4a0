#include "controls/buttons/UIBmpTextButton2.h"

#include "controls/text/StateCaption.h"

namespace
{

constexpr uint32_t kDisabledText = 0xADADAD;

} // namespace

void UIBmpTextButton2::SetTextLine(const TextLine& line, int index)
{
    if (index >= 0 && index < static_cast<int>(m_lines.size()))
        m_lines[static_cast<size_t>(index)] = line;
    else
        m_lines.push_back(line);
}

void UIBmpTextButton2::SetLineText(const char* text, int index)
{
    if (text && index >= 0 && index < static_cast<int>(m_lines.size()))
        m_lines[static_cast<size_t>(index)].text = text;
    Invalidate();
}

void UIBmpTextButton2::OnDraw()
{
    if (m_disabled)
        m_state = 3;
    DrawBitmap(0, 0, StateBitmap(), 0);
    InvalidateParentIfAsked();
    for (const TextLine& line : m_lines)
    {
        if (line.text.empty())
            continue;
        CaptionStyle style;
        style.x = line.x == kCentred ? CentreX(*this, line.text, line.fontHeight, line.bold) : line.x;
        style.y = line.y == kCentred ? CentreY(*this, line.text, line.fontHeight, line.bold) : line.y;
        style.fontHeight = line.fontHeight;
        style.bold = line.bold;
        style.shadow = line.shadow;
        style.colour = line.colour;
        if (m_state == 3)
        {
            // The disabled look: the normal light pass, the text grey whatever its colour.
            style.colour = kDisabledText;
            DrawStyledStateCaption(*this, line.text, 0, style);
        }
        else
            DrawStyledStateCaption(*this, line.text, m_state, style);
    }
}
