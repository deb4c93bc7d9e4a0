#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The sample map's signboard: the list the session's script reads (its first row the
// defaults, then one sign a few cells from where the characters start) and the sign's
// pictures, its board and its icon.
class SampleSignArt
{
public:
    // The sign's cell on the sample map.
    static constexpr int kSignX = 27;
    static constexpr int kSignY = 27;
    static constexpr const char* kSignText = "Sampleton Square";

    static std::vector<SampleData::File> Files();
};
