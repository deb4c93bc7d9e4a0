#include "windows/party/UIJobSlotButton.h"

UIJobSlotButton::UIJobSlotButton(std::string onBitmap, std::string offBitmap)
    : m_onBitmap(std::move(onBitmap)), m_offBitmap(std::move(offBitmap))
{
    SetOn(false);
}

void UIJobSlotButton::OnLBtnUp(int x, int y)
{
    UIBitmapButton::OnLBtnUp(x, y);
    SetOn(m_on == 0);
}

void UIJobSlotButton::SetOn(bool on)
{
    m_on = on ? 1 : 0;
    const std::string& shown = on ? m_onBitmap : m_offBitmap;
    const std::string& pressed = on ? m_offBitmap : m_onBitmap;
    m_bitmapNames[NORMAL] = shown;
    m_bitmapNames[OVER] = shown;
    m_bitmapNames[PRESSED] = pressed;
    m_state = NORMAL;
    Invalidate();
}
