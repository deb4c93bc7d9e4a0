#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the refining window: the backgrounds of its stages frame by frame
// (waiting, ready and processing with and without the blessing, success and failure), its
// Refine, Return and Again buttons in their looks and states, the chosen-cell frames and
// the notice icon; and those of the grade enchant window: its back, material rows, Start
// and chance-up buttons, the caution mark, the item glow and the grade wheel (the
// grade icons come with the mail pictures).
class SampleRefineArt
{
public:
    static std::vector<SampleData::File> Files();
};
