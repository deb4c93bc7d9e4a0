#pragma once

#include "data/barter/BarterMarketItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The barter market's offers as the server last listed them, the cart the player fills
// from them and what the cart costs in each payment item; the barter windows read them
// and the barter purchase sends the cart. Rows are found by their index.
class CBarterMarketItemMgr
{
public:
    // The shop list's and the cart's windows, told to show their rows again when a row
    // leaves them.
    static constexpr int kShopWindow = 334;
    static constexpr int kCartWindow = 335;

    void AddItem(const BarterMarketItem& item) { m_items.push_back(item); }
    void AppendShopItem(const BarterMarketItem& item) { AddItem(item); }
    // Empties the shop list, the cart and the costs.
    void Clear();
    const std::vector<BarterMarketItem>& GetItemList() const { return m_items; }
    const std::vector<BarterMarketItem>& GetShopList() const { return m_items; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // Moves row.count of the row's index into the cart (out of the shop's stock unless
    // it has no limit; a row whose stock runs out leaves the shop list).
    void AddToCart(const BarterMarketItem& row);
    // Moves row.count of the row's index back from the cart to the shop list.
    void RemoveFromCart(const BarterMarketItem& row);
    bool IsInCart(const std::string& itemIdText) const;
    const std::vector<BarterMarketItem>& GetCartList() const { return m_cart; }
    int GetCartSize() const { return static_cast<int>(m_cart.size()); }
    // The row of the index and whether there is one (a fresh row when not).
    std::pair<bool, BarterMarketItem> GetShopItem(int index) const;
    std::pair<bool, BarterMarketItem> GetCartItem(int index) const;
    int GetShopCount(int index) const;
    int GetCartCount(int index) const;
    int GetCartCountByItemId(const std::string& itemIdText) const;
    // The weight of one unit; -1 when the shop has no such row.
    int GetShopWeight(int index) const;
    float GetCartWeight() const;
    // Payment item id -> how many of it the whole cart costs, in 64 bits: the server's
    // amounts times the chosen counts do not fit 32.
    const std::map<int, int64_t>& GetCostMap() const { return m_costs; }

    // Shows a window its rows again (set by start-up; none in tests).
    std::function<void(int windowId)> m_refreshWindow;

private:
    void RebuildCosts();

    std::vector<BarterMarketItem> m_items;
    std::vector<BarterMarketItem> m_cart;
    std::map<int, int64_t> m_costs;
};

extern CBarterMarketItemMgr g_barterMarketItemMgr;
