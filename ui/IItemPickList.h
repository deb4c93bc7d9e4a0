#pragma once

#include "foundation/data/ITEM_RECORD.h"

// A window that lists items for the player to pick one: the packet handlers read the
// choice through it without knowing the window class.
class IItemPickList
{
public:
    virtual ~IItemPickList() = default;
    // The chosen entry; false (and an empty record) when none is chosen.
    virtual bool GetSelectedItem(ITEM_RECORD& out) const = 0;
};
