#pragma once

#include "data/itemreform/CItemReformMgr.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <vector>

// What the reform window works out from the reform rules and the inventory: the items a
// tool can reform, the result a chosen item would become, and the materials it needs.
class ItemReformPreview
{
public:
    // The option code that gives the result no random options.
    static constexpr const char* kNoOptionsCode = "G0";
    // The result's type as the item windows draw it.
    static constexpr int kResultType = 5;

    // Copies of the identified inventory items (outside the swap equipment) that one of
    // the tool's reforms accepts, reform by reform in list order.
    static std::vector<ITEM_RECORD> Candidates(int toolItemId);
    // Whether the item meets the reform's refine range, option count and, when the reform
    // asks for it, has nothing in the slots past its own card slots.
    static bool Accepts(const CItemReformMgr::lcReformInfo& reform, const ITEM_RECORD& item);
    static bool HasItemInExtraSlots(const ITEM_RECORD& item);
    // The result of reforming the base item as the window shows it.
    static ITEM_RECORD Result(const CItemReformMgr::lcReformInfo& reform, const ITEM_RECORD& base);
    // One record per material in ascending item id, the needed count as its count.
    static std::vector<ITEM_RECORD> Materials(const CItemReformMgr::lcReformInfo& reform);
    // The needed count as the window shows it: the stored count cut to an int.
    static int NeededCount(uint64_t count);
};
