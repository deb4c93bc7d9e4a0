#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the equipment swap panel (its backs for the equipment and the costume
// set and its CHANGE button in its states) and of the equipment preview (its back and its
// turn buttons).
class SampleSwapArt
{
public:
    static std::vector<SampleData::File> Files();
};
