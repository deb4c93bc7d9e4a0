#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the quest window, its rows, tabs and detail pane, the quest detail
// window, the category icons and the private airship window.
class SampleQuestArt
{
public:
    static std::vector<SampleData::File> Files();
};
