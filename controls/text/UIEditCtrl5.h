#pragma once

#include "controls/text/UIEditCtrl4.h"

// A placeholder box in which Enter moves the focus on to the next box, as in UIEditCtrl2.
class UIEditCtrl5 : public UIEditCtrl4
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
