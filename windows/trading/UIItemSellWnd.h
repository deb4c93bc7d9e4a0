#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <cstdint>
#include <vector>

class UIStaticText;
struct UIRectInfo;

// The sell list (24), the right half of a sale to an NPC: the session's sell list with the
// total the NPC pays and the Sell and Cancel buttons. Items come from the shop list in
// sell mode by dragging and go back the same way. The conversion list (161) shares the
// layout and the moves: it shows no prices, carries the deal type the server opened the
// conversion with, and asks before it sends the exchange.
class UIItemSellWnd : public UIItemBaseWnd
{
public:
    static constexpr int kGripBottom = 3;

    UIItemSellWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIStaticText* TotalLabel() const { return m_label; }
    int DealType() const { return m_dealType; }
    std::string BalloonText(const ITEM_RECORD& item) const;
    // Restores a recorded state; false for bytes that break the block rules.
    bool RestoreState(const uint8_t* data, size_t size);

protected:
    // Set by the conversion list.
    bool m_conversion = false;

private:
    int ShopListWindow() const;
    void Rebuild();
    void AddDragged();
    void Sell();
    void Exchange();
    void CloseDeal();
    void ResizeDeal(int width, int height);

    UIStaticText* m_label = nullptr;
    UIRectInfo* m_savedInfo = nullptr;
    int m_selected = -1;
    int m_dealType = 0;
};
