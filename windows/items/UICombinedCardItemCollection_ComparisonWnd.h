#pragma once

#include "windows/items/UIItemCollectionWnd.h"

// The card comparison window (250): the card in the same slot of the compared item, glued
// to the card window's (82) left side in the comparison look. It has no close button, is
// not dragged by itself and keeps no window record; the card window places and closes it.
class UICombinedCardItemCollection_ComparisonWnd : public UIItemCollectionWnd
{
public:
    UICombinedCardItemCollection_ComparisonWnd() : UIItemCollectionWnd(250) {}

    void OnCreate(int cx, int cy) override;
    void Move(int x, int y) override { UIFrameWnd::Move(x, y); }
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int /*x*/, int /*y*/) override {}
    void SaveInfo() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
