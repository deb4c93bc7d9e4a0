// Inventory, equipment, trade and mail of the session.
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/ItemCountSum.h"

#include "foundation/data/ItemRecordHooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace
{

bool IsEquipType(int type)
{
    return ITEM_RECORD::IsEquipTypeCode(type);
}

int IdFromText(const char* text)
{
    if (!text)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > 2147483647L || value < -2147483647L - 1)
        return 0;
    return static_cast<int>(value);
}

} // namespace

// ---- Inventory -------------------------------------------------------------------------

void CSessionMgr::MergeIntoInventory(const ITEM_RECORD& item)
{
    if (ITEM_RECORD* entry = FindByIndex(m_inventory, item.index))
    {
        entry->count = ItemCountSum(entry->count, item.count);
        entry->displayFlag = item.displayFlag;
        entry->markFlag = item.markFlag;
        return;
    }
    m_inventory.push_back(item);
}

void CSessionMgr::AddInventoryItem(const ITEM_RECORD& item, bool refresh)
{
    MergeIntoInventory(item);
    if (refresh)
        m_host->RefreshItemWindows();
}

void CSessionMgr::SetInventoryItem(const ITEM_RECORD& item, bool refresh)
{
    auto it = std::find_if(m_inventory.begin(), m_inventory.end(),
                           [&](const ITEM_RECORD& e) { return e.index == item.index; });
    if (it == m_inventory.end())
        m_inventory.push_back(item);
    else if (item.count == 0)
        m_inventory.erase(it);
    else
        *it = item;
    if (refresh)
        m_host->RefreshItemWindows();
}

void CSessionMgr::RemoveInventoryItem(int index, int amount)
{
    auto it = std::find_if(m_inventory.begin(), m_inventory.end(),
                           [&](const ITEM_RECORD& e) { return e.index == index; });
    if (it != m_inventory.end())
    {
        if (amount < it->count)
            it->count = ItemCountSum(it->count, -int64_t{amount});
        else
            m_inventory.erase(it);
    }
    if (ITEM_RECORD* left = FindByIndex(m_inventory, index))
    {
        left->newFlag = 0;
        left->movePending = 0;
    }
    m_host->RefreshItemWindows();
}

void CSessionMgr::RemoveNonEquipItems()
{
    m_inventory.remove_if([](const ITEM_RECORD& e) { return !IsEquipType(e.typeCode); });
    m_host->RefreshItemWindows();
}

void CSessionMgr::RemoveEquipItems()
{
    m_inventory.remove_if([](const ITEM_RECORD& e) { return IsEquipType(e.typeCode); });
    m_host->RefreshItemWindows();
}

void CSessionMgr::ClearInventory()
{
    m_inventory.clear();
    m_host->RefreshItemWindows();
}

void CSessionMgr::ClearInventoryNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_inventory, index))
        e->newFlag = 0;
}

void CSessionMgr::ClearCartNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_cart, index))
        e->newFlag = 0;
}

void CSessionMgr::ClearStorageNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_storage, index))
        e->newFlag = 0;
}

void CSessionMgr::ClearInventoryMarks()
{
    for (ITEM_RECORD& e : m_inventory)
        e.markFlag = 0;
}

void CSessionMgr::MarkMovePending(ItemList& list, int index)
{
    ITEM_RECORD* e = FindByIndex(list, index);
    if (!e)
        return;
    e->movePending = 1;
    // The windows that show the list draw the entry as moving.
    if (&list == &m_storage)
        RefreshWindow(33);
    else if (&list == &m_cart)
        RefreshWindow(40);
    else
        m_host->RefreshItemWindows();
}

void CSessionMgr::SetInventoryNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_inventory, index))
    {
        e->newFlag = 1;
        m_host->RefreshItemWindows();
    }
}

void CSessionMgr::SetCartNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_cart, index))
    {
        e->newFlag = 1;
        m_host->RefreshItemWindows();
    }
}

