#include "ui/LineCutterUIText.h"

namespace LineCutter
{

void UIText::OnDraw()
{
    ClearDC(kTransparentKey);
    const int length = static_cast<int>(m_text.size());
    if (m_outline)
        TextOutWithOutline(1, 1, m_text.c_str(), length, m_colour, m_outlineColour, 0, m_fontHeight, m_bold != 0,
                           m_italic != 0);
    else
        TextOutA(0, 0, m_text.c_str(), length, 0, m_fontHeight, m_colour, m_bold != 0, m_italic != 0);
}

void UIText::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIText::OnLBtnDblClk(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}

void UIText::OnMouseMove(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseMove(x + m_x, y + m_y);
}

void UIText::OnMouseShape(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseShape(x + m_x, y + m_y);
}

void UIText::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UIText::OnRBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnDown(x + m_x, y + m_y);
}

void UIText::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}

void UIText::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

} // namespace LineCutter
