#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <cstdint>
#include <vector>

class UIEditCtrl;
class UIStaticText;
struct UIRectInfo;

// The purchase cart (23), the right half of an NPC purchase: the session's buy list with
// its total and the Buy and Cancel buttons. Items come from the shop list by dragging and
// are checked here against the money and the 30,000 of one item; they go back by dragging
// the other way. In cash mode the prices are cash points, a free-cash input shows, and Buy
// asks for confirmation before the cash-shop purchase.
class UIItemPurchaseWnd : public UIItemBaseWnd
{
public:
    static constexpr int kEnterId = 266;
    static constexpr int kGripBottom = 3;
    // Rows leave 20 pixels under them for the free-cash line.
    static constexpr int kChrome = 58;
    static constexpr int kMaxCashEntries = 10;

    UIItemPurchaseWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int CashMode() const { return m_cashMode; }
    UIStaticText* TotalLabel() const { return m_total; }
    UIEditCtrl* FreeCashEdit() const { return m_freeCash; }
    // Restores a recorded state; false for bytes that break the block rules.
    bool RestoreState(const uint8_t* data, size_t size);

protected:
    void SetCashMode(int mode);
    void Rebuild();
    void AddDragged();
    void Buy();
    void CashBuy();
    // The free-cash input's number, limited to 0 .. most and written back.
    int64_t TakeFreeCash(int64_t most);
    void PlaceFreeCash();

    UIStaticText* m_total = nullptr;
    UIRectInfo* m_savedInfo = nullptr;
    int m_selected = -1;
    int m_cashMode = 0;

private:
    void ResizeDeal(int width, int height);
    UIEditCtrl* m_freeCash = nullptr;
};
