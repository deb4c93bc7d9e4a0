#include "controls/buttons/UIBmpTextButton.h"

#include "controls/common/ControlBitmaps.h"

#include <algorithm>

void UIBmpTextButton::SetStateTextStyle(int state, int fontHeight, int colour, bool bold, bool shadow, int x,
                                        int y)
{
    if (std::any_of(m_styles.begin(), m_styles.end(),
                    [state](const CaptionStyle& s) { return s.state == state; }))
        return;
    CaptionStyle style;
    style.state = state;
    style.fontHeight = fontHeight;
    style.colour = static_cast<uint32_t>(colour);
    style.bold = bold;
    style.shadow = shadow;
    style.x = x == kCentred ? CentreX(*this, m_text, fontHeight, bold) : x;
    style.y = y == kCentred ? CentreY(*this, m_text, fontHeight, bold) : y;
    m_styles.push_back(style);
}

void UIBmpTextButton::OnDraw()
{
    ClearDC(kTransparentKey);
    const int look = m_disabled ? 3 : m_state;
    if (!m_disabled && (m_state < 0 || m_state > 2))
    {
        InvalidateParentIfAsked();
        return;
    }
    // While disabled only the disabled bitmap, whatever its name.
    DrawBitmap(0, 0, m_disabled ? GetUIBitmap(m_bitmapNames[DISABLED]) : StateBitmap(), 0);
    if (!m_text.empty())
    {
        const auto style = std::find_if(m_styles.begin(), m_styles.end(),
                                        [look](const CaptionStyle& s) { return s.state == look; });
        if (style != m_styles.end())
            DrawStyledStateCaption(*this, m_text, look, *style);
        else
            DrawCentredStateCaption(*this, m_text, look);
    }
    InvalidateParentIfAsked();
}