void CSessionMgr::SetStorageNewFlag(int index)
{
    if (ITEM_RECORD* e = FindByIndex(m_storage, index))
    {
        e->newFlag = 1;
        m_host->RefreshItemWindows();
    }
}

ITEM_RECORD CSessionMgr::GetInventoryItem(int index) const
{
    const ITEM_RECORD* e = FindByIndex(m_inventory, index);
    return e ? *e : ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::GetInventoryItemAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_inventory.size()))
        return ITEM_RECORD();
    return *std::next(m_inventory.begin(), position);
}

ITEM_RECORD CSessionMgr::FindInventoryItemById(int itemId, bool identifiedOnly) const
{
    for (const ITEM_RECORD& e : m_inventory)
        if (e.GetItemId() == itemId && (!identifiedOnly || e.identified))
            return e;
    return ITEM_RECORD();
}

bool CSessionMgr::HoldsItemOutsideInventory(int itemId) const
{
    if (itemId <= 0)
        return false;
    if (m_ammoIndex != 0)
    {
        const ITEM_RECORD* ammo = FindByIndex(m_inventory, m_ammoIndex);
        if (ammo && ammo->GetItemId() == itemId)
            return true;
    }
    for (int slot = 0; slot < kEquipSlots; ++slot)
    {
        const ITEM_RECORD& worn = m_equipment[static_cast<size_t>(slot)];
        const ITEM_RECORD& costume = m_costumeEquipment[static_cast<size_t>(slot)];
        if ((worn.count != 0 && worn.GetItemId() == itemId) || (costume.count != 0 && costume.GetItemId() == itemId))
            return true;
    }
    return false;
}

bool CSessionMgr::HoldsItem(int itemId) const
{
    if (itemId <= 0)
        return false;
    for (const ITEM_RECORD& e : m_inventory)
        if (e.GetItemId() == itemId)
            return true;
    return HoldsItemOutsideInventory(itemId) || IsItemIdInCart(itemId);
}

void CSessionMgr::GetInventoryIndicesById(std::vector<int>* out, int itemId, bool identifiedOnly) const
{
    if (!out)
        return;
    for (const ITEM_RECORD& e : m_inventory)
        if (e.GetItemId() == itemId && (!identifiedOnly || e.identified))
            out->push_back(e.index);
}

int CSessionMgr::CountInventoryItemsById(int itemId) const
{
    int64_t total = 0;
    for (const ITEM_RECORD& e : m_inventory)
        if (e.GetItemId() == itemId)
            total += e.count;
    return ItemCountSum(0, total);
}

uint16_t CSessionMgr::GetFirstInventoryIndexById(int itemId) const
{
    for (const ITEM_RECORD& e : m_inventory)
        if (e.GetItemId() == itemId)
            return static_cast<uint16_t>(e.index);
    return 0xFFFF;
}

bool CSessionMgr::IsInInventory(int index) const
{
    return FindByIndex(m_inventory, index) != nullptr;
}

void CSessionMgr::ClearInventoryAndEquipment()
{
    m_inventory.clear();
    m_latencySamples.clear();
    for (ITEM_RECORD& e : m_equipment)
        e.Clear();
}

// ---- Equipment -------------------------------------------------------------------------

int CSessionMgr::CostumeToBaseLocation(int location)
{
    switch (location)
    {
    case 1024: return 256;
    case 2048: return 512;
    case 3072: return 768;
    case 4096: return 1;
    case 5120: return 257;
    case 6144: return 513;
    case 7168: return 769;
    case 8192: return 4;
    case 0x4000: case 0x20000: return 2;
    case 0x10000: return 16;
    case 0x40000: return 32;
    case 0x80000: return 64;
    case 0x100000: return 8;
    case 0x200000: return 128;
    default: return location;
    }
}

