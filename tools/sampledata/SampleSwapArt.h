#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the equipment swap panel: its backs for the equipment and the costume
// set and its CHANGE button in its states.
class SampleSwapArt
{
public:
    static std::vector<SampleData::File> Files();
};
