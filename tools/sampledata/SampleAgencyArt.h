#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the party board windows: the board's and the forms' backgrounds, the
// list rows, the own-entry and register bars, the search, reset and refresh buttons, the
// page arrows, the four role toggles and the purpose drop-down's button.
class SampleAgencyArt
{
public:
    static std::vector<SampleData::File> Files();
};
