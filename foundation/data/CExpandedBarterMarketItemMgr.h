#pragma once

#include "foundation/data/ExpandedBarterMarketItem.h"

#include <vector>

// The expanded barter market's offers as the server last listed them; its windows read
// them and the expanded barter purchase sends them.
class CExpandedBarterMarketItemMgr
{
public:
    void AddItem(const ExpandedBarterMarketItem& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    const std::vector<ExpandedBarterMarketItem>& GetItemList() const { return m_items; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<ExpandedBarterMarketItem> m_items;
};

extern CExpandedBarterMarketItemMgr g_expandedBarterMarketItemMgr;
