#pragma once

#include "foundation/data/CSelectPackageItemMgr.h"

// The package boxes the player picks a set of items from. The package script's table
// (loaded once at start-up) holds them: a box item's sets are its package's boxes, each
// with a set id, a name and its items. Using a box item opens the choice window on them.
class CChoicePackageMgr
{
public:
    using Sets = CSelectPackageItemMgr::lcPackage;
    using Set = CSelectPackageItemMgr::lcBox;

    // The box item's sets, owned by the table; null when the item is no package box or
    // the table is not loaded.
    static const Sets* GetSets(int boxItemId);
};
