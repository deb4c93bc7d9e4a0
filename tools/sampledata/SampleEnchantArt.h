#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the enchant window: its back with the target list, page and caution
// panels, the target rows and result rows in their three looks, the request button in its
// states, the socket frames, the held and short material plates, the tab strip by page
// and the lists' scroll bar pieces.
class SampleEnchantArt
{
public:
    static std::vector<SampleData::File> Files();
};
