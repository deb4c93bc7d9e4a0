#pragma once

#include "foundation/data/BarterMarketItem.h"

#include <vector>

// The barter market's offers as the server last listed them; the barter windows read
// them and the barter purchase sends them.
class CBarterMarketItemMgr
{
public:
    void AddItem(const BarterMarketItem& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    const std::vector<BarterMarketItem>& GetItemList() const { return m_items; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<BarterMarketItem> m_items;
};

extern CBarterMarketItemMgr g_barterMarketItemMgr;
