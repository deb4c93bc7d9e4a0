#include "windows/crafting/UIEnchant_TargetList.h"

#include "controls/common/ControlBitmaps.h"
#include "windows/crafting/EnchantPictures.h"

namespace
{

constexpr uint32_t kTargetNameGrey = 0x959595;
constexpr uint32_t kTargetNameWhite = 0xFFFFFF;

} // namespace

void UIEnchant_TargetList::DrawRow(const EnchantListEntry& entry, int row, int y)
{
    const bool selected = row == m_selected;
    const char* background = selected ? "bg_enc_gear_press.bmp"
                             : row == m_hovered ? "bg_enc_gear_over.bmp"
                                                : "bg_enc_gear.bmp";
    DrawBitmap(4, y, EnchantPictures::Picture(background), 0);
    const int shift = selected ? 1 : 0;
    DrawBitmap(10 + shift, y + 13 + shift, EnchantPictures::ItemPicture(entry.item, false), 0);
    if (entry.item.grade > 0)
        DrawBitmap(170 + shift, y + 7 + shift,
                   GetUIBitmap(UIPath(("grade_enchant\\grade_icon" + std::to_string(entry.item.grade) + ".bmp").c_str())),
                   0);
    const std::string name = CutName(entry);
    if (selected)
        TextOutA(42, y + 23, name.c_str(), 0, 0, 12, TextColour(kTargetNameWhite), true, false);
    TextOutA(42 + shift, y + 23 + shift, name.c_str(), 0, 0, 12, TextColour(kTargetNameGrey), true, false);
}
