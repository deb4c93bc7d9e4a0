#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The one map of the sample data, "sampleton": a few hundred cells of ground with hills
// and a pond, its walk grid, a world file with a handful of models, and the map's entry in
// the map tables (sky and weather).
class SampleMap
{
public:
    static constexpr const char* kName = "sampleton";
    static constexpr int kWidth = 24;
    static constexpr int kHeight = 24;

    static std::vector<SampleData::File> Files();
};
