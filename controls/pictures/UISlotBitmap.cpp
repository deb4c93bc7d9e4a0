#include "controls/pictures/UISlotBitmap.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"

void UISlotBitmap::OnCreate(int cx, int cy)
{
    if (m_addButton != 1)
        return;
    auto* button = new UIBitmapButton;
    button->SetBitmapName(UIPath("select_character\\btn_add_out.bmp").c_str(), UIBitmapButton::NORMAL, false);
    button->SetBitmapName(UIPath("select_character\\btn_add_over.bmp").c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName(UIPath("select_character\\btn_add_press.bmp").c_str(), UIBitmapButton::PRESSED, false);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(static_cast<int>((cx - button->m_width) * 0.5), static_cast<int>((cy - button->m_height) * 0.5));
    button->SetId(kAddButtonId);
    AddChild(button);
}

void UISlotBitmap::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (!m_parent)
        return;
    m_parent->SendMsg(this, 13, m_slotValue, 0, 0, 0);
    m_parent->SendMsg(this, 6, m_id, 0, 0, 0);
}

void UISlotBitmap::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(this, 6, kDoubleClickValue, 0, 0, 0);
}

void UISlotBitmap::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (!m_parent)
        return;
    m_parent->SendMsg(this, 13, m_slotValue, 0, 0, 0);
    m_parent->SendMsg(this, 6, m_id, kRightClickValue, 0, 0);
}

int64_t UISlotBitmap::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kAddButtonId)
    {
        if (m_parent)
            m_parent->SendMsg(this, 6, kAddButtonId, m_slotValue, 0, 0);
        return 0;
    }
    if (msg == 13)
    {
        m_state = static_cast<int32_t>(a);
        return 0;
    }
    UIWindow::SendMsg(sender, msg, a, b, c, d);
    return 0;
}
