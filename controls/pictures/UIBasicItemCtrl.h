#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// A slot the player fills by dragging an item onto it: it takes an item of its accepted
// kind and location from its drag source, shows the item's picture on the slot's
// background, names the item on hover, opens the item window on a right press and empties
// itself on a double click.
class UIBasicItemCtrl : public UIWindow
{
public:
    // The accepted kinds that stand for a group of item types; any other number than
    // these and kAnyKind is one item type.
    static constexpr int kAnyKind = -1;
    static constexpr int kUsableKind = 21;
    static constexpr int kUnstackableKind = 22;
    static constexpr int kEtcKind = 23;
    static constexpr int kAnyLocation = -1;
    static constexpr int kItemWindow = 12;
    static constexpr int kShowItemMsg = 24;
    // The mode's message that ends the drag.
    static constexpr int kDragEndedMsg = 18;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    bool IsEmpty() const { return m_item.index == 0 && m_item.GetItemId() == 0; }
    // Whether an item passes the accepted kind and the location mask.
    bool Accepts(const ITEM_RECORD& item) const;
    // The slot's background: the item frame while filled, the empty slot otherwise.
    std::string BackgroundPath() const;

    int m_acceptedKind = kAnyKind;
    int m_locationMask = kAnyLocation;
    // The drag source kind whose drops the slot takes (0, none, until the owner sets it).
    uint8_t m_source = 0;
    std::string m_label;
    ITEM_RECORD m_item;
};
