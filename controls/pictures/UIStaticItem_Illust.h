#pragma once

#include "controls/pictures/UIStaticItem.h"

// The illustration form of an item picture: the picture without a hover text.
class UIStaticItem_Illust : public UIStaticItem
{
public:
    void OnMouseHover(int /*x*/, int /*y*/) override {}
};
