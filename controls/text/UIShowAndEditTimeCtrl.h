#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

class UIEditCtrlVarId;

// A minutes-and-seconds field: two small boxes of two digits, each kept at 60 at most.
class UIShowAndEditTimeCtrl : public UIWindow
{
public:
    static constexpr int kFieldId = 179;
    static constexpr int kMaxValue = 60;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrlVarId* m_minutes = nullptr;
    UIEditCtrlVarId* m_seconds = nullptr;
};
