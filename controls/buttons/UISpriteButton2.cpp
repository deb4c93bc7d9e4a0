#include "controls/buttons/UISpriteButton2.h"

void UISpriteButton2::OnLBtnDown(int x, int y)
{
    UIButton::OnLBtnDown(x, y);
    if (m_target)
        m_target->OnLBtnDown(x + m_x, y + m_y);
}

void UISpriteButton2::OnLBtnDblClk(int x, int y)
{
    UIButton::OnLBtnDblClk(x, y);
    if (m_target)
        m_target->OnLBtnDblClk(x + m_x, y + m_y);
}

void UISpriteButton2::OnMouseMove(int x, int y)
{
    UIButton::OnMouseMove(x, y);
    if (m_target)
        m_target->OnMouseMove(x + m_x, y + m_y);
}

void UISpriteButton2::OnMouseHover(int x, int y)
{
    UIButton::OnMouseHover(x, y);
    if (m_target)
        m_target->OnMouseHover(x + m_x, y + m_y);
}

void UISpriteButton2::OnWheel(int delta)
{
    if (m_target)
        m_target->OnWheel(delta);
}

void UISpriteButton2::OnMouseEnter()
{
    if (m_target)
        m_target->OnMouseEnter();
}

void UISpriteButton2::OnMouseLeave()
{
    if (m_target)
        m_target->OnMouseLeave();
}