CSessionMgr::EquipSlots CSessionMgr::GetEquipSlots(int location)
{
    EquipSlots slots;
    if (location == kAmmoLocation)
    {
        slots.s2 = kAmmoSlot;
        return slots;
    }
    const int mask = CostumeToBaseLocation(location);
    int found[3] = {-1, -1, -1};
    int n = 0;
    for (int bit = 0; bit < 10 && n < 3; ++bit)
        if (mask & (1 << bit))
            found[n++] = bit;
    slots.s2 = found[0];
    slots.s1 = found[1];
    slots.s0 = found[2];
    return slots;
}

namespace
{
// Slots of a location in the order first, second, third.
std::array<int, 3> OrderedSlots(const CSessionMgr::EquipSlots& s)
{
    return {s.s2, s.s1, s.s0};
}
// Where an equipped record sits: the location it is worn at when the server named one,
// else the locations it may be worn at (an accessory worn on one side fills one slot).
int SessionWornLocation(const ITEM_RECORD& item)
{
    return item.wearState != 0 ? item.wearState : item.locationBits;
}
} // namespace

bool CSessionMgr::EquipItem(const ITEM_RECORD& item)
{
    for (int slot : OrderedSlots(GetEquipSlots(SessionWornLocation(item))))
        if (slot >= 0 && slot < kEquipSlots)
        {
            m_equipment[static_cast<size_t>(slot)] = item;
            m_equipment[static_cast<size_t>(slot)].count = 1;
        }
    RefreshEquipWindow();
    UpdateWindows();
    return true;
}

namespace
{
void CopyIntoSlots(CSessionMgr::TenItems& target, const ITEM_RECORD& item)
{
    for (int slot : OrderedSlots(CSessionMgr::GetEquipSlots(SessionWornLocation(item))))
        if (slot >= 0 && slot < CSessionMgr::kEquipSlots)
        {
            target[static_cast<size_t>(slot)] = item;
            target[static_cast<size_t>(slot)].count = 1;
        }
}
} // namespace

bool CSessionMgr::EquipCostumeItem(const ITEM_RECORD& item)
{
    CopyIntoSlots(m_costumeEquipment, item);
    UpdateWindows();
    return true;
}

bool CSessionMgr::EquipViewedItem(const ITEM_RECORD& item)
{
    CopyIntoSlots(m_viewedEquipment, item);
    return true;
}

bool CSessionMgr::EquipViewedCostumeItem(const ITEM_RECORD& item)
{
    CopyIntoSlots(m_viewedCostume, item);
    return true;
}

void CSessionMgr::ClearViewedEquipment()
{
    for (ITEM_RECORD& e : m_viewedEquipment)
        e.Clear();
}

void CSessionMgr::ClearViewedCostume()
{
    for (ITEM_RECORD& e : m_viewedCostume)
        e.Clear();
}

ITEM_RECORD CSessionMgr::GetViewedCostumeItem(unsigned slot) const
{
    return slot < kEquipSlots ? m_viewedCostume[slot] : ITEM_RECORD();
}

bool CSessionMgr::SetSwapEquipItem(const ITEM_RECORD& item)
{
    if (item.locationBits == kAmmoLocation)
    {
        SetSwapAmmoIndex(item.index);
    }
    else
    {
        for (int slot : OrderedSlots(GetEquipSlots(item.locationBits)))
        {
            if (slot < 0 || slot >= kEquipSlots)
                break;
            m_swapEquipment[static_cast<size_t>(slot)] = item;
            m_swapEquipment[static_cast<size_t>(slot)].count = 1;
        }
    }
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
    return true;
}

bool CSessionMgr::SetSwapCostumeItem(const ITEM_RECORD& item)
{
    for (int slot : OrderedSlots(GetEquipSlots(item.locationBits)))
    {
        if (slot < 0 || slot >= kEquipSlots)
            break;
        m_swapCostume[static_cast<size_t>(slot)] = item;
        m_swapCostume[static_cast<size_t>(slot)].count = 1;
    }
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
    return true;
}

