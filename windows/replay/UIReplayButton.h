#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The play and pause buttons of the replay bars: a release inside the button sends the
// parent the click and then message 35, which swaps the pair.
class UIReplayButton : public UIBitmapButton
{
public:
    static constexpr int kMsgSwap = 35;

    void OnLBtnUp(int x, int y) override;
};
