#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <vector>

// The manufacture window (80): the product chosen in the manufacture list, its needed
// materials and up to three additive slots. Additives are dragged in from the inventory
// (item 1000 any number of times, one of 994-997 at most once; one piece each, taken from
// the inventory while it lies here) and dragged back out; OK makes the product with them,
// Cancel refuses and gives them back. Products 994-1000 take no additives.
class UIMakeTargetProcessWnd : public UIFrameWnd
{
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kModeMake = 130;
    static constexpr int kModeDragAdditive = 134;
    static constexpr int kMakeMsg = 426;
    static constexpr int kMaterialsMsg = 427;
    static constexpr uint16_t kStateTag = 22000, kEntryTag = 22002;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    static bool TakesAdditives(int productId);
    // Whether an inventory item may join slots already holding what they hold.
    static bool AcceptsAdditive(int itemId, const std::array<ITEM_RECORD, kSlotCount>& slots);
    // The slot under a window point (0-2), -1 for none: only for a product that takes
    // additives, strictly between height - 56 and height - 32.
    int GetSlotItemAt(int x, int y) const;
    int Product() const { return m_productId; }
    const std::array<ITEM_RECORD, kSlotCount>& Slots() const { return m_slots; }

private:
    void Press(int id);
    void GiveBack(const char* idText);

    int m_productId = 0;
    std::array<ITEM_RECORD, kSlotCount> m_slots{};
};
