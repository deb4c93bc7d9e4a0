#pragma once

#include "ui/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;
struct SDragState;

// The count dialog (15): the amount of an item move. The window that takes a drop opens
// it with a purpose (message 13); the player types the amount, pre-filled with the
// dragged amount, and confirms. The dialog cuts the amount to what the source holds and
// to the target's limit, writes it into the drag record, hands the move to the target
// window (message 38), ends the drag and hides itself. Every item move's amount is
// checked here.
class UIItemDropCntWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kMsgPurpose = 13;
    static constexpr int kMsgLabel = 29;
    static constexpr int kReplayMark = 100;
    static constexpr int kPurchaseCap = 30000;
    static constexpr int kCashShopCap = 100;

    enum Purpose
    {
        DROP_ON_GROUND = 0,
        NPC_PURCHASE = 1,
        NPC_SELL = 2,
        NPC_SHOP = 3,
        NPC_SHOP_FROM_SELL = 4,
        TRADE = 5,
        INTO_INVENTORY = 6,
        INTO_STORAGE = 7,
        INTO_CART = 8,
        VENDING_SETUP = 9,
        VENDING_MIRROR = 10,
        OTHER_VENDING_SHOP = 11,
        VENDING_PURCHASE = 12,
        MAIL_ATTACHMENT = 13,
        NOTHING = 14,
        NPC_SHOP2_FROM_SELL = 15,
        NPC_SELL2 = 16,
        BUYING_STORE_SELL = 17,
        BUYING_STORE_MIRROR = 18,
        CASH_SHOP = 19,
        CASH_SHOP2 = 20,
        PARA_SHOP_PURCHASE = 21,
        PARA_SHOP_TAKE_BACK = 22,
        BARTER_TAKE_BACK = 23,
        BARTER_ADD = 24,
        EXPANDED_BARTER_TAKE_BACK = 25,
        EXPANDED_BARTER_ADD = 26,
    };

    bool ReplaysRecordedPresses() const override { return true; }
    void OnCreate(int cx, int cy) override;
    void SetShow(int show) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Applies a purpose's row to the drag record for a typed amount (the whole work of
    // the confirmation but the replay record, the end of the drag and the hiding).
    static void Apply(SDragState& drag, int purpose, int typed);

    int Purpose() const { return m_purpose; }
    UIEditCtrl* AmountEdit() const { return m_amountEdit; }
    UIStaticText* NameLabel() const { return m_nameLabel; }

private:
    void Confirm(int recordedFlag, int recordedAmount, int recordedPurpose);
    void Refill();

    UIEditCtrl* m_amountEdit = nullptr;
    UIStaticText* m_nameLabel = nullptr;
    int m_purpose = 0;
};
