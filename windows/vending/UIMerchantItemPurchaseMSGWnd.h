#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIBitmapButton;
class UIStaticText;

// The confirmation of a purchase from another player's shop (230): the total of the
// purchase list, and Buy that sends it; either button drops the list and the shop's view.
class UIMerchantItemPurchaseMSGWnd : public UIFrameWnd
{
public:
    static constexpr int kBuyId = 179;
    static constexpr int kCancelId = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Keeps the shop and shows the purchase list's total, counted at the prices paid.
    void SetupConfirmation(int ownerId, int shopId);
    UIStaticText* TotalLine() const { return m_secondLine; }

private:
    UIStaticText* m_title = nullptr;
    UIStaticText* m_secondLine = nullptr;
    int m_ownerId = 0;
    int m_shopId = 0;
};
