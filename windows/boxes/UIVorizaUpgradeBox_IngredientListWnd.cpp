#include "windows/boxes/UIVorizaUpgradeBox_IngredientListWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIVorizaUpgradeBox_IngredientInfoWnd.h"
#include "windows/boxes/VorizaWindows.h"

#include <algorithm>

namespace
{
constexpr int kUpgradeListSelectMsg = 6;
constexpr int kUpgradeBoxPutMsg = 31;
constexpr int kUpgradeBoxReleaseMsg = 104;
constexpr int kUpgradeRefineAboveNeedMsg = 3645;
constexpr int kUpgradeCardsMsg = 3646;
} // namespace

bool UIVorizaUpgradeBox_IngredientListWnd::Accepts(int itemId) const
{
    return std::find(m_kinds.begin(), m_kinds.end(), itemId) != m_kinds.end();
}

void UIVorizaUpgradeBox_IngredientListWnd::AddKind(int itemId)
{
    if (!Accepts(itemId))
        m_kinds.push_back(itemId);
}

UIVorizaUpgradeBox_IngredientInfoWnd* UIVorizaUpgradeBox_IngredientListWnd::RowOf(int index) const
{
    for (UIVorizaUpgradeBox_IngredientInfoWnd* row : m_rows)
        if (row->m_item.index == index)
            return row;
    return nullptr;
}

void UIVorizaUpgradeBox_IngredientListWnd::SyncRows()
{
    m_rows.clear();
    for (UIWindow* w : m_rowWindows)
        m_rows.push_back(static_cast<UIVorizaUpgradeBox_IngredientInfoWnd*>(w));
}

bool UIVorizaUpgradeBox_IngredientListWnd::AddInventoryItem(int index)
{
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
    if (item.GetItemId() == 0)
        return false;
    if (item.refineLevel < m_minRefine || item.refineLevel > m_maxRefine || item.randomOptionCount < m_minOptions)
        return false;
    if (VorizaWindows::Refused(item) || !Accepts(item.GetItemId()))
        return false;
    if (RowOf(index))
        return true;
    auto* row = new UIVorizaUpgradeBox_IngredientInfoWnd;
    row->Create(UIVorizaUpgradeBox_IngredientInfoWnd::kWidth, UIVorizaUpgradeBox_IngredientInfoWnd::kHeight);
    row->m_item = item;
    row->m_item.name = VorizaWindows::ComposedName(item);
    row->m_toolTip = row->m_item.name;
    AddRowWindow(row);
    SendMsg(this, kLayoutMsg);
    return true;
}

bool UIVorizaUpgradeBox_IngredientListWnd::Take(int index)
{
    UIVorizaUpgradeBox_IngredientInfoWnd* row = RowOf(index);
    if (!row || !Accepts(row->m_item.GetItemId()))
        return false;
    const ITEM_RECORD& item = row->m_item;
    if (item.refineLevel < m_minRefine || item.refineLevel > m_maxRefine)
        return false;
    // Warnings only: the move goes on.
    if (m_minRefine != 0 && m_minRefine < item.refineLevel)
        VorizaWindows::Notice(WID_VORIZA_UPGRADE_BOX, MsgStr(kUpgradeRefineAboveNeedMsg));
    if (VorizaWindows::HasCardsOrEnchant(item))
        VorizaWindows::Notice(WID_VORIZA_UPGRADE_BOX, MsgStr(kUpgradeCardsMsg));
    if (item.randomOptionCount < m_minOptions)
        return false;
    row->m_selected = false;
    row->SetShow(0);
    // The row stays a hidden child; a return makes a new one at the end.
    SendMsg(this, kLayoutMsg);
    return true;
}

void UIVorizaUpgradeBox_IngredientListWnd::Rebuild()
{
    for (int id : m_kinds)
    {
        std::vector<int> indices;
        g_sessionMgr.GetInventoryIndicesById(&indices, id, true);
        for (int index : indices)
            AddInventoryItem(index);
    }
    for (UIVorizaUpgradeBox_IngredientInfoWnd* row : m_rows)
        if (g_sessionMgr.GetInventoryItem(row->m_item.index).GetItemId() == 0)
            row->SetShow(0);
    SendMsg(this, kLayoutMsg);
}

void UIVorizaUpgradeBox_IngredientListWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CGameMode* mode = VorizaWindows::GameMode();
    if (mode && mode->m_drag.sourceKind == VorizaWindows::kSlotDrag)
        SendMsg(this, kReturnMsg, mode->m_drag.itemNumber);
    VorizaWindows::EndDrag();
}

int64_t UIVorizaUpgradeBox_IngredientListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                                      intptr_t d)
{
    switch (msg)
    {
    case kUpgradeListSelectMsg:
        for (UIVorizaUpgradeBox_IngredientInfoWnd* row : m_rows)
            if (row != sender && row->m_selected)
            {
                row->m_selected = false;
                row->Invalidate();
            }
        Invalidate();
        return 0;
    case kRebuildMsg:
        Rebuild();
        return 0;
    case kLayoutMsg:
    {
        const int64_t result = VorizaRowList::SendMsg(sender, msg, a, b, c, d);
        SyncRows();
        return result;
    }
    case kReturnMsg:
        if (UIWindow* box = g_windowMgr.GetWindow(WID_VORIZA_UPGRADE_BOX))
            box->SendMsg(this, kUpgradeBoxReleaseMsg, a);
        return 0;
    case kTakeMsg:
        if (UIWindow* box = g_windowMgr.GetWindow(WID_VORIZA_UPGRADE_BOX))
            box->SendMsg(this, kUpgradeBoxPutMsg, a);
        return 0;
    default:
        return VorizaRowList::SendMsg(sender, msg, a, b, c, d);
    }
}
