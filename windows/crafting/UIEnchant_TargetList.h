#pragma once

#include "windows/crafting/UIEnchant_List.h"

// The enchant window's list of the items the enchant list takes, 50-pixel rows with the
// item's grade mark; the selected row is drawn pressed in by a pixel.
class UIEnchant_TargetList : public UIEnchant_List
{
public:
    UIEnchant_TargetList() : UIEnchant_List(50) {}

protected:
    void DrawRow(const EnchantListEntry& entry, int row, int y) override;
};
