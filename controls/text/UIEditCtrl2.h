#pragma once

#include "controls/text/UIEditCtrl.h"

// An edit box in which Enter (message 0) moves the focus on to the next box of the same
// window (back to the first after the last) before it reaches the parent; the text stays
// in the language object.
class UIEditCtrl2 : public UIEditCtrl
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The focus goes from the focused box to the next focusable child of its window, the
    // first one after the last; with none the focus is cleared.
    static void FocusNextBox();
};
