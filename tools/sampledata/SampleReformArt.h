#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the item reform window (its back with the item frames and the arrow
// from the chosen item to the result, and the candidate rows in their three states) and
// of the reputation window (the entry boxes, plain and lit, the three lights, the page
// arrows, the search button and the waiting notice's picture).
class SampleReformArt
{
public:
    static std::vector<SampleData::File> Files();
};
