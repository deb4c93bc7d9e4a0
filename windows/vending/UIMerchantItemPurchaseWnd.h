#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <cstdint>
#include <string>

class UIStaticText;
struct UIRectInfo;

// The list the player fills from another player's shop: the vending form (44) is what he
// buys from shop 43, the buying-store form (178) what he sells to store 177 from his items
// in list 179. Additions are held to what the shop offers (or wants), to 30000 of one item
// and to the Vodo rules; OK confirms the purchase (230) or sends the sale.
class UIMerchantItemPurchaseWnd : public UIItemBaseWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kMsgOwner = 28;
    static constexpr int kSizeRestore = 3;
    static constexpr int kSameItemCap = 30000;
    static constexpr int16_t kVendingTag = 21100, kVendingEndTag = 21101;
    static constexpr int16_t kBuyingTag = 21150, kBuyingEndTag = 21151;

    explicit UIMerchantItemPurchaseWnd(int buyingStore);

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIStaticText* TotalLabel() const { return m_totalLabel; }
    int OwnerId() const { return m_ownerId; }
    int ShopId() const { return m_shopId; }

private:
    void Rebuild();
    void RestoreSize(int width, int height);
    void AddDragged();
    void OnOk();
    void OnCancel();
    void SelectRow(int x, int y);
    void RestoreState(const uint8_t* data, size_t size);
    int64_t ListedTotal() const;

    int m_fixedHeight = 0;
    UIStaticText* m_totalLabel = nullptr;
    int m_ownerId = 0;
    UIRectInfo* m_windowInfo = nullptr;
    int m_selected = -1;
    int m_shopId = 0;
    int m_isBuyingStore = 0;
};
