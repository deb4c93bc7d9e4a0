// Shop, storage, cart, mirror and cash-shop lists of the session.
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CStoreSearchMgr.h"
#include "session/ItemCountSum.h"

#include <algorithm>
#include <cstring>

namespace
{

using ItemList = CSessionMgr::ItemList;

template <class Key>
ITEM_RECORD* FindBy(ItemList& list, Key key)
{
    for (ITEM_RECORD& e : list)
        if (key(e))
            return &e;
    return nullptr;
}

template <class Key>
const ITEM_RECORD* FindBy(const ItemList& list, Key key)
{
    for (const ITEM_RECORD& e : list)
        if (key(e))
            return &e;
    return nullptr;
}

auto ByIndex(int index)
{
    return [index](const ITEM_RECORD& e) { return e.index == index; };
}
auto ByIdText(const std::string& idText)
{
    return [idText](const ITEM_RECORD& e) { return e.itemIdText == idText; };
}
auto ByNumericId(int id)
{
    return [id](const ITEM_RECORD& e) { return e.GetItemId() == id; };
}

// Adds to the entry with the same key or appends a copy; an unlimited (-1) stock stays so
// when keepUnlimited is set.
template <class Key>
void AddTo(ItemList& list, const ITEM_RECORD& item, Key key, bool keepUnlimited = false)
{
    if (ITEM_RECORD* e = FindBy(list, key))
    {
        if (!(keepUnlimited && e->count == -1))
            e->count = ItemCountSum(e->count, item.count);
        return;
    }
    list.push_back(item);
}

// Subtracts from the entry with the same key and erases it at 0 or below; returns whether
// an entry had the key.
template <class Key>
bool RemoveFrom(ItemList& list, const ITEM_RECORD& item, Key key, bool keepUnlimited = false)
{
    auto it = std::find_if(list.begin(), list.end(), key);
    if (it == list.end())
        return false;
    if (keepUnlimited && it->count == -1)
        return true;
    it->count = ItemCountSum(it->count, -int64_t{item.count});
    if (it->count <= 0)
        list.erase(it);
    return true;
}

ITEM_RECORD ShopsCopyAt(const ItemList& list, int position)
{
    if (position < 0 || position >= static_cast<int>(list.size()))
        return ITEM_RECORD();
    return *std::next(list.begin(), position);
}

template <class Key>
ITEM_RECORD CopyBy(const ItemList& list, Key key)
{
    const ITEM_RECORD* e = FindBy(list, key);
    return e ? *e : ITEM_RECORD();
}

ITEM_RECORD FromShopEntry(const CSessionMgr::ShopEntry& entry)
{
    ITEM_RECORD r;
    r.index = entry.index;
    r.basePrice = entry.basePrice;
    r.price = entry.price;
    r.typeCode = entry.type;
    r.identified = entry.identified != 0;
    r.itemIdText = entry.idText;
    r.extraA = entry.a;
    r.extraB = entry.b;
    r.hasIndex = entry.index != -1 ? 1 : 0;
    r.SetItemId(r.GetItemId());
    return r;
}

} // namespace

// ---- NPC shop --------------------------------------------------------------------------

void CSessionMgr::AddNpcShopItem(const ITEM_RECORD& item)
{
    AddTo(m_npcShopItems, item, ByIndex(item.index), true);
}

void CSessionMgr::AddNpcShopItemById(const ITEM_RECORD& item)
{
    AddTo(m_npcShopItems, item, ByIdText(item.itemIdText), true);
}

void CSessionMgr::AppendNpcShopItem(const ITEM_RECORD& item)
{
    m_npcShopItems.push_back(item);
}

void CSessionMgr::AddNpcShopEntry(const ShopEntry& entry, int amount, uint16_t cost)
{
    ITEM_RECORD r = FromShopEntry(entry);
    r.count = amount;
    r.cost = cost;
    r.displayFlag = 0;
    r.markFlag = 0;
    m_npcShopItems.push_back(r);
}

