#pragma once

#include "windows/items/UIItemCollectionWnd.h"

// The comparison window (234): the item the player wears in the place of the item that
// the description window (12) shows, standing glued to the description's left side. It
// has no close button and cannot be dragged by itself: it goes with window 12, which
// places it on every move and closes it when there is nothing to compare. A right click
// on one of its cards opens the card window without a comparison of its own.
class UIItemCollection_ComparisonWnd : public UIItemCollectionWnd
{
public:
    UIItemCollection_ComparisonWnd() : UIItemCollectionWnd(234) {}

    void OnCreate(int cx, int cy) override;
    void Move(int /*x*/, int /*y*/) override {}
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int /*x*/, int /*y*/) override {}
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
