#pragma once

#include "windows/styling/UIStylingshopTabParentWnd.h"

// One saved look on the my-style page: a preview without buttons and its purchase list.
class UISlotOfMyStyleWnd : public UIStylingshopTabParentWnd
{
public:
    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
