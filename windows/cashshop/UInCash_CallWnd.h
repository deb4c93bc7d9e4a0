#pragma once

#include "ui/UIFrameWnd.h"

class UIBitmapButton;

// The small call button of the cash shop (190): a click asks the server to open its cash
// shop; a click with Shift held opens the older cash-shop catalogue (184) here, with the
// balances the session last heard.
class UInCash_CallWnd : public UIFrameWnd
{
public:
    static constexpr int kCallId = 187;
    static constexpr int kOpenShopMsg = 323;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIBitmapButton* CallButton() const { return m_call; }
    // Opens the older catalogue with the session's balances, unless it is open.
    static void OpenOlderShop();

private:
    UIBitmapButton* m_call = nullptr;
};
