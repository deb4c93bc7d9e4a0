#pragma once

#include "controls/text/UIEditCtrl.h"

// An edit box that tells its window when it is left: message 6 with its own window id,
// whether or not the text changed. The wheel goes to the parent.
class UIEditCtrlVarId : public UIEditCtrl
{
public:
    void OnKillFocus() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SetText(const char* text) override;
};