void CSessionMgr::AddNpcShopSellEntry(const ShopEntry& entry, bool fromInventory)
{
    if (fromInventory)
    {
        const ITEM_RECORD* inv = FindByIndex(m_inventory, entry.index);
        if (!inv)
            return;
        ITEM_RECORD r = *inv;
        r.basePrice = entry.basePrice;
        r.price = entry.price;
        r.typeCode = entry.type;
        r.extraA = entry.a;
        r.extraB = entry.b;
        r.hasIndex = entry.index != -1 ? 1 : 0;
        m_npcShopItems.push_back(r);
        return;
    }
    ITEM_RECORD r = FromShopEntry(entry);
    r.identified = false;
    r.displayFlag = 0;
    m_npcShopItems.push_back(r);
}

void CSessionMgr::RemoveNpcShopItem(const ITEM_RECORD& item)
{
    RemoveFrom(m_npcShopItems, item, ByIndex(item.index), true);
}

void CSessionMgr::RemoveNpcShopItemById(const ITEM_RECORD& item)
{
    RemoveFrom(m_npcShopItems, item, ByIdText(item.itemIdText), true);
}

ITEM_RECORD CSessionMgr::GetNpcShopItem(int index) const
{
    return CopyBy(m_npcShopItems, ByIndex(index));
}

ITEM_RECORD CSessionMgr::GetNpcShopItemAt(int position) const
{
    return ShopsCopyAt(m_npcShopItems, position);
}

void CSessionMgr::ClearNpcShopLists()
{
    m_buyList.clear();
    m_sellList.clear();
    m_npcShopItems.clear();
}

bool CSessionMgr::IsInNpcShop(int index) const
{
    return FindBy(m_npcShopItems, ByIndex(index)) != nullptr;
}

// ---- Buy and sell lists ----------------------------------------------------------------

void CSessionMgr::AddBuyListItem(const ITEM_RECORD& item)
{
    AddTo(m_buyList, item, ByIdText(item.itemIdText));
}

void CSessionMgr::AddBuyListItemByKey(const ITEM_RECORD& item)
{
    if (item.hasIndex)
        AddTo(m_buyList, item, ByIndex(item.index));
    else
        AddTo(m_buyList, item, ByIdText(item.itemIdText));
}

void CSessionMgr::RemoveBuyListItem(const ITEM_RECORD& item)
{
    RemoveFrom(m_buyList, item, ByIdText(item.itemIdText));
}

void CSessionMgr::RemoveBuyListItemByKey(const ITEM_RECORD& item)
{
    if (item.hasIndex)
        RemoveFrom(m_buyList, item, ByIndex(item.index));
    else
        RemoveFrom(m_buyList, item, ByIdText(item.itemIdText));
}

int CSessionMgr::GetBuyListAmount(const char* idText) const
{
    const ITEM_RECORD* e = FindBy(m_buyList, ByIdText(idText ? idText : ""));
    return e ? e->count : 0;
}

ITEM_RECORD CSessionMgr::GetBuyListItemById(const char* idText) const
{
    return CopyBy(m_buyList, ByIdText(idText ? idText : ""));
}

ITEM_RECORD CSessionMgr::GetBuyListItemAt(int position) const
{
    return ShopsCopyAt(m_buyList, position);
}

int64_t CSessionMgr::GetBuyListTotal() const
{
    int64_t total = 0;
    for (const ITEM_RECORD& e : m_buyList)
        total += static_cast<int64_t>(e.price) * e.count;
    return total;
}

bool CSessionMgr::AddSellListItem(const ITEM_RECORD& item)
{
    const ITEM_RECORD* inv = FindByIndex(m_inventory, item.index);
    if (!inv || item.count <= 0)
        return false;
    if (ITEM_RECORD* e = FindByIndex(m_sellList, item.index))
    {
        if (static_cast<int64_t>(e->count) + item.count > inv->count)
            return false;
        e->count = ItemCountSum(e->count, item.count);
        return true;
    }
    if (item.count > inv->count)
        return false;
    m_sellList.push_back(item);
    return true;
}

