#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

// One item picture of an enchant page: the large target picture, a card socket or a
// material (whose amount is the count needed). A click on an unlocked picture tells the
// page (message 6, control 199); hovering names the item and a right click describes it.
class UIEnchant_Item : public UIWindow
{
public:
    static constexpr int kClickedId = 199;

    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    void SetItem(const ITEM_RECORD& item);
    int ItemId() const { return m_item.GetItemId(); }

    uint8_t m_large = 0;
    uint8_t m_locked = 1;
    ITEM_RECORD m_item;
};