void CSessionMgr::ClearSwapEquipment()
{
    for (ITEM_RECORD& e : m_swapEquipment)
        e.Clear();
    // A swap list without records only empties the sets: the panel shows that too.
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
}

void CSessionMgr::ClearSwapCostume()
{
    for (ITEM_RECORD& e : m_swapCostume)
        e.Clear();
    // A swap list without records only empties the sets: the panel shows that too.
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
}

void CSessionMgr::RemoveSwapEquipment(const ITEM_RECORD& item)
{
    if (item.locationBits == kAmmoLocation)
    {
        const ITEM_RECORD* ammo = FindByIndex(m_inventory, m_swapAmmoIndex);
        ChatLine(GetItemDisplayName(ammo ? *ammo : item) + MsgStr(171), 0x0000FF, 1);
        SetSwapAmmoIndex(0);
    }
    else
    {
        for (int slot : OrderedSlots(GetEquipSlots(item.locationBits)))
            if (slot >= 0 && slot < kEquipSlots)
                m_swapEquipment[static_cast<size_t>(slot)].Clear();
    }
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
}

void CSessionMgr::RemoveSwapCostume(const ITEM_RECORD& item)
{
    if (item.locationBits == kAmmoLocation)
    {
        SetSwapAmmoIndex(0);
    }
    else
    {
        for (int slot : OrderedSlots(GetEquipSlots(item.locationBits)))
            if (slot >= 0 && slot < kEquipSlots)
                m_swapCostume[static_cast<size_t>(slot)].Clear();
    }
    m_host->RefreshSwapWindow();
    m_host->RefreshItemWindows();
}

ITEM_RECORD CSessionMgr::GetSwapSetItemForLocation(int index, int location) const
{
    if (index == 0)
        return ITEM_RECORD();
    if (const ITEM_RECORD* e = FindByIndex(m_inventory, index))
        return *e;
    const TenItems& set = IsCostumeLocation(location) ? m_swapCostume : m_swapEquipment;
    for (int slot : OrderedSlots(GetEquipSlots(location)))
        if (slot >= 0 && slot < kEquipSlots && set[static_cast<size_t>(slot)].index == index)
            return set[static_cast<size_t>(slot)];
    return ITEM_RECORD();
}

void CSessionMgr::SetSwapAmmoIndex(int index)
{
    m_swapAmmoIndex = index;
    UpdateWindows();
    if (m_host->IsGameMode())
    {
        m_host->SetStatusIcon(695, index != 0);
        m_host->UpdatePlayerStatusDisplay();
    }
}

void CSessionMgr::SetEquipItem(unsigned slot, const ITEM_RECORD& item)
{
    if (slot < kEquipSlots)
        m_equipment[slot] = item;
}

void CSessionMgr::SetCostumeItem(unsigned slot, const ITEM_RECORD& item)
{
    if (slot < kEquipSlots)
        m_costumeEquipment[slot] = item;
}

void CSessionMgr::ClearEquipment()
{
    for (ITEM_RECORD& e : m_equipment)
        e.Clear();
    RefreshEquipWindow();
    UpdateWindows();
}

void CSessionMgr::ClearCostumeEquipment()
{
    for (ITEM_RECORD& e : m_costumeEquipment)
        e.Clear();
}

