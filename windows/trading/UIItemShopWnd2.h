#pragma once

#include "windows/trading/UIItemShopWnd.h"

// The item-conversion list (160): the player's convertible items, always in sell mode,
// shown without prices; its partner is the conversion list 161.
class UIItemShopWnd2 : public UIItemShopWnd
{
public:
    UIItemShopWnd2();
};
