#pragma once

#include "windows/items/UIItemCollectionWnd.h"

// The card window (82): a card taken from an item's card slot, described as the item
// description describes items. It keeps its place in its own window record, drags its
// comparison (250) along and closes it when it goes.
class UICombinedCardItemCollectionWnd : public UIItemCollectionWnd
{
public:
    UICombinedCardItemCollectionWnd() : UIItemCollectionWnd(82) {}
    ~UICombinedCardItemCollectionWnd() override;

    void Move(int x, int y) override;
};
