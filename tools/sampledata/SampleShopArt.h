#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the cash shop (its two backgrounds, the tab buttons, the paging, charge,
// refresh, search, buy and add buttons, the item cell and cart row plates, the sold-out
// overlay, the cart with its slim scroll bar pieces, the banner indicators and two
// made-up banners) and of the Voriza boxes (their backgrounds with the slot rows, the
// cancel, make and move buttons, the slot shadow, the notice icon, the selected row and
// the slim scroll bar's pieces).
class SampleShopArt
{
public:
    static std::vector<SampleData::File> Files();
};
