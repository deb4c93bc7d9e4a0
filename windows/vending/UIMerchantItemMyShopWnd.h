#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <cstdint>

class UIBasicButton;
class UICheckBox;
class UIStaticText;
struct UIRectInfo;

// The player's own open shop: the vending form (45) lists what is still on sale, the
// buying-store form (176) what is still wanted and the purchase limit, with the time the
// shop has left. Its close button ends the shop (and leaves the sales log in its place);
// a stall placed on a cell is withdrawn with the button the open answer adds.
class UIMerchantItemMyShopWnd : public UIItemBaseWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kWithdrawId = 501;
    static constexpr int kSoundBoxId = 208;
    static constexpr int16_t kVendingTag = 21000, kVendingEndTag = 21001;
    static constexpr int16_t kBuyingTag = 21050, kBuyingEndTag = 21051, kBuyingLimitTag = 21052;

    explicit UIMerchantItemMyShopWnd(int buyingStore);

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The time left the list packet gives, as the signed value it is: 0 or less shows no
    // countdown.
    void SetRemainingTime(uint32_t milliseconds);
    void ShowWithdrawButton();
    // The remaining time as the window draws it ("" when none is left), and whether it is
    // drawn red; at the given tick count.
    std::string RemainingText(uint32_t now, bool* red) const;

    bool IsBuyingStore() const { return m_isBuyingStore != 0; }
    int ShopId() const { return m_shopId; }
    int BottomMargin() const { return m_bottomMargin; }
    UIStaticText* LimitLabel() const { return m_limitLabel; }
    UIStaticText* TitleLabel() const { return m_title; }

private:
    void Rebuild();
    void ResizeBySnap(int width, int height);
    void PlaceBottom();
    void CloseShop();
    void Withdraw();
    void ShowLimit(int64_t limit);
    void RestoreState(const uint8_t* data, size_t size);

    UIStaticText* m_title = nullptr;
    UIRectInfo* m_windowInfo = nullptr;
    UIStaticText* m_limitLabel = nullptr;
    int m_isBuyingStore = 0;
    UICheckBox* m_soundCheckBox = nullptr;
    uint8_t m_isPlacedStall = 0;
    int m_shopId = 0;
    uint32_t m_startTime = 0;
    int32_t m_remainingTime = 0;
    UIBasicButton* m_withdrawButton = nullptr;
    int m_bottomMargin = 21;
};
