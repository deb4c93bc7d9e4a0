#pragma once

#include "controls/buttons/UIBitmapButton.h"

// A bitmap button that reports releases over it (message 100 with its id) and right
// clicks (message 101), and hands drops to its parent. No window makes one.
class UIBitmapButton2 : public UIBitmapButton
{
public:
    static constexpr int kClickMsg = 100;
    static constexpr int kRightClickMsg = 101;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    // While set, drops take the default handling instead of going to the parent.
    static bool s_defaultDrop;

private:
    void Report(int msg);
};
