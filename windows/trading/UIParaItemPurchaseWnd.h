#pragma once

#include "windows/trading/UIItemPurchaseWnd.h"

// The para shop's cart (255): the NPC purchase cart's layout and drawing, filled from the
// para list (254). An addition is cut to 30,000 of one item and to the shop's stock and
// checked against the money and the weight the player can carry; Buy sends the cart
// through the special-shop purchase.
class UIParaItemPurchaseWnd : public UIItemPurchaseWnd
{
public:
    static constexpr int kChrome = 38;
    static constexpr int kModeBuy = 262;
    static constexpr int kModeBuyKeyed = 263;
    static constexpr int kModeCloseShop = 292;

    void OnCreate(int cx, int cy) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

private:
    void AddFromShop();
    void ResizeCart(int width, int height);
    void Restore(const uint8_t* data, size_t size);
};
