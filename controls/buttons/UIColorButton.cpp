#include "controls/buttons/UIColorButton.h"

#include "app/CSkinMgr.h"

namespace
{

uint32_t ColorButtonColorref(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
           static_cast<uint32_t>(b & 0xFF) << 16;
}

} // namespace

UIColorButton::UIColorButton()
{
    g_skinMgr.GetColorChip(6, 2, m_pressedRed, m_pressedGreen, m_pressedBlue);
    g_skinMgr.GetColorChip(18, 2, m_normalRed, m_normalGreen, m_normalBlue);
}

void UIColorButton::OnDraw()
{
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(22, 2, r, g, b);
    ClearDC(ColorButtonColorref(r, g, b));
    if (m_state < 0 || m_state > 2)
        return;
    const uint32_t face = m_state == 0 ? ColorButtonColorref(m_normalRed, m_normalGreen, m_normalBlue)
                                       : ColorButtonColorref(m_pressedRed, m_pressedGreen, m_pressedBlue);
    FillRect(1, 1, m_width - 2, m_height - 2, face);
    const int x = (m_width - GetTextWidth(m_caption.c_str(), 0, 0, 12, false, false)) / 2;
    const int y = (m_height - 12) / 2;
    const int sink = m_state == 2 ? 1 : 0;
    TextOutA(x + 1 + sink, y + 1 + sink, m_caption.c_str(), 0, 0, 12, 0xFFFFFF, false, false);
    TextOutA(x + sink, y + sink, m_caption.c_str(), 0, 0, 12, 0x000000, false, false);
}
