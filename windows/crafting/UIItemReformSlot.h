#pragma once

#include "ui/UIWindow.h"

struct ITEM_RECORD;

// A 24 x 24 item picture of the reform window (the chosen item, the result, a material):
// the item's icon, its name in a balloon while the mouse is over it, and its information
// window on a right click. Shows nothing without an item.
class UIItemReformSlot : public UIWindow
{
public:
    static constexpr int kSize = 24;

    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    // The item shown; it belongs to the window, which keeps it while shown.
    void Show(const ITEM_RECORD* item);
    const ITEM_RECORD* Shown() const { return m_item; }

private:
    const ITEM_RECORD* m_item = nullptr;
};
