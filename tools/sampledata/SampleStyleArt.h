#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the styling shop: its background under the title bar, the four tabs,
// the buy button, the preview's arrows, turn, refresh and favourite buttons and shadows,
// the hair colour buttons, the purchase list's boxes, rows and vodo icon, the headgear
// shadows, the costume boxes and the saved-style delete button.
class SampleStyleArt
{
public:
    static std::vector<SampleData::File> Files();
};
