#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the route finder and its companions: the title buttons of both layouts,
// the search bar, combo and route-file buttons, the list icons, the share, guide and
// airship buttons of both looks, the eight road icon buttons and their picker, the route
// map's marks, the share hint, the lower band and the preview's backgrounds.
class SampleNavigationArt
{
public:
    static std::vector<SampleData::File> Files();
};
