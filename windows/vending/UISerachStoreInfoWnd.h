#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;
struct ITEM_RECORD;

// The store search (181): an item name, optionally a card name and a price range, sent to
// the map server (0x0835); the vending offers it finds listed ten rows a page; a double
// click on a shop picks it (0x083C). The server opens the window and counts the searches.
class UISerachStoreInfoWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kFindId = 360;
    static constexpr int kPreviousId = 311;
    static constexpr int kNextId = 312;
    static constexpr int kCheckId = 208;
    static constexpr int kRadioId = 210;
    static constexpr int kRowsPerPage = 10;
    static constexpr int kRowHeight = 25;
    static constexpr int kTableTop = 100;
    static constexpr int kMaxIds = 20;
    static constexpr size_t kMaxRequest = 2048;

    // The search request 0x0835 (15 bytes + 4 per id).
    static std::vector<uint8_t> MakeSearchPacket(int kind, int maxPrice, int minPrice, const std::vector<int>& items,
                                                 const std::vector<int>& cards);
    // The price range of the two fields; false when a field is not a plain number (it
    // must print back as typed) or the maximum is below the minimum.
    static bool ParsePrices(const std::string& minText, const std::string& maxText, int* minPrice, int* maxPrice);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    // A row's shop title (over the shop column, with the pointing cursor) or its item's
    // name (over the icon and item columns) in a balloon.
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The result index under a point of the window, -1 for none; the row becomes the
    // hovered one.
    int ResultAt(int x, int y);

    UIEditCtrl* ItemEdit() const { return m_itemEdit; }
    UIEditCtrl* CardEdit() const { return m_cardEdit; }
    UIEditCtrl* MinEdit() const { return m_minEdit; }
    UIEditCtrl* MaxEdit() const { return m_maxEdit; }
    UIBitmapButton* FindButton() const { return m_find; }
    UITextButton* PreviousButton() const { return m_previous; }
    UITextButton* NextButton() const { return m_next; }
    int Page() const { return m_page; }
    bool IsSearching() const { return m_searching; }
    const std::string& Status() const { return m_status; }

private:
    void Search();
    void Refresh();
    void ShowStatus(int server);
    void UpdateEnabled();

    std::array<UIRadioBtn*, 2> m_radios{};
    UIEditCtrl* m_cardEdit = nullptr;
    UIEditCtrl* m_itemEdit = nullptr;
    UIEditCtrl* m_minEdit = nullptr;
    UIEditCtrl* m_maxEdit = nullptr;
    UIBitmapButton* m_find = nullptr;
    UITextButton* m_previous = nullptr;
    UITextButton* m_next = nullptr;
    int m_page = 1;
    int m_hoveredRow = -1;
    int m_searchKind = 0;
    bool m_searching = false;
    bool m_contains = true;
    std::string m_status;
};
