#include "data/barter/CExpandedBarterMarketItemMgr.h"

#include "data/barter/FindRowByIndex.h"
#include "session/ItemCountSum.h"

#include <algorithm>

CExpandedBarterMarketItemMgr g_expandedBarterMarketItemMgr;

void CExpandedBarterMarketItemMgr::Clear()
{
    m_totalPrice = 0;
    m_items.clear();
    m_cart.clear();
    m_requirements.clear();
}

void CExpandedBarterMarketItemMgr::AddToCart(const ExpandedBarterMarketItem& row)
{
    if (const auto inCart = FindRowByIndex(m_cart, row.index); inCart != m_cart.end())
        inCart->count = ItemCountSum(inCart->count, row.count);
    else
        m_cart.push_back(row);
    const auto inShop = std::find_if(m_items.begin(), m_items.end(), [&](const ExpandedBarterMarketItem& r) {
        return r.index == row.index && r.count != -1;
    });
    if (inShop != m_items.end())
        inShop->count = std::max(0, ItemCountSum(inShop->count, -int64_t{row.count}));
    ChangeRequirements(row, 1);
    RecomputeTotal();
}

void CExpandedBarterMarketItemMgr::RemoveFromCart(const ExpandedBarterMarketItem& row)
{
    if (const auto inCart = FindRowByIndex(m_cart, row.index); inCart != m_cart.end())
    {
        inCart->count = ItemCountSum(inCart->count, -int64_t{row.count});
        if (inCart->count <= 0)
            m_cart.erase(inCart);
    }
    if (const auto inShop = FindRowByIndex(m_items, row.index); inShop == m_items.end())
        m_items.push_back(row);
    else if (inShop->count != -1)
        inShop->count = ItemCountSum(inShop->count, row.count);
    ChangeRequirements(row, -1);
    RecomputeTotal();
}

void CExpandedBarterMarketItemMgr::ChangeRequirements(const ExpandedBarterMarketItem& row, int sign)
{
    for (const Requirement& m : row.required)
    {
        const int64_t change = static_cast<int64_t>(m.amount) * row.count;
        const auto entry = std::find_if(m_requirements.begin(), m_requirements.end(), [&](const Requirement& r) {
            return r.itemId == m.itemId && r.refineLevel == m.refineLevel;
        });
        // Amounts are held within 32 bits; a sum past them stays at the largest need.
        const auto held = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        if (sign > 0 && entry == m_requirements.end())
            m_requirements.push_back({m.itemId, m.refineLevel, held(change), m.price});
        else if (sign > 0)
            entry->amount = held(entry->amount + change);
        else if (entry != m_requirements.end())
        {
            entry->amount = held(entry->amount - change);
            if (entry->amount <= 0)
                m_requirements.erase(entry);
        }
    }
}

void CExpandedBarterMarketItemMgr::RecomputeTotal()
{
    m_totalPrice = 0;
    for (const ExpandedBarterMarketItem& r : m_cart)
        m_totalPrice += static_cast<int64_t>(r.price) * r.count;
}

bool CExpandedBarterMarketItemMgr::IsInCart(const std::string& itemIdText) const
{
    return std::any_of(m_cart.begin(), m_cart.end(),
                       [&](const ExpandedBarterMarketItem& r) { return r.itemIdText == itemIdText; });
}

std::pair<bool, ExpandedBarterMarketItem> CExpandedBarterMarketItemMgr::GetShopItem(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? std::pair{false, ExpandedBarterMarketItem()} : std::pair{true, *it};
}

std::pair<bool, ExpandedBarterMarketItem> CExpandedBarterMarketItemMgr::GetCartItem(int index) const
{
    const auto it = FindRowByIndex(m_cart, index);
    return it == m_cart.end() ? std::pair{false, ExpandedBarterMarketItem()} : std::pair{true, *it};
}

int CExpandedBarterMarketItemMgr::GetShopCount(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? 0 : it->count;
}

int CExpandedBarterMarketItemMgr::GetCartCount(int index) const
{
    const auto it = FindRowByIndex(m_cart, index);
    return it == m_cart.end() ? 0 : it->count;
}

float CExpandedBarterMarketItemMgr::GetShopWeight(int index) const
{
    const auto it = FindRowByIndex(m_items, index);
    return it == m_items.end() ? -1.0f : it->weight;
}

float CExpandedBarterMarketItemMgr::GetCartWeight() const
{
    float weight = 0.0f;
    for (const ExpandedBarterMarketItem& r : m_cart)
        weight += r.weight * static_cast<float>(r.count);
    return weight;
}

bool CExpandedBarterMarketItemMgr::CheckMaterials(const std::vector<ITEM_RECORD>& inventory)
{
    m_inventoryCopy.clear();
    for (const ITEM_RECORD& item : inventory)
        if (item.identified)
            m_inventoryCopy.emplace(item.refineLevel, item);
    for (const Requirement& entry : m_requirements)
    {
        int64_t need = entry.amount;
        bool met = false;
        for (auto it = m_inventoryCopy.begin(); it != m_inventoryCopy.end() && !met;)
        {
            ITEM_RECORD& item = it->second;
            if (item.GetItemId() != entry.itemId || (entry.refineLevel > 0 && item.refineLevel < entry.refineLevel))
            {
                ++it;
                continue;
            }
            if (need < item.count)
            {
                item.count = ItemCountSum(item.count, -need);
                met = true;
            }
            else
            {
                met = need == item.count;
                need -= item.count;
                it = m_inventoryCopy.erase(it);
            }
        }
        if (!met)
            return false;
    }
    return true;
}
