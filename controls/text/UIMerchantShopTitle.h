#pragma once

#include "controls/text/UITitleBoard.h"

#include <cstdint>

// The sign over an actor selling or buying from a shop of its own: the shop's title, the
// shop or buying-store icon, and a yellow board for the shop picked in the store search.
// A double click (or, while the player's sign-click switch is on, a single click) opens
// the shop; a right click then closes the shop windows.
class UIMerchantShopTitle : public UITitleBoard
{
public:
    static constexpr int kWindowId = 189;
    // Window message 28 (owner id) names the shop's owner; 34 (title, font style) fills it.
    static constexpr int kOwnerMsg = 28;
    // The open purchase windows of a buying store and of a selling shop: while open, a
    // click on a sign of that kind is ignored.
    static constexpr int kBuyingWindowId = 44;
    static constexpr int kSellingWindowId = 177;
    // The game mode's requests: a buying store's list, a selling shop's list, closing
    // the shop windows.
    static constexpr int kBuyingStoreMsg = 272;
    static constexpr int kSellingShopMsg = 84;
    static constexpr int kCloseShopsMsg = 245;
    static constexpr uint32_t kPickedColour = 0x7DFAFF;
    static constexpr uint32_t kBoardColour = 0xFFFFFF;
    static constexpr uint32_t kOutlineColour = 0xC3C3C3;

    explicit UIMerchantShopTitle(int buyingStore = 0);

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int32_t m_ownerId = 0;
    int32_t m_buyingStore = 0;

private:
    // The player's switch that lets single clicks on signs act.
    static bool SignClickOn();
};
