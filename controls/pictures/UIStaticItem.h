#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

#include <string>

// The picture of an item: its own picture or, when that is missing, the fallback apple;
// its name 20 pixels above while the mouse rests on it; a right press opens the item
// window (12) with the record.
class UIStaticItem : public UIWindow
{
public:
    static constexpr int kItemWindow = 12;
    static constexpr int kShowItemMsg = 24;

    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    // The picture path the item draws with, the fallback when its own does not load.
    std::string PicturePath() const { return PicturePathOf(m_item); }
    static std::string PicturePathOf(const ITEM_RECORD& item);

    ITEM_RECORD m_item;
};
