#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

// The cart choice (95): a merchant's carts as animated sprite buttons, five to a row; by
// default those the base level allows, or the list the server sends (message 34, cart
// numbers 1..12, others skipped) with its offer value. A press asks for that cart
// (game-mode message 154) and closes the window.
class UISelectCartWnd : public UIFrameWnd
{
public:
    static constexpr int kFirstCartId = 9000;
    static constexpr int kCartKinds = 12;
    static constexpr int kSelectCartMsg = 154;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The sprite name of a cart kind (0..11); empty for any other.
    static std::string GetCartSpriteName(int kind);
    // How many carts a base level allows.
    static int CartCountForLevel(int baseLevel);
    // The place of the cart button at an index for a kind.
    static void CartPlace(int index, int kind, int* x, int* y);

    int CartCount() const { return m_cartCount; }
    int OfferValue() const { return m_offerValue; }
    int ButtonCount() const { return m_buttons; }

private:
    void AddCartButton(int index, int kind);
    void FitRows(int count);

    int m_cartCount = 0;
    int m_offerValue = 0;
    int m_buttons = 0;
};
