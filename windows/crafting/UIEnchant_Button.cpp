#include "windows/crafting/UIEnchant_Button.h"

#include "foundation/text/MsgStringTable.h"
#include "windows/crafting/EnchantPictures.h"

#include <string>

namespace
{

constexpr uint32_t kBtnDisabledGrey = 0x646464;
constexpr uint32_t kBtnLabelWhite = 0xF0F0F0;
constexpr uint32_t kBtnOutlineBlue = 0x325596;

} // namespace

void UIEnchant_Button::OnDraw()
{
    const std::string label = m_page >= 0 && m_page <= 3 ? MsgStr(3838 + m_page) : "";
    const int textY = (m_height - GetTextHeight(label.c_str(), 0, 0, 20, true, false)) / 2;
    int shift = 0;
    uint32_t colour = kBtnLabelWhite;
    if (m_disabled)
    {
        DrawBitmap(0, 0, EnchantPictures::Picture("btn_enc_dis.bmp"), 0);
        colour = kBtnDisabledGrey;
    }
    else
    {
        static const char* const kStates[] = {"btn_enc.bmp", "btn_enc_over.bmp", "btn_enc_press.bmp"};
        if (m_state < 0 || m_state > 2)
            return;
        DrawBitmap(0, 0, EnchantPictures::Picture(kStates[m_state]), 0);
        shift = m_state == 2 ? 1 : 0;
    }
    TextOutWithOutlineCentered(shift, textY + shift, label.c_str(), m_width, 0, TextColour(colour),
                               TextColour(kBtnOutlineBlue), 0, 20, true);
}