void CSessionMgr::RemoveSellListItem(const ITEM_RECORD& item)
{
    RemoveFrom(m_sellList, item, ByIndex(item.index));
}

ITEM_RECORD CSessionMgr::GetSellListItem(int index) const
{
    return CopyBy(m_sellList, ByIndex(index));
}

ITEM_RECORD CSessionMgr::GetSellListItemAt(int position) const
{
    return ShopsCopyAt(m_sellList, position);
}

int CSessionMgr::GetSellListAmount(int index) const
{
    const ITEM_RECORD* e = FindByIndex(m_sellList, index);
    return e ? e->count : 0;
}

// ---- Storage and cart ------------------------------------------------------------------

bool CSessionMgr::AddStorageItem(const ITEM_RECORD& item, bool refresh)
{
    if (m_host->IsReplayPlaying() && !m_host->ReplayKeepsStorage())
        return true;
    const bool appended = FindByIndex(m_storage, item.index) == nullptr;
    AddTo(m_storage, item, ByIndex(item.index));
    if (refresh)
        RefreshWindow(33);
    return appended;
}

bool CSessionMgr::RemoveStorageItem(const ITEM_RECORD& item)
{
    const bool found = RemoveFrom(m_storage, item, ByIndex(item.index));
    ClearStorageNewFlag(item.index);
    if (ITEM_RECORD* left = FindByIndex(m_storage, item.index))
        left->movePending = 0;
    RefreshWindow(33);
    return found;
}

ITEM_RECORD CSessionMgr::GetStorageItem(int index) const
{
    return CopyBy(m_storage, ByIndex(index));
}

ITEM_RECORD CSessionMgr::GetStorageItemAt(int position) const
{
    return ShopsCopyAt(m_storage, position);
}

bool CSessionMgr::AddCartItem(const ITEM_RECORD& item)
{
    const bool appended = FindByIndex(m_cart, item.index) == nullptr;
    AddTo(m_cart, item, ByIndex(item.index));
    RefreshWindow(40);
    return appended;
}

bool CSessionMgr::RemoveCartItem(const ITEM_RECORD& item)
{
    const bool found = RemoveFrom(m_cart, item, ByIndex(item.index));
    ClearCartNewFlag(item.index);
    if (ITEM_RECORD* left = FindByIndex(m_cart, item.index))
        left->movePending = 0;
    RefreshWindow(40);
    return found;
}

ITEM_RECORD CSessionMgr::GetCartItem(int index) const
{
    return CopyBy(m_cart, ByIndex(index));
}

ITEM_RECORD CSessionMgr::GetCartItemAt(int position) const
{
    return ShopsCopyAt(m_cart, position);
}

bool CSessionMgr::IsItemIdInCart(int itemId) const
{
    return FindBy(m_cart, ByNumericId(itemId)) != nullptr;
}

// ---- Merchant shops --------------------------------------------------------------------

void CSessionMgr::AddMerchantShopItem(const ITEM_RECORD& item)
{
    AddTo(m_merchantShopItems, item, ByIndex(item.index));
}

void CSessionMgr::AddMyShopItem(const ITEM_RECORD& item)
{
    AddTo(m_myShopItems, item, ByIndex(item.index));
}

void CSessionMgr::RemoveMyShopItem(const ITEM_RECORD& item)
{
    RemoveFrom(m_myShopItems, item, ByIndex(item.index));
}

void CSessionMgr::RemoveMyShopItemById(ITEM_RECORD& item)
{
    if (const ITEM_RECORD* e = FindBy(m_myShopItems, ByNumericId(item.GetItemId())))
        item.itemIdText = e->itemIdText;
    RemoveFrom(m_myShopItems, item, ByNumericId(item.GetItemId()));
}

