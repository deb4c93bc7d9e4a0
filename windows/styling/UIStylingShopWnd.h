#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <utility>
#include <vector>

class UIBitmapButton;
class UIDisplayCharacter;
class UIShowInfoWnd;
class UIStaticText;
class UIStylingShopButton;
class UIStylingshopTabParentWnd;
class UIMyStyleWnd;

// The styling shop (281): four tab pages (hair, accessories, second costume, my style)
// around previews of the player's own figure, the buy button and the vodo line. A hidden
// preview holds the look while the tabs change, so a change made on one tab is still on
// the preview of the next. Closing the window tells the server, once.
class UIStylingShopWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kWindowId = 281;
    static constexpr int kHairTab = 195;
    static constexpr int kMyStyleTab = 491;
    static constexpr int kAccessoryTab = 492;
    static constexpr int kCostumeTab = 493;
    static constexpr int kBuyId = 219;
    static constexpr uint16_t kClosePacket = 0x0A48;

    ~UIStylingShopWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIStylingShopButton* AddTab(int tabId, UIStylingshopTabParentWnd* page, const char* normal,
                                const char* over, const char* pressed, const char* toolTip);
    void UpdateBuyButton(bool enabled);
    void RefreshFavoriteButton();
    bool AddCurrentStyleToMyStyle();
    // The can-buy flag the buy button follows when the list draws: the selected slot's
    // while the my-style page is shown, else the list's own.
    int ShownCanBuy(const UIShowInfoWnd* list) const;

    UIStylingshopTabParentWnd* GetPage(int tabId) const;
    // The page shown now, and its tab id (0 for none).
    UIStylingshopTabParentWnd* GetShownPage() const;
    UIMyStyleWnd* GetMyStylePage() const;
    UIDisplayCharacter* GetHolder() const { return m_holder; }
    UIBitmapButton* GetBuyButton() const { return m_buy; }
    UIStaticText* GetMoneyLine() const { return m_money; }
    // The vodo line's text for an amount.
    static std::string MoneyText(int vodo);

private:
    void SwitchTab(int tabId);
    void Buy();

    std::vector<std::pair<UIStylingShopButton*, UIStylingshopTabParentWnd*>> m_tabs;
    UIDisplayCharacter* m_holder = nullptr;
    UIBitmapButton* m_buy = nullptr;
    UIStaticText* m_money = nullptr;
};
