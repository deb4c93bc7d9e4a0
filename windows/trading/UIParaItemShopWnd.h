#pragma once

#include "windows/trading/UIItemShopWnd.h"

#include <string>

// The para shop's list (254): an NPC market whose goods have a stock and whose prices may
// change. It keeps the NPC shop list's layout and hit tests; items go to the para cart
// (255) by dragging and come back from it, the session's lists changing first. The sell
// view turns the cash view on with it, and the price letter follows the service.
class UIParaItemShopWnd : public UIItemShopWnd
{
public:
    static constexpr int kTakeBackCountPurpose = 22;

    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The letter after a price: "Z", or in the cash view "K" (service type 6), "P" (other
    // types above 0), "H" or "C" (type 0, with or without the coin flag).
    static const char* PriceLetter(bool cashView);
    // " 4,500 Z" for equal prices, else " 5000 -> 4,500 Z".
    static std::string PriceText(const ITEM_RECORD& item, const char* letter);

private:
    void SetView(int sell);
    void TakeBackFromCart();
};
