#include "windows/crafting/ItemReformPreview.h"

#include "foundation/data/ItemRecordHooks.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <limits>

std::vector<ITEM_RECORD> ItemReformPreview::Candidates(int toolItemId)
{
    std::vector<ITEM_RECORD> out;
    const CItemReformMgr* reforms = CItemReformMgr::GetInstance();
    if (!reforms)
        return out;
    for (const int baseId : reforms->GetBaseItemIds(toolItemId))
    {
        const CItemReformMgr::lcReformInfo* reform = reforms->FindReform(toolItemId, baseId);
        if (!reform)
            continue;
        std::vector<int> indices;
        g_sessionMgr.GetInventoryIndicesById(&indices, baseId, true);
        for (const int index : indices)
        {
            if (g_sessionMgr.IsInSwapEquipment(index))
                continue;
            const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
            if (Accepts(*reform, item))
                out.push_back(item);
        }
    }
    return out;
}

bool ItemReformPreview::Accepts(const CItemReformMgr::lcReformInfo& reform, const ITEM_RECORD& item)
{
    const auto refine = static_cast<int64_t>(item.refineLevel);
    if (refine < reform.needRefineMin || refine > reform.needRefineMax)
        return false;
    if (static_cast<int64_t>(item.randomOptionCount) < reform.needOptionNumMin)
        return false;
    return !reform.isEmptySocket || !HasItemInExtraSlots(item);
}

bool ItemReformPreview::HasItemInExtraSlots(const ITEM_RECORD& item)
{
    const int own = g_itemRecordHooks.slotCount ? g_itemRecordHooks.slotCount(item.GetItemId()) : 0;
    for (int slot = std::max(own, 0); slot < ITEM_RECORD::kCardSlots; ++slot)
        if (item.cards[static_cast<size_t>(slot)] > 0)
            return true;
    return false;
}

ITEM_RECORD ItemReformPreview::Result(const CItemReformMgr::lcReformInfo& reform, const ITEM_RECORD& base)
{
    ITEM_RECORD result;
    result.SetItemId(reform.resultItemId);
    result.typeCode = kResultType;
    result.identified = true;
    result.refineLevel = static_cast<int>(base.refineLevel + reform.changeRefineValue);
    if (reform.randomOptionCode.empty())
    {
        // The base item's own options, as many as it says it has and the record holds.
        const int count = std::clamp(base.randomOptionCount, 0, ITEM_RECORD::kRandomOptions);
        result.randomOptionCount = base.randomOptionCount;
        std::copy_n(base.randomOptions.begin(), count, result.randomOptions.begin());
    }
    else if (reform.randomOptionCode != kNoOptionsCode)
    {
        // Options still to be rolled show as the one placeholder option.
        result.randomOptionCount = 1;
        result.randomOptions[0].id = ITEM_RECORD::s_placeholderOptionId;
    }
    if (reform.preserveSocketItem)
        result.cards = base.cards;
    if (reform.preserveGrade)
        result.grade = base.grade;
    return result;
}

std::vector<ITEM_RECORD> ItemReformPreview::Materials(const CItemReformMgr::lcReformInfo& reform)
{
    std::vector<ITEM_RECORD> out;
    for (const auto& [id, count] : reform.materials)
    {
        ITEM_RECORD material;
        material.SetItemId(id);
        material.count = NeededCount(count);
        material.identified = true;
        out.push_back(material);
    }
    return out;
}

int ItemReformPreview::NeededCount(uint64_t count)
{
    return static_cast<int>(
        std::min<uint64_t>(count, static_cast<uint64_t>(std::numeric_limits<int>::max())));
}
