#include "data/barter/CBarterMarketItemMgr.h"

#include "data/barter/FindRowByIndex.h"
#include "session/ItemCountSum.h"

#include <algorithm>

CBarterMarketItemMgr g_barterMarketItemMgr;

void CBarterMarketItemMgr::Clear()
{
    m_items.clear();
    m_cart.clear();
    m_costs.clear();
}

void CBarterMarketItemMgr::AddToCart(const BarterMarketItem& row)
{
    if (const auto inCart = FindRowByIndex(m_cart, row.index); inCart != m_cart.end())
        inCart->count = ItemCountSum(inCart->count, row.count);
    else
        m_cart.push_back(row);
    if (const auto inShop = FindRowByIndex(m_items, row.index); inShop != m_items.end() && !inShop->noLimit)
    {
        inShop->count = ItemCountSum(inShop->count, -int64_t{row.count});
        if (inShop->count < 1)
        {
            m_items.erase(inShop);
            if (m_refreshWindow)
                m_refreshWindow(kShopWindow);
        }
    }
    RebuildCosts();
}

void CBarterMarketItemMgr::RemoveFromCart(const BarterMarketItem& row)
{
    if (const auto inCart = FindRowByIndex(m_cart, row.index); inCart != m_cart.end())
    {
        inCart->count = ItemCountSum(inCart->count, -int64_t{row.count});
        if (inCart->count <= 0)
        {
            m_cart.erase(inCart);
            if (m_refreshWindow)
                m_refreshWindow(kCartWindow);
        }
    }
    if (const auto inShop = FindRowByIndex(m_items, row.index); inShop == m_items.end())
        m_items.push_back(row);
    else if (!inShop->noLimit)
        inShop->count = ItemCountSum(inShop->count, row.count);
    RebuildCosts();
}

void CBarterMarketItemMgr::RebuildCosts()
{
    m_costs.clear();
    for (const BarterMarketItem& r : m_cart)
        m_costs[r.payItemId] += static_cast<int64_t>(r.payAmount) * r.count;
}

bool CBarterMarketItemMgr::IsInCart(const std::string& itemIdText) const
{
    return std::any_of(m_cart.begin(), m_cart.end(), [&](const BarterMarketItem& r) { return r.itemIdText == itemIdText; });
}

std::pair<bool, BarterMarketItem> CBarterMarketItemMgr::GetShopItem(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? std::pair{false, BarterMarketItem()} : std::pair{true, *it};
}

std::pair<bool, BarterMarketItem> CBarterMarketItemMgr::GetCartItem(int index) const
{
    const auto it = FindRowByIndex(m_cart, index);
    return it == m_cart.end() ? std::pair{false, BarterMarketItem()} : std::pair{true, *it};
}

int CBarterMarketItemMgr::GetShopCount(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? 0 : it->count;
}

int CBarterMarketItemMgr::GetCartCount(int index) const
{
    const auto it = FindRowByIndex(m_cart, index);
    return it == m_cart.end() ? 0 : it->count;
}

int CBarterMarketItemMgr::GetCartCountByItemId(const std::string& itemIdText) const
{
    int64_t count = 0;
    for (const BarterMarketItem& r : m_cart)
        if (r.itemIdText == itemIdText)
            count += r.count;
    return ItemCountSum(0, count);
}

int CBarterMarketItemMgr::GetShopWeight(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? -1 : it->weight;
}

float CBarterMarketItemMgr::GetCartWeight() const
{
    float weight = 0.0f;
    for (const BarterMarketItem& r : m_cart)
        weight += static_cast<float>(r.weight) * static_cast<float>(r.count);
    return weight;
}
