#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the package box choice (its back, the set and item rows in their looks,
// Select and Close) and the buttons of the operator's account-limited sale tool (Search,
// Add and Delete, each normal, under the mouse, pressed and disabled).
class SampleOfferArt
{
public:
    static std::vector<SampleData::File> Files();
};
