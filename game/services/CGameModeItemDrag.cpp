// The one item or shortcut the player drags between windows: its start from an item
// record, a shortcut or a barter entry, its end, and the rules the drop targets ask.
#include "game/mode/CGameMode.h"

#include "data/barter/BarterMarketItem.h"
#include "data/barter/ExpandedBarterMarketItem.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"

namespace CGameModeItemDrag
{
// The drop-count window that also stands for the drag picture.
constexpr int kDropCountWindow = 15;
constexpr int kAmmoBox = 657;

std::string ResourceName(const std::string& idText, bool identified)
{
    const char* name = g_sessionMgr.GetItemResName(idText.c_str(), identified);
    return name ? name : std::string();
}

// A drag of a barter list's entry: the offered item, shown identified.
template <typename Entry>
void StartEntryDrag(CGameMode& mode, int sourceKind, const Entry& entry, int count, int slot)
{
    g_windowMgr.ShowWindow(kDropCountWindow, 0);
    mode.ClearDragState();
    SDragState& d = mode.m_drag;
    d.sourceKind = sourceKind;
    d.count = count;
    d.resourceName = ResourceName(entry.itemIdText, true);
    d.idText = entry.itemIdText;
    d.itemValueA = entry.locationBits;
    d.typeCode = entry.typeCode;
    d.identified = 1;
    d.slot = slot;
    d.listEntryValue = entry.index;
    d.shortcutFlag = 0;
}
} // namespace CGameModeItemDrag

void CGameMode::ClearDragState()
{
    // The second item value, the type code, the shortcut name, the shortcut flag, the
    // options and the further values stay as the last drag left them; a drag that fills
    // them sets them anew.
    const SDragState defaults;
    SDragState& d = m_drag;
    d.sourceKind = defaults.sourceKind;
    d.itemNumber = defaults.itemNumber;
    d.itemValueA = defaults.itemValueA;
    d.count = defaults.count;
    d.slot = defaults.slot;
    d.value = defaults.value;
    d.identified = defaults.identified;
    d.resourceName.clear();
    d.idText.clear();
    d.extra = defaults.extra;
    d.cards = defaults.cards;
    d.listEntryValue = defaults.listEntryValue;
    d.furtherA = defaults.furtherA;
}

void CGameMode::SetDragSource(int kind, int item)
{
    if (item == -1)
        return;
    m_drag.sourceKind = kind;
    m_drag.itemNumber = item;
}

void CGameMode::StartItemDrag(int sourceKind, const ITEM_RECORD& item, int count, int slot)
{
    g_windowMgr.ShowWindow(CGameModeItemDrag::kDropCountWindow, 0);
    ClearDragState();
    if (item.index == 0)
        return;
    SDragState& d = m_drag;
    d.sourceKind = sourceKind;
    d.itemNumber = item.index;
    d.itemValueA = item.locationBits;
    d.itemValueB = item.price;
    d.count = count;
    d.slot = slot;
    d.typeCode = item.typeCode;
    d.value = item.refineLevel;
    d.identified = item.identified ? 1 : 0;
    d.resourceName = CGameModeItemDrag::ResourceName(item.itemIdText, item.identified);
    d.idText = item.itemIdText;
    for (size_t i = 0; i < d.cards.size(); ++i)
        d.cards[i] = item.cards[i];
    d.optionCount = item.randomOptionCount;
    for (size_t i = 0; i < d.options.size(); ++i)
        d.options[i] = {item.randomOptions[i].id, item.randomOptions[i].parameter};
    d.furtherA = item.grade;
    d.furtherB = item.damaged;
    d.furtherC = item.rentalTime;
    d.wide = (static_cast<int64_t>(item.wearState) << 32) | static_cast<uint32_t>(item.viewId);
    d.shortcutFlag = 0;
}

void CGameMode::StartShortcutItemDrag(int sourceKind, int id, const std::string& resourceName, int extra, int slot)
{
    g_windowMgr.ShowWindow(CGameModeItemDrag::kDropCountWindow, 0);
    ClearDragState();
    m_drag.sourceKind = sourceKind;
    m_drag.itemNumber = id;
    m_drag.identified = 0;
    m_drag.resourceName = platform::AcpLiteral("아이템\\") + resourceName;
    m_drag.idText = resourceName;
    m_drag.shortcutResourceName = resourceName;
    m_drag.extra = extra;
    m_drag.slot = slot;
    m_drag.shortcutFlag = 1;
}

void CGameMode::StartBarterItemDrag(int sourceKind, const BarterMarketItem& entry, int count, int slot)
{
    CGameModeItemDrag::StartEntryDrag(*this, sourceKind, entry, count, slot);
}

void CGameMode::StartExpandedBarterItemDrag(int sourceKind, const ExpandedBarterMarketItem& entry, int count,
                                            int slot)
{
    CGameModeItemDrag::StartEntryDrag(*this, sourceKind, entry, count, slot);
    m_drag.value = entry.refineLevel;
}

std::string CGameMode::GetDragItemIdText() const
{
    if (m_drag.sourceKind == 2 || m_drag.sourceKind == 24)
        return g_sessionMgr.GetEquipItem(static_cast<unsigned>(m_drag.slot)).itemIdText;
    return m_drag.idText;
}

bool CGameMode::RefuseAmmoDrag()
{
    const int ammo = g_sessionMgr.m_ammoIndex;
    if (m_drag.itemNumber != ammo || g_sessionMgr.GetInventoryItem(ammo).index == 0)
        return false;
    if (UIReplayPlaying())
        m_items.replayedItemMove = 0;
    SendMsg(18);
    g_windowMgr.ErrorMsg(MsgStr(CGameModeItemDrag::kAmmoBox), 0, 1);
    return true;
}

bool CGameMode::IsItemMoveAllowed(int w, int k)
{
    if (w > 318)
        return false;
    switch (w)
    {
    case 318: case 184: return k == 4 || k == 6;
    case 8: return k == 6 || k == 9;
    // The shop's buy and sell windows take no replayed move while a message box waits
    // for its answer.
    case 22: return !g_windowMgr.IsModalLoopRunning() && (k == 4 || k == 5);
    case 160: return k == 4 || k == 5;
    case 24: return !g_windowMgr.IsModalLoopRunning() && k == 3;
    case 23: case 161: return k == 3;
    case 31: return k == 1;
    case 33: return k == 1 || k == 9;
    case 40: return k == 1 || k == 6;
    case 41: return k == 11;
    case 42: return k == 10;
    case 43: return k == 13;
    case 44: case 178: return k == 12 || k == 22;
    case 175: return k == 21;
    default: return false;
    }
}
