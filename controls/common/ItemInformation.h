#pragma once

#include <cstdint>

struct ITEM_RECORD;

// A click on an item link: the item information window (id 12) shows the item; with the
// session's item-comparison option on, an equipped item at the same place and noCompare 0, the
// comparison window (id 234) shows that item beside it. Nothing for a null item.
void ShowItemInformation(const ITEM_RECORD* item, intptr_t noCompare);
