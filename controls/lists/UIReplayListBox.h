#pragma once

#include "controls/lists/UIListBox.h"

// The file list of the replay selection window: a single click selects the line under
// the point and tells the parent with message 80 (no sender, no arguments) so it can show
// the file's details; a double click reports the line as every list box does.
class UIReplayListBox : public UIListBox
{
public:
    static constexpr int kPickedMsg = 80;

    void OnLBtnDown(int x, int y) override;
};