ITEM_RECORD CSessionMgr::GetMyShopItemById(int itemId) const
{
    return CopyBy(m_myShopItems, ByNumericId(itemId));
}

ITEM_RECORD CSessionMgr::GetMyShopItemAt(int position) const
{
    return ShopsCopyAt(m_myShopItems, position);
}

void CSessionMgr::AddShopPurchaseItem(const ITEM_RECORD& item)
{
    AddTo(m_shopPurchaseList, item, ByIndex(item.index));
}

void CSessionMgr::RemoveShopPurchaseItem(const ITEM_RECORD& item)
{
    RemoveFrom(m_shopPurchaseList, item, ByIndex(item.index));
}

ITEM_RECORD CSessionMgr::GetShopPurchaseItemById(const char* idText) const
{
    return CopyBy(m_shopPurchaseList, ByIdText(idText ? idText : ""));
}

int CSessionMgr::GetShopPurchaseAmountById(const char* idText) const
{
    const ITEM_RECORD* e = FindBy(m_shopPurchaseList, ByIdText(idText ? idText : ""));
    return e ? e->count : 0;
}

int64_t CSessionMgr::GetShopPurchaseTotal() const
{
    int64_t total = 0;
    for (const ITEM_RECORD& e : m_shopPurchaseList)
        total += static_cast<int64_t>(e.price) * static_cast<int64_t>(e.count);
    return total;
}

void CSessionMgr::CopyShopPurchaseList()
{
    m_sentPurchaseList = m_shopPurchaseList;
}

void CSessionMgr::ClearMerchantShopView()
{
    m_shopPurchaseList.clear();
    m_merchantShopItems.clear();
    m_merchantShopOwnerId = 0;
}

// ---- Shop set-up -----------------------------------------------------------------------

bool CSessionMgr::AddShopMakeItem(const ITEM_RECORD& item, bool second, bool refresh)
{
    if (ITEM_RECORD* e = FindByIndex(m_shopMakeItems, item.index))
    {
        if (second)
            return false;
        e->count = ItemCountSum(e->count, item.count);
        if (refresh)
            RefreshWindow(41);
        return false;
    }
    m_shopMakeItems.push_back(item);
    if (refresh)
        RefreshWindow(second ? 174 : 41);
    return true;
}

bool CSessionMgr::RemoveShopMakeItem(const ITEM_RECORD& item, bool whole)
{
    auto it = std::find_if(m_shopMakeItems.begin(), m_shopMakeItems.end(), ByIndex(item.index));
    if (it == m_shopMakeItems.end())
    {
        RefreshWindow(whole ? 174 : 41);
        return false;
    }
    if (whole)
    {
        m_shopMakeItems.erase(it);
        RefreshWindow(174);
        return true;
    }
    it->count = ItemCountSum(it->count, -int64_t{item.count});
    if (it->count < 1)
    {
        const int position = static_cast<int>(std::distance(m_shopMakeItems.begin(), it)) + 1;
        m_shopMakeItems.erase(it);
        RefreshWindow(41, position);
    }
    else
    {
        RefreshWindow(41);
    }
    return true;
}

void CSessionMgr::SetShopMakeItemPrice(int position, int value)
{
    if (position < 0 || position >= static_cast<int>(m_shopMakeItems.size()))
        return;
    std::next(m_shopMakeItems.begin(), position)->price = value;
}

void CSessionMgr::SetShopMakeItemAmount(int position, int value)
{
    if (position < 0 || position >= static_cast<int>(m_shopMakeItems.size()))
        return;
    std::next(m_shopMakeItems.begin(), position)->count = value;
}

// ---- Mirror list -----------------------------------------------------------------------

namespace
{
int MirrorWindow(int kind)
{
    return kind == 1 ? 175 : kind == 2 ? 179 : 42;
}
} // namespace

void CSessionMgr::AddMirrorItem(const ITEM_RECORD& item, int kind, bool refresh)
{
    AddTo(m_mirrorItems, item, ByIndex(item.index));
    if (refresh)
        RefreshWindow(MirrorWindow(kind));
}

