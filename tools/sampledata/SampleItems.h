#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The item text tables of the sample data: a handful of made-up items and cards with
// their names, description lines, slots, card texts, a book, a metal-process list and
// the move restrictions, in the text tables' CR LF form.
class SampleItems
{
public:
    // The identified name of the berry the sample run shows.
    static const char* BerryName() { return "Dewberry"; }
    static constexpr int kBerryId = 501;
    static std::vector<SampleData::File> Files();
};
