#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIBmpRadioBtn;
class UIBmpTextButton;
class UICashShopWnd_Banner;
class UICashShopWnd_Cart;
class UICashShopWnd_Item;
class UIEditCtrl;
class UIEditCtrl_Custom;

// The cash shop (318): eleven item tabs the servers fill (kept in the session), a search
// over the names of tabs 0 to 7, a page of item cells, the cart, the banner strip, the two
// balances (cash and free cash) and the purchase request. Tabs 3 to 7 are shown but
// cannot be chosen; tab 9 (account-limited items) shows six taller cells a page.
class UICashShopWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 723;
    static constexpr int kHeight = 540;
    static constexpr int kTabs = 11;
    static constexpr int kCells = 9;

    // Control ids.
    static constexpr int kCloseId = 196;
    static constexpr int kTabId = 210;
    static constexpr int kBuyId = 219;
    static constexpr int kChargeId = 279;
    static constexpr int kPrevId = 311;
    static constexpr int kNextId = 312;
    static constexpr int kSearchId = 316;
    static constexpr int kEmptyCartId = 381;
    static constexpr int kFirstId = 382;
    static constexpr int kLastId = 383;
    static constexpr int kRefreshId = 410;

    // Messages.
    static constexpr int kLoadTabMsg = 23;
    static constexpr int kAddToCartMsg = 31;
    static constexpr int kFillBannerMsg = 34;
    static constexpr int kDragEndMsg = 38;
    static constexpr int kOpenBalancesMsg = 120;
    static constexpr int kBalancesMsg = 122;
    static constexpr int kTotalMsg = 155;
    static constexpr int kSelectTabMsg = 164;

    // Game-mode requests: the account-limited list.
    static constexpr int kModeLimitedListMsg = 320;

    UICashShopWnd();

    // Shows the player's own data: repainted when equipment or stats change.
    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The script's add_cashshop_banner while the shop is open.
    void AddBanner(const std::string& image, const std::string& link);

    int CurrentTab() const { return m_currentTab; }
    int ItemsPerPage() const { return m_itemsPerPage; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int64_t Cash() const { return m_cash; }
    int64_t FreeCash() const { return m_freeCash; }
    int64_t CartTotal() const { return m_cartTotal; }
    const std::vector<ITEM_RECORD>& ShownItems() const { return m_shownItems; }
    UIBmpRadioBtn* TabButton(int tab) const { return m_tabButtons[static_cast<size_t>(tab)]; }
    UICashShopWnd_Item* Cell(int i) const { return m_itemCells[static_cast<size_t>(i)]; }
    UICashShopWnd_Cart* Cart() const { return m_cart; }
    UICashShopWnd_Banner* Banner() const { return m_banner; }
    UIEditCtrl* SearchEdit() const { return m_searchEdit; }
    UIEditCtrl_Custom* FreeCashEdit() const { return m_freeCashEdit; }
    UIBmpTextButton* RefreshButton() const { return m_refreshButton; }
    // The placeholder of the search field.
    static std::string SearchPlaceholder();

private:
    UIBitmapButton* AddPicture3Button(int id, int x, int y, const char* normal, const char* over,
                                      const char* pressed);
    UIBmpTextButton* AddTextButton(int id, int x, int y, const char* normal, const char* pressed, int caption);
    void Control(UIWindow* sender, int id);
    void ChooseTab(UIWindow* sender);
    void SelectButtonsFor(int tab);
    void LoadTab();
    void ShowPage();
    void Search();
    void Purchase();
    void DragEnd();
    void FillBanner();
    void SetBalances(intptr_t cash, intptr_t freeCash);

    std::vector<ITEM_RECORD> m_shownItems;
    UICashShopWnd_Banner* m_banner = nullptr;
    std::array<UIBmpRadioBtn*, kTabs> m_tabButtons{};
    int m_currentTab = 0;
    int m_itemsPerPage = 9;
    int m_columns = 3;
    int m_page = 0;
    int m_pageCount = 0;
    UIEditCtrl* m_searchEdit = nullptr;
    UIBmpTextButton* m_refreshButton = nullptr;
    int64_t m_cash = 0;
    int64_t m_freeCash = 0;
    int64_t m_cartTotal = 0;
    UIEditCtrl_Custom* m_freeCashEdit = nullptr;
    std::array<UICashShopWnd_Item*, kCells> m_itemCells{};
    UICashShopWnd_Cart* m_cart = nullptr;
};
