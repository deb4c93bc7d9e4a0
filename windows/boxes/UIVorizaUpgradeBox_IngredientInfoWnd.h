#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <string>

// One row of the upgrade box's list: an item that qualifies for the box, moved whole into
// the slot by a double click or a drag.
class UIVorizaUpgradeBox_IngredientInfoWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 136;
    static constexpr int kHeight = 30;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // The list places its rows inside itself: a plain move, never pulled onto the screen's edges.
    void Move(int x, int y) override { UIWindow::Move(x, y); }
    // The row never moves with the mouse.
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;

    ITEM_RECORD m_item;
    bool m_selected = false;
    std::string m_toolTip;
};