ITEM_RECORD CSessionMgr::GetEquipItem(unsigned slot) const
{
    if (slot < kEquipSlots)
        return m_equipment[slot];
    if (slot == kAmmoSlot)
        return GetInventoryItem(m_ammoIndex);
    return ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::GetCostumeEquipItem(unsigned slot) const
{
    return slot < kEquipSlots ? m_costumeEquipment[slot] : ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::GetViewedEquipItem(unsigned slot) const
{
    return slot < kEquipSlots ? m_viewedEquipment[slot] : ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::GetSwapEquipItem(unsigned slot) const
{
    if (slot < kEquipSlots)
        return m_swapEquipment[slot];
    if (slot == kAmmoSlot)
        return GetInventoryItem(m_swapAmmoIndex);
    return ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::GetSwapCostumeItem(unsigned slot) const
{
    if (slot < kEquipSlots)
        return m_swapCostume[slot];
    if (slot == kAmmoSlot)
        return GetInventoryItem(m_swapAmmoIndex);
    return ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::FindEquipByIndex(int index, int* slot) const
{
    for (int i = 0; i < kEquipSlots; ++i)
        if (m_equipment[static_cast<size_t>(i)].index == index)
        {
            if (slot)
                *slot = i;
            return m_equipment[static_cast<size_t>(i)];
        }
    return ITEM_RECORD();
}

ITEM_RECORD CSessionMgr::FindCostumeByIndex(int index, int* slot) const
{
    for (int i = 0; i < kEquipSlots; ++i)
        if (m_costumeEquipment[static_cast<size_t>(i)].index == index)
        {
            if (slot)
                *slot = i;
            return m_costumeEquipment[static_cast<size_t>(i)];
        }
    return ITEM_RECORD();
}

ITEM_RECORD* CSessionMgr::FindEquipItemByLocation(const SlotDescriptor& descriptor)
{
    if (descriptor.kind == kAmmoLocation)
    {
        if (m_ammoIndex == descriptor.index)
            return nullptr;
        return FindByIndex(m_inventory, m_ammoIndex);
    }
    if (descriptor.kind != 0)
        return nullptr;
    ITEM_RECORD* record = nullptr;
    switch (descriptor.location)
    {
    case 1: record = &m_equipment[0]; break;
    case 2: case 34: record = &m_equipment[1]; break;
    case 4: record = &m_equipment[2]; break;
    case 136: record = &m_equipment[3]; break;
    case 16: record = &m_equipment[4]; break;
    case 32: record = &m_equipment[5]; break;
    case 64: record = &m_equipment[6]; break;
    case 256: case 257: case 768: case 769: record = &m_equipment[8]; break;
    case 512: case 513: record = &m_equipment[9]; break;
    case 4096: record = &m_costumeEquipment[0]; break;
    case 0x20000: record = &m_costumeEquipment[1]; break;
    case 8192: record = &m_costumeEquipment[2]; break;
    case 0x100000: record = &m_costumeEquipment[3]; break;
    case 0x10000: record = &m_costumeEquipment[4]; break;
    case 0x40000: record = &m_costumeEquipment[5]; break;
    case 0x80000: record = &m_costumeEquipment[6]; break;
    case 0x200000: record = &m_costumeEquipment[7]; break;
    case 1024: case 3072: case 5120: case 7168: record = &m_costumeEquipment[8]; break;
    case 2048: case 6144: record = &m_costumeEquipment[9]; break;
    default: return nullptr;
    }
    return record->count != 0 ? record : nullptr;
}

void CSessionMgr::ClearCarriedItems()
{
    ReturnMailAttachItems();
    ClearMailAttachItems();
    ClearInventory();
    ClearEquipment();
    ClearCostumeEquipment();
    ClearCart();
    ClearSwapEquipment();
    ClearSwapCostume();
}

void CSessionMgr::SetAmmoIndex(int index)
{
    m_ammoIndex = index;
    RefreshParamChangeWindow();
    UpdateWindows();
    if (m_host->IsGameMode())
    {
        m_host->SetStatusIcon(695, index != 0);
        m_host->UpdatePlayerStatusDisplay();
    }
}

namespace
{
int CountDistinct(const CSessionMgr::TenItems& items)
{
    std::set<int> indexes;
    for (const ITEM_RECORD& e : items)
        if (e.index != 0)
            indexes.insert(e.index);
    return static_cast<int>(indexes.size());
}
} // namespace

int CSessionMgr::CountEquippedItems() const
{
    return CountDistinct(m_equipment);
}

int CSessionMgr::CountCostumeEquippedItems() const
{
    return CountDistinct(m_costumeEquipment);
}

bool CSessionMgr::IsInSwapEquipment(int index) const
{
    if (index == 0)
        return false;
    for (const ITEM_RECORD& e : m_swapEquipment)
        if (e.index == index)
            return true;
    for (const ITEM_RECORD& e : m_swapCostume)
        if (e.index == index)
            return true;
    return false;
}

void CSessionMgr::RefreshEquipWindow()
{
    if (m_host->HasWindow(10))
        m_host->SendWindowMsg(10, 106, 570, 0, 0, 0);
    RefreshParamChangeWindow();
}

bool CSessionMgr::EquipItemFromInventory(ITEM_RECORD* item)
{
    if (!item)
        return false;
    ChatLine(GetItemDisplayName(*item) + MsgStr(170), 0xC8FF00, 1);
    if (item->bindOnEquipType == ITEM_RECORD::kBindsWhenWorn)
        item->bindOnEquipType = ITEM_RECORD::kBound;
    const int location = SessionWornLocation(*item);
    if (IsCostumeLocation(location))
    {
        EquipCostumeItem(*item);
    }
    else
    {
        if (location != kAmmoLocation)
            CopyIntoSlots(m_equipment, *item);
        else
            m_ammoIndex = item->index;
        RefreshEquipWindow();
    }
    if (location != kAmmoLocation)
        RemoveInventoryItem(item->index, 1);
    m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
    return true;
}

bool CSessionMgr::UnequipItem(int location, int index)
{
    if (location == kAmmoLocation)
    {
        if (const ITEM_RECORD* e = FindByIndex(m_inventory, index))
            ChatLine(GetItemDisplayName(*e) + MsgStr(171), 255, 1);
        m_ammoIndex = 0;
        UpdateWindows();
        if (m_host->IsGameMode())
        {
            m_host->SetStatusIcon(695, false);
            m_host->UpdatePlayerStatusDisplay();
        }
    }
    else
    {
        const std::array<int, 3> slots = OrderedSlots(GetEquipSlots(location));
        bool returned = false;
        for (int slot : slots)
        {
            if (slot < 0 || slot >= kEquipSlots)
                continue;
            ITEM_RECORD& record = m_equipment[static_cast<size_t>(slot)];
            if (!returned)
            {
                ChatLine(GetItemDisplayName(record) + MsgStr(171), 255, 1);
                // No longer worn; where it may be worn stays, so the bag can put it on again.
                record.wearState = 0;
                MergeIntoInventory(record);
                m_host->RefreshItemWindows();
                returned = true;
            }
            record.Clear();
        }
    }
    RefreshEquipWindow();
    m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
    return true;
}

bool CSessionMgr::IsEquippedIndex(int index) const
{
    if (index == 0)
        return false;
    if (index == m_ammoIndex)
        return true;
    for (const ITEM_RECORD& e : m_equipment)
        if (e.count == 1 && e.index == index)
            return true;
    return false;
}

bool CSessionMgr::IsItemIdEquipped(int itemId) const
{
    return HasEquippedItemAmount(itemId, 0);
}

bool CSessionMgr::HasEquippedItemAmount(int itemId, int amount) const
{
    if (const ITEM_RECORD* ammo = FindByIndex(m_inventory, m_ammoIndex))
        if (ammo->GetItemId() == itemId)
            return true;
    for (const ITEM_RECORD& e : m_equipment)
        if (e.GetItemId() == itemId && e.count >= amount)
            return true;
    for (const ITEM_RECORD& e : m_costumeEquipment)
        if (e.GetItemId() == itemId && e.count >= amount)
            return true;
    return false;
}

bool CSessionMgr::HasAllSellItems() const
{
    for (const ITEM_RECORD& sell : m_sellList)
    {
        const ITEM_RECORD* inv = FindByIndex(m_inventory, sell.index);
        if (!inv || inv->count < sell.count)
            return false;
    }
    return true;
}

// ---- Trade and mail --------------------------------------------------------------------

void CSessionMgr::ClearExchangeItems()
{
    for (ITEM_RECORD& e : m_exchangeItems)
        e.count = 0;
    m_exchangeMoney = 0;
}

void CSessionMgr::ClearExchangeOtherItems()
{
    for (ITEM_RECORD& e : m_exchangeOtherItems)
        e.count = 0;
    m_exchangeOtherMoney = 0;
}

bool CSessionMgr::IsOwnExchangeFull() const
{
    for (const ITEM_RECORD& e : m_exchangeItems)
        if (e.count == 0)
            return false;
    return true;
}

bool CSessionMgr::IsInOwnExchange(int index) const
{
    for (const ITEM_RECORD& e : m_exchangeItems)
        if (e.count != 0 && e.index == index)
            return true;
    return false;
}

bool CSessionMgr::AddOwnExchangeItem(ITEM_RECORD item)
{
    if (IsOwnExchangeFull())
        return false;
    RemoveInventoryItem(item.index, item.count);
    bool placed = false;
    for (ITEM_RECORD& e : m_exchangeItems)
        if (e.count != 0 && e.index == item.index)
        {
            e.count = ItemCountSum(e.count, item.count);
            placed = true;
            break;
        }
    if (!placed)
        for (ITEM_RECORD& e : m_exchangeItems)
            if (e.count == 0)
            {
                e = item;
                break;
            }
    RefreshWindow(31);
    return true;
}

void CSessionMgr::AddExchangeItem(const ITEM_RECORD& item)
{
    for (ITEM_RECORD& e : m_exchangeOtherItems)
        if (e.count == 0)
        {
            e = item;
            break;
        }
    RefreshWindow(31);
}

void CSessionMgr::SetExchangeMoney(int amount)
{
    m_exchangeMoney = amount;
    RefreshWindow(31);
}

void CSessionMgr::SetExchangeOtherMoney(int amount)
{
    m_exchangeOtherMoney = amount;
    RefreshWindow(31);
}

ITEM_RECORD CSessionMgr::GetExchangeItem(int i) const
{
    if (i < 0 || i >= kEquipSlots)
        return ITEM_RECORD();
    return m_exchangeItems[static_cast<size_t>(i)];
}

ITEM_RECORD CSessionMgr::GetExchangeOtherItem(int i) const
{
    if (i < 0 || i >= kEquipSlots)
        return ITEM_RECORD();
    return m_exchangeOtherItems[static_cast<size_t>(i)];
}

void CSessionMgr::AddMailAttachItem(const ITEM_RECORD& item)
{
    bool placed = false;
    for (ITEM_RECORD& e : m_mailAttachments)
        if (e.count != 0 && e.index == item.index)
        {
            e.count = ItemCountSum(e.count, item.count);
            placed = true;
            break;
        }
    if (!placed)
        for (ITEM_RECORD& e : m_mailAttachments)
            if (e.count == 0)
            {
                e = item;
                break;
            }
    RefreshWindow(kMailComposeWindowId);
}

void CSessionMgr::PutMailAttachItem(const ITEM_RECORD& item)
{
    for (ITEM_RECORD& e : m_mailAttachments)
        if (e.count == 0)
        {
            e = item;
            return;
        }
}

ITEM_RECORD CSessionMgr::GetMailAttachItem(int n) const
{
    if (n < 0 || n >= kMailAttachments)
        return ITEM_RECORD();
    return m_mailAttachments[static_cast<size_t>(n)];
}

void CSessionMgr::ReturnMailAttachItems()
{
    bool any = false;
    for (const ITEM_RECORD& e : m_mailAttachments)
        if (e.count != 0)
        {
            AddInventoryItem(e, false);
            any = true;
        }
    if (any)
        m_host->RefreshItemWindows();
}

void CSessionMgr::ClearMailAttachItems()
{
    for (ITEM_RECORD& e : m_mailAttachments)
        e.count = 0;
    m_mailAttachedAmount = 0;
}

void CSessionMgr::ReturnMailAttachment(int index, int amount)
{
    for (ITEM_RECORD& e : m_mailAttachments)
    {
        if (e.count == 0 || e.index != index)
            continue;
        // Never give back more than the attachment holds.
        const int held = e.count;
        const int back = std::clamp(amount, 0, held);
        e.count = back;
        AddInventoryItem(e, false);
        e.count = held - back;
        m_host->RefreshItemWindows();
        break;
    }
    RefreshWindow(kMailComposeWindowId);
}

// ---- Item presentation -----------------------------------------------------------------

uint32_t CSessionMgr::GetItemNameColor(const ITEM_RECORD& item)
{
    if (!item.identified)
        return 0xFFAAAAAA;
    if (const uint32_t enchant = item.GetEnchantColor(); enchant != 0)
        return enchant;
    if (item.bindOnEquipType == ITEM_RECORD::kBound)
        return 0xFFFFFF00;
    return 0xFFFFFFFF;
}

std::string CSessionMgr::GetItemDisplayName(const ITEM_RECORD& item)
{
    // Without the item tables (tools and tests that load none) the record's own text
    // stands in.
    if (g_itemRecordHooks.itemName)
        return item.GetDisplayName();
    return item.name.empty() ? item.itemIdText : item.name;
}

std::string CSessionMgr::GetItemBmpPath(const char* resName)
{
    return platform::AcpLiteral("유저인터페이스\\item\\") + (resName ? resName : "") + ".bmp";
}

std::string CSessionMgr::GetItemBmpPathById(const char* idText, bool identified) const
{
    std::string a, b;
    m_host->GetItemResNames(IdFromText(idText), &a, &b);
    return GetItemBmpPath((identified ? a : b).c_str());
}

const char* CSessionMgr::GetItemResName(const char* idText, bool identified) const
{
    static std::string text;
    std::string a, b;
    m_host->GetItemResNames(IdFromText(idText), &a, &b);
    const std::string& name = identified ? a : b;
    text = platform::AcpLiteral("아이템\\") + (name.empty() ? platform::AcpLiteral("사과") : name);
    return text.c_str();
}

const char* CSessionMgr::GetItemSpriteName(const char* name) const
{
    static std::string text;
    const std::string base = platform::AcpLiteral("아이템\\") + (name ? name : "");
    if (m_host->ResourceExists(base + ".act"))
        text = base;
    else
        text = platform::AcpLiteral("아이템\\") + "am_berserkpitcher";
    return text.c_str();
}

int CSessionMgr::GetTransparentItemAlpha(int itemId) const
{
    auto it = m_transparentItems.find(itemId);
    // No entry or no period: the item is drawn opaque.
    if (it == m_transparentItems.end() || it->second.period <= 0)
        return 255;
    const TransparentItem& t = it->second;
    const int d = std::abs(t.high - t.low);
    if (d == 0)
        return t.high;
    const uint32_t e = platform::Clock::Milliseconds() % static_cast<uint32_t>(t.period);
    const int half = static_cast<int>(t.period * 0.5);
    if (half <= 0)
        return std::clamp(t.high, 0, 255);
    const int te = static_cast<int>(e);
    const int tri = half < te ? t.period - te : te;
    const int alpha = static_cast<int>(static_cast<float>(tri) / static_cast<float>(half) * static_cast<float>(d) +
                                       static_cast<float>(std::min(t.low, t.high)));
    return std::clamp(alpha, 0, 255);
}

bool CSessionMgr::IsInReservedSet(int index) const
{
    return index != 0 && std::find(m_reservedItemIndexes.begin(), m_reservedItemIndexes.end(), index) !=
                             m_reservedItemIndexes.end();
}

int CSessionMgr::CountReservedSet() const
{
    return static_cast<int>(
        std::count_if(m_reservedItemIndexes.begin(), m_reservedItemIndexes.end(), [](int i) { return i != 0; }));
}