void CSessionMgr::RemoveMirrorItem(const ITEM_RECORD& item, int kind, bool refresh)
{
    if (kind != 0)
        m_mirrorItems.remove_if(ByIndex(item.index));
    else
        RemoveFrom(m_mirrorItems, item, ByIndex(item.index));
    if (refresh)
        RefreshWindow(MirrorWindow(kind));
}

void CSessionMgr::CopyCartToMirror()
{
    m_mirrorItems = m_cart;
}

void CSessionMgr::SetMirrorFromInventory(int count, const short* indexes)
{
    m_mirrorItems.clear();
    if (!indexes)
        return;
    for (int i = 0; i < count; ++i)
        if (const ITEM_RECORD* e = FindByIndex(m_inventory, indexes[i]))
            m_mirrorItems.push_back(*e);
}

void CSessionMgr::BuildShopMirrorList()
{
    m_mirrorItems.clear();
    for (const ITEM_RECORD& e : m_inventory)
        if (std::find(m_mirrorItemIds.begin(), m_mirrorItemIds.end(), e.GetItemId()) != m_mirrorItemIds.end())
            m_mirrorItems.push_back(e);
    for (auto it = m_mirrorItems.begin(); it != m_mirrorItems.end();)
    {
        const ITEM_RECORD* shop = FindBy(m_merchantShopItems, ByNumericId(it->GetItemId()));
        if (shop && shop->basePrice != -1 && !IsInSwapEquipment(it->index))
        {
            it->basePrice = shop->basePrice;
            it->price = shop->basePrice;
            ++it;
        }
        else
        {
            it = m_mirrorItems.erase(it);
        }
    }
}

void CSessionMgr::BuildShopMirrorListAll()
{
    m_mirrorItems.clear();
    for (const ITEM_RECORD& e : m_inventory)
        for (int id : m_mirrorItemIds)
            if (id == e.GetItemId())
                m_mirrorItems.push_back(e);
}

std::pair<bool, ITEM_RECORD> CSessionMgr::FindMirrorItem(const ITEM_RECORD& item) const
{
    for (const ITEM_RECORD& e : m_mirrorItems)
    {
        if (e.itemIdText != item.itemIdText || e.cards != item.cards || e.identified != item.identified ||
            e.extraA != item.extraA || e.extraB != item.extraB || e.randomOptionCount != item.randomOptionCount)
            continue;
        bool same = true;
        const int n = std::clamp(e.randomOptionCount, 0, ITEM_RECORD::kRandomOptions);
        for (int i = 0; i < n && same; ++i)
        {
            const auto& a = e.randomOptions[static_cast<size_t>(i)];
            const auto& b = item.randomOptions[static_cast<size_t>(i)];
            same = a.id == b.id && a.value == b.value && a.parameter == b.parameter;
        }
        if (same)
            return {true, e};
    }
    return {false, ITEM_RECORD()};
}

std::pair<bool, ITEM_RECORD> CSessionMgr::FindShopMirrorItem(const ITEM_RECORD& wanted) const
{
    const int options = wanted.randomOptionCount;
    if (options < 0 || options > ITEM_RECORD::kRandomOptions)
        return {false, ITEM_RECORD()};
    for (const ITEM_RECORD& e : m_mirrorItems)
    {
        if (e.itemIdText != wanted.itemIdText || e.cards != wanted.cards || e.identified != wanted.identified ||
            e.refineLevel != wanted.refineLevel || e.grade != wanted.grade || e.randomOptionCount != options)
            continue;
        const bool sameOptions =
            std::equal(e.randomOptions.begin(), e.randomOptions.begin() + options, wanted.randomOptions.begin(),
                       [](const ITEM_RECORD::RandomOption& a, const ITEM_RECORD::RandomOption& b) {
                           return a.id == b.id && a.value == b.value && a.parameter == b.parameter;
                       });
        if (sameOptions)
            return {true, e};
    }
    return {false, ITEM_RECORD()};
}

