#pragma once

#include "data/barter/ExpandedBarterMarketItem.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The expanded barter market's offers as the server last listed them, the cart the player
// fills from them, the materials the whole cart needs (one entry per item and minimum
// refine level) and its money price; its windows read them and the expanded barter
// purchase sends the cart. Rows are found by their index.
class CExpandedBarterMarketItemMgr
{
public:
    using Requirement = ExpandedBarterMarketItem::RequiredItem;

    void AddItem(const ExpandedBarterMarketItem& item) { m_items.push_back(item); }
    void AppendShopItem(const ExpandedBarterMarketItem& item) { AddItem(item); }
    // Empties the shop list, the cart and the requirements; the price becomes 0.
    void Clear();
    const std::vector<ExpandedBarterMarketItem>& GetItemList() const { return m_items; }
    const std::vector<ExpandedBarterMarketItem>& GetShopList() const { return m_items; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // Moves row.count of the row's index into the cart; a limited shop row keeps its
    // place at a stock of 0 at least.
    void AddToCart(const ExpandedBarterMarketItem& row);
    void RemoveFromCart(const ExpandedBarterMarketItem& row);
    bool IsInCart(const std::string& itemIdText) const;
    const std::vector<ExpandedBarterMarketItem>& GetCartList() const { return m_cart; }
    int GetCartSize() const { return static_cast<int>(m_cart.size()); }
    std::pair<bool, ExpandedBarterMarketItem> GetShopItem(int index) const;
    std::pair<bool, ExpandedBarterMarketItem> GetCartItem(int index) const;
    int GetShopCount(int index) const;
    int GetCartCount(int index) const;
    // The weight of one unit; -1 when the shop has no such row.
    float GetShopWeight(int index) const;
    float GetCartWeight() const;
    const std::vector<Requirement>& GetRequirements() const { return m_requirements; }
    // The money for the whole cart, in 64 bits: the server's prices times the chosen
    // counts do not fit 32.
    int64_t GetTotalPrice() const { return m_totalPrice; }

    // Whether the inventory's identified items cover every requirement, lowest refine
    // levels used first; a copy of the inventory is used up, the inventory is not.
    bool CheckMaterials(const std::vector<ITEM_RECORD>& inventory);

private:
    void ChangeRequirements(const ExpandedBarterMarketItem& row, int sign);
    void RecomputeTotal();

    std::vector<ExpandedBarterMarketItem> m_items;
    std::vector<ExpandedBarterMarketItem> m_cart;
    std::vector<Requirement> m_requirements;
    std::multimap<int, ITEM_RECORD> m_inventoryCopy;
    int64_t m_totalPrice = 0;
};

extern CExpandedBarterMarketItemMgr g_expandedBarterMarketItemMgr;
