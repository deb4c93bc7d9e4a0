#pragma once

#include "windows/trading/UIItemSellWnd.h"

// The item-conversion list (161): the items chosen for a conversion, with Exchange and
// Cancel; its partner is the conversion shop list 160.
class UIItemSellWnd2 : public UIItemSellWnd
{
public:
    UIItemSellWnd2();
};
