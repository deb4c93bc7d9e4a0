#pragma once

#include "windows/trading/UIExpandedBarterBaseWnd.h"

// The expanded barter market (341): what an NPC trades for several materials, each with
// a minimum refine level, and vodo. A sold-out row stays listed, grey, and cannot be
// dragged; a row dragged onto the cart (342) goes into it, a cart row dropped here comes
// back.
class UIExpandedBartermarketWnd : public UIExpandedBarterBaseWnd
{
public:
    UIExpandedBartermarketWnd() : UIExpandedBarterBaseWnd(false) {}

    void OnLBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    const std::vector<ExpandedBarterMarketItem>& SourceList() const override;
    int GripMode() const override;

private:
    void TakeBack();
};
