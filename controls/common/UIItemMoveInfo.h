#pragma once

#include "controls/buttons/UITextButton.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>

// The text link of the item collection window that, while the mouse rests on it, shows
// the move restrictions of its item in the item tooltip window (id 276).
class UIItemMoveInfo : public UITextButton
{
public:
    static constexpr int kTooltipWindow = 276;
    static constexpr int kShowMoveInfoMsg = 147;

    void OnMouseHover(int x, int y) override;
    void OnMouseLeave() override;

    // The item whose restrictions are shown (the owner sets it).
    int32_t m_itemId = 0;
    ITEM_RECORD m_item;
};