bool CSessionMgr::TakeShopMirrorItem(const ITEM_RECORD& item, int shopType, bool refresh)
{
    auto it = std::find_if(m_mirrorItems.begin(), m_mirrorItems.end(), ByIndex(item.index));
    if (it == m_mirrorItems.end())
        return false;
    if (shopType == 0)
    {
        it->count = ItemCountSum(it->count, -int64_t{item.count});
        if (it->count < 1)
            m_mirrorItems.erase(it);
    }
    else
    {
        m_mirrorItems.erase(it);
    }
    if (refresh)
        RefreshWindow(MirrorWindow(shopType));
    return true;
}

// ---- Cash shop -------------------------------------------------------------------------

void CSessionMgr::ClearCashShopList(int tab)
{
    if (tab >= 0 && tab < kCashShopTabs)
        m_cashShopTabs[static_cast<size_t>(tab)].clear();
}

void CSessionMgr::ClearCashShopLists()
{
    for (ItemList& list : m_cashShopTabs)
        list.clear();
}

ITEM_RECORD CSessionMgr::GetCashShopItemAt(int tab, int position) const
{
    if (tab < 0 || tab >= kCashShopTabs)
        return ITEM_RECORD();
    return ShopsCopyAt(m_cashShopTabs[static_cast<size_t>(tab)], position);
}

int CSessionMgr::GetCashShopItemCount(int tab) const
{
    if (tab < 0 || tab >= kCashShopTabs)
        return 0;
    return static_cast<int>(m_cashShopTabs[static_cast<size_t>(tab)].size());
}

bool CSessionMgr::IsInCashShopTab10(int itemId) const
{
    return FindBy(m_cashShopTabs[10], ByNumericId(itemId)) != nullptr;
}

bool CSessionMgr::AreCashShopListsEmpty() const
{
    for (const ItemList& list : m_cashShopTabs)
        if (!list.empty())
            return false;
    return true;
}

// ---- Currency shop totals --------------------------------------------------------------

int CSessionMgr::GetNpcShopAmountById(const ITEM_RECORD& item) const
{
    const ITEM_RECORD* e = FindBy(m_npcShopItems, ByNumericId(item.GetItemId()));
    return e ? e->count : 0;
}

int CSessionMgr::GetNpcShopAmount(const ITEM_RECORD& item) const
{
    const ITEM_RECORD* e = FindByIndex(m_npcShopItems, item.index);
    return e ? e->count : 0;
}

int CSessionMgr::GetNpcShopCostById(const ITEM_RECORD& item) const
{
    const ITEM_RECORD* e = FindBy(m_npcShopItems, ByNumericId(item.GetItemId()));
    return e ? e->cost : 0;
}

int CSessionMgr::GetNpcShopCost(const ITEM_RECORD& item) const
{
    const ITEM_RECORD* e = FindByIndex(m_npcShopItems, item.index);
    return e ? e->cost : 0;
}

uint32_t CSessionMgr::GetParaShopTotalById() const
{
    uint32_t total = 0;
    for (const ITEM_RECORD& buy : m_buyList)
        total += static_cast<uint32_t>(GetNpcShopCostById(buy)) * static_cast<uint32_t>(std::max(buy.count, 0));
    return total;
}

uint32_t CSessionMgr::GetParaShopTotal() const
{
    uint32_t total = 0;
    for (const ITEM_RECORD& buy : m_buyList)
        total += static_cast<uint32_t>(GetNpcShopCost(buy)) * static_cast<uint32_t>(std::max(buy.count, 0));
    return total;
}

void CSessionMgr::ClearStoreSearchResults()
{
    m_storeSearch.pageA = 0;
    m_storeSearch.pageB = 0;
    m_storeSearch.indexA = -1;
    m_storeSearch.indexB = -1;
    m_storeSearch.indexC = -1;
    g_storeSearchMgr.Clear();
}
