#include "controls/buttons/UITVTextButton.h"

void UITVTextButton::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_fill)
        FillRect(0, 0, m_width, m_height, m_fillColor);
    if (m_framed)
        DrawRectFrame(0, 0, m_width, m_height, m_frameColor);
    const uint32_t colour = m_mouseOver ? m_hoverTextColor : m_textColor;
    if (m_outlined)
        TextOutWithOutline(1, 1, m_label.c_str(), 0, colour, m_outlineColor, m_fontFace, m_fontHeight, false,
                           false);
    else
        TextOutA(1, 1, m_label.c_str(), 0, m_fontFace, m_fontHeight, colour, false, false);
}

void UITVTextButton::OnLBtnDown(int x, int y)
{
    if (m_disabled)
        return;
    UIButton::OnLBtnDown(x, y);
    if (m_parent)
        m_parent->SendMsg(this, kPressNodeMsg, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
}

void UITVTextButton::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (!m_disabled && m_parent)
        m_parent->SendMsg(this, kDoubleClickNodeMsg, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
}

void UITVTextButton::OnLBtnUp(int x, int y)
{
    UIButton::OnLBtnUp(x, y);
}
