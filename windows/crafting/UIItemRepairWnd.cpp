#include "windows/crafting/UIItemRepairWnd.h"

#include "controls/lists/UIListBox.h"
#include "ui/UIWindowId.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/items/UIItemBaseWnd.h"

#include <algorithm>

namespace UIItemRepairParts
{
int RepairEntryIndex(const UIItemRepairWnd::RepairEntry& entry)
{
    return static_cast<int16_t>(entry[0] | entry[1] << 8);
}
} // namespace UIItemRepairParts

using namespace UIItemRepairParts;

UIItemRepairWnd::UIItemRepairWnd() : UIItemOfferListWnd(WID_ITEM_REPAIR, kTitleMsg, kStateTag, kEntryTag, kEntrySize)
{
}

void UIItemRepairWnd::TakeRecord(const uint8_t* bytes)
{
    RepairEntry entry{};
    std::copy(bytes, bytes + kEntrySize, entry.begin());
    const int itemId = static_cast<int>(ItemOfferListParts::GetU32(entry.data() + 2));
    m_entries.push_back(entry);
    m_indices.push_back(RepairEntryIndex(entry));
    if (m_list)
        m_list->AddItem(ItemOfferListParts::ItemName(itemId).c_str());
}

void UIItemRepairWnd::Answer(int line)
{
    const int index = m_indices[static_cast<size_t>(line)];
    for (const RepairEntry& entry : m_entries)
        if (RepairEntryIndex(entry) == index)
        {
            UIItemBaseWnd::ModeMsg(kModeRepair, reinterpret_cast<intptr_t>(entry.data()));
            return;
        }
}

void UIItemRepairWnd::Refuse(bool /*fromCancel*/)
{
    UIItemBaseWnd::ModeMsg(kModeRepair, -1);
}

std::vector<std::vector<uint8_t>> UIItemRepairWnd::Records() const
{
    std::vector<std::vector<uint8_t>> records;
    for (const RepairEntry& entry : m_entries)
        records.emplace_back(entry.begin(), entry.end());
    return records;
}

int64_t UIItemRepairWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 31)
    {
        if (a)
            TakeRecord(reinterpret_cast<const uint8_t*>(a));
        return 0;
    }
    return UIItemOfferListWnd::SendMsg(sender, msg, a, b, c, d);
}
