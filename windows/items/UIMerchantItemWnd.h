#pragma once

#include "windows/items/UIItemBaseWnd.h"

class UIBitmapButton;
struct UIRectInfo;

// The cart window (40): the cart's items as a grid with the count and weight line.
// Items come in from the inventory or the storage by drag and drop, go out by a drag or
// by Alt with a right click into the open storage or the inventory; every move is a
// game-mode request. Shift with a press links the item into the focused text field.
class UIMerchantItemWnd : public UIItemBaseWnd
{
public:
    static constexpr int kTitleMsg = 222;
    static constexpr int kCloseId = 196;
    static constexpr int kMsgCountChanged = 55;

    UIMerchantItemWnd();

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

private:
    void Rebuild();
    void ResizeByCartGrip(int width, int height);
    void CompleteMove();

    UIRectInfo* m_savedInfo = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
};
