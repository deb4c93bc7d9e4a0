#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The world map of the sample data: one world whose picture shows the sample meadow and
// the field east of it as two rectangles, the colours and font sizes of its labels, and
// the marks the world map draws over it (the route, the search results, the target).
class SampleWorldView
{
public:
    static constexpr const char* kWorldName = "Sampleton Vale";

    static std::vector<SampleData::File> Files();
};
