#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <string>

class UIStaticText;

// The para shop's result list (256): what a purchase bought, each entry with its amount
// and price, the total under the list and OK, which closes the shop. Its height follows
// the number of entries; it stands in the middle of the screen.
class UIParaResultWnd : public UIItemBaseWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kTitleMsg = 2530;
    static constexpr int kModeCloseShop = 292;
    static constexpr int kModeCloseDeal = 40;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Appends a bought item at a price (its id taken from its id text, its egg flag
    // cleared).
    void AddItem(const ITEM_RECORD& record, int price);
    int Selected() const { return m_selected; }
    UIStaticText* TotalLabel() const { return m_total; }
    // The balloon's text of an entry: "name 1,200 Vodo" or "name 1500 -> 1,200 Vodo".
    static std::string BalloonText(const ITEM_RECORD& item);

private:
    void ResizeResult(int width, int height);
    void ShowTotal(int64_t total);
    int ListRows(int height) const { return (height - m_top - m_bottom - kGridY) / kCell; }

    UIStaticText* m_title = nullptr;
    UIStaticText* m_total = nullptr;
    int m_selected = -1;
    int m_top = 29;
    int m_bottom = 0;
};
