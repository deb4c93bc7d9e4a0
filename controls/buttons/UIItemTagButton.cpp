#include "controls/buttons/UIItemTagButton.h"

void UIItemTagButton::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_outlined)
        TextOutWithOutline(1, m_textY, m_displayText.c_str(), 0, m_curColor, m_outlineColor, m_fontFace,
                           m_fontHeight, true, false);
    else
        TextOutA(1, m_textY, m_displayText.c_str(), 0, m_fontFace, m_fontHeight, m_curColor, false, false);
    if (m_underlined)
        FillRect(0, m_height - 1, m_width, 1, m_curColor);
    if (m_parent)
        m_parent->Invalidate();
}

void UIItemTagButton::OnLBtnDown(int x, int y)
{
    if (m_disabled)
        return;
    // A press that arrives after the mouse left the button only clears its state. The
    // button is redrawn before its parent hears of the click, which may rebuild its lines.
    const bool inside = Inside(x, y);
    m_state = inside ? 1 : 0;
    Invalidate();
    if (inside && m_parent)
        m_parent->SendMsg(this, kClickLinkMsg, m_id, m_value, reinterpret_cast<intptr_t>(&m_item), 0);
}

void UIItemTagButton::OnMouseHover(int x, int y)
{
    // The tooltip is the full name: a caption equal to it in brackets was not cut.
    if (m_caption == "<" + m_toolTip + ">")
    {
        OnMouseMove(x, y);
        return;
    }
    UITextButton::OnMouseHover(x, y);
}
