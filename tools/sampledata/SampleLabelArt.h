#pragma once

#include "tools/sampledata/SampleData.h"
#include "windows/skills/UIHotkeyGuideWnd.h"

#include <vector>

// The sample's window backs that carry the names of the values the window writes beside
// them (the status window's stats, its traits and their derived values), and the command
// list's tab strip with its words and its mark of a switch that is off, and the menu
// bar's toggle, a small worded button in a clear corner.
class SampleLabelArt
{
public:
    static std::vector<SampleData::File> Files();
    // Every cap of the hotkey guide's keyboard, where the guide prints the keys' labels:
    // the keyboard picture draws its keys there.
    static std::vector<SKeyCap> KeyboardCaps();
};
