#pragma once

#include "windows/items/UIItemBaseWnd.h"

class UICheckBox;
class UIStaticText;
struct UIRectInfo;

// The NPC shop list (22), the left half of an NPC deal: in buy mode the NPC's goods with
// their prices, in sell mode the player's items the NPC buys, with the amounts held and
// the prices offered. Items go to the partner (the purchase cart 23, or the sell list 24)
// by dragging, and come back from it; the session's lists change first and every window
// rebuilds its copy on message 23. The check box (208) lets stacks move between the shop
// list and a sell list whole. The conversion list (160) is the same window always in sell
// mode, without prices, partnered with 161.
class UIItemShopWnd : public UIItemBaseWnd
{
public:
    static constexpr int kBottomMargin = 29;
    static constexpr int kCashStrip = 20;

    UIItemShopWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int SellMode() const { return m_sellMode; }
    int Selected() const { return m_selected; }
    int CashShop() const { return m_cashShop; }
    UICheckBox* SkipCountBox() const { return m_skipBox; }
    // The balloon's text of an item in the current mode.
    std::string BalloonText(const ITEM_RECORD& item) const;

protected:
    // Set by the conversion list: sell mode only, no prices, partner 161.
    bool m_conversion = false;

    void Rebuild();
    int ListHeight(int height) const;

    UIStaticText* m_title = nullptr;
    int m_sellMode = 0;
    UIRectInfo* m_savedInfo = nullptr;
    int m_selected = -1;
    int m_cashShop = 0;

private:
    int PartnerSellWindow() const;
    void SetMode(int mode, int cashShop);
    void ResizeDeal(int width, int height);
    void TakeBack(intptr_t from);

    UICheckBox* m_skipBox = nullptr;
    int m_extraStrip = 0;
};
