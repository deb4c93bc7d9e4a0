#pragma once

#include "app/CCashCategorySetting.h"
#include "foundation/data/ITEM_RECORD.h"
#include "windows/items/UIItemBaseWnd.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIEditCtrl2;
class UIStaticText;

// The older cash-shop catalogue (184): eleven categories of the session's cash-shop lists
// shown eight items a page in two columns, a cart of at most eight entries (the session's
// buy list) on the right, the two point balances and a purchase that may pay part of the
// total with the second kind of point. Items move between the page and the cart by
// dragging; the amount window asks how many when there is a choice.
class UInCashWnd : public UIItemBaseWnd
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 540;
    static constexpr int kCategories = 11;
    static constexpr int kSearchCategory = 10;
    static constexpr int kStockCategory = 8;
    static constexpr int kPerPage = 8;
    static constexpr int kMostCartEntries = 8;
    // Rows of the page and the cart: four of them, 106 pixels apart from y 56.
    static constexpr int kRowPitch = 106;
    static constexpr int kFirstRowY = 56;
    static constexpr int kRows = 4;
    // The cart starts right of this x.
    static constexpr int kCartLeft = 444;
    // Control ids.
    static constexpr int kFirstCategoryId = 384;
    static constexpr int kSearchCategoryId = 393;
    static constexpr int kBuyId = 219;
    static constexpr int kCancelId = 381;
    static constexpr int kCloseId = 196;
    static constexpr int kFindId = 360;
    static constexpr int kRefreshId = 410;
    static constexpr int kFirstPageId = 382;
    static constexpr int kPrevPageId = 311;
    static constexpr int kNextPageId = 312;
    static constexpr int kLastPageId = 383;
    // Messages.
    static constexpr int kMsgCartScroll = 7;
    static constexpr int kMsgCartUp = 9;
    static constexpr int kMsgCartDown = 10;
    static constexpr int kMsgFill = 60;
    static constexpr int kMsgOpen = 120;
    static constexpr int kMsgPages = 121;
    static constexpr int kMsgBalances = 122;
    // Drag sources: an entry of the cart, an item of the page.
    static constexpr int kFromCart = 4;
    static constexpr int kFromList = 6;
    // The amount window's modes: into the cart, out of it.
    static constexpr int kCountIntoCart = 19;
    static constexpr int kCountOutOfCart = 20;
    static constexpr int kCloseShopPacket = 0x084A;
    // The settings value that keeps the chosen category.
    static constexpr const char* kCategoryValue = CCashCategorySetting::kValueName;

    UInCashWnd();

    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // GetItemAt's answer for a point over nothing. The cart's first entry is ~0, which is
    // -1, so nothing needs a value of its own.
    static constexpr int kNoItem = INT_MIN;
    using UIItemBaseWnd::GetItemAt;
    // The item under a window point: a list index of the page, the complement (~i) of a
    // cart index, or kNoItem. It becomes the item under the mouse.
    int GetItemAt(int x, int y);

    int Category() const { return m_category; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int FirstCartEntry() const { return m_firstCartEntry; }
    int64_t Total() const { return m_total; }
    int FirstBalance() const { return m_firstBalance; }
    int SecondBalance() const { return m_secondBalance; }
    const std::vector<ITEM_RECORD>& Cart() const { return m_cart; }
    UIEditCtrl2* PointsField() const { return m_pointsField; }
    UIEditCtrl2* SearchField() const { return m_searchField; }
    UIBitmapButton* Button(int i) const { return m_buttons[static_cast<size_t>(i)]; }
    static constexpr int kButtonCount = 19;

    // The category kept in the settings (0 when none is kept), clamped to 0..10.
    static int SavedCategory();
    static void SaveCategory(int category);
    // The points typed: false for a text that is not a whole number of 0 or more.
    static bool ParsePoints(const std::string& text, int64_t& points);
    // The message-table text that refuses a purchase of the total paying the points with
    // the second balance, or 0 when the balances cover it.
    static int PurchaseRefusal(int64_t points, int64_t total, int64_t firstBalance, int64_t secondBalance);

private:
    void ChooseCategory(int category);
    void ChangePage(int id);
    void Search();
    void Purchase();
    void EmptyCart();
    void MoveDragged();
    void TakeOutOfCart(const std::string& idText, int amount);
    void RebuildCart();
    void PlaceCartBar();
    void DrawPage();
    void DrawCart();

    UIEditCtrl2* m_pointsField = nullptr;
    UIEditCtrl2* m_searchField = nullptr;
    std::vector<ITEM_RECORD> m_cart;
    UIRectInfo* m_info = nullptr;
    std::array<UIBitmapButton*, kButtonCount> m_buttons{};
    UIScrollBar* m_cartBar = nullptr;
    UIStaticText* m_searchLabel = nullptr;
    int m_firstCartEntry = 0;
    int m_itemUnderMouse = kNoItem;
    int m_pageCount = 1;
    int m_page = 1;
    int m_category = 0;
    int m_firstBalance = 0;
    int64_t m_total = 0;
    int m_dragCategory = 0;
    int m_secondBalance = 0;
};
