#include "windows/boxes/UIVorizaBox_IngredientListWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "session/ItemCountSum.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIIngredientInfoWnd.h"
#include "windows/boxes/VorizaWindows.h"

#include <algorithm>

namespace
{
constexpr int kBoxListSelectMsg = 6;
constexpr int kBoxReleaseMsg = 104;
constexpr int kBoxNeedsMsg = 2898;
constexpr int kBoxRefineLowMsg = 2899;
constexpr int kBoxRefineHighMsg = 3644;
constexpr int kBoxRefineAboveNeedMsg = 3645;
constexpr int kBoxCardsMsg = 3646;

std::string NeedsText(int portion)
{
    std::string text = MsgStr(kBoxNeedsMsg);
    const size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(portion));
    return text;
}

} // namespace

const ITEM_RECORD* UIVorizaBox_IngredientListWnd::FindKind(int itemId) const
{
    for (const ITEM_RECORD& kind : m_kinds)
        if (kind.GetItemId() == itemId)
            return &kind;
    return nullptr;
}

void UIVorizaBox_IngredientListWnd::AddKind(int itemId, int portionSize)
{
    if (FindKind(itemId))
        return;
    ITEM_RECORD kind;
    kind.SetItemId(itemId);
    kind.count = portionSize;
    m_kinds.push_back(kind);
}

UIIngredientInfoWnd* UIVorizaBox_IngredientListWnd::RowOf(int index) const
{
    for (UIIngredientInfoWnd* row : m_allRows)
        if (row->m_item.index == index)
            return row;
    return nullptr;
}

void UIVorizaBox_IngredientListWnd::SyncRows()
{
    m_rows.clear();
    for (UIWindow* w : m_rowWindows)
        m_rows.push_back(static_cast<UIIngredientInfoWnd*>(w));
}

bool UIVorizaBox_IngredientListWnd::AddInventoryItem(int index)
{
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
    if (item.GetItemId() == 0 || VorizaWindows::Refused(item))
        return false;
    const ITEM_RECORD* kind = FindKind(item.GetItemId());
    if (!kind)
        return false;
    if (UIIngredientInfoWnd* row = RowOf(index))
    {
        // A portion back from the box: a hidden row comes back at the end of the list.
        row->m_item.count = ItemCountSum(row->m_item.count, kind->count);
        row->m_disabled = false;
        row->SetShow(1);
        ReturnRowWindow(row);
        row->Invalidate();
        SendMsg(this, kLayoutMsg);
        return true;
    }
    auto* row = new UIIngredientInfoWnd;
    row->Create(UIIngredientInfoWnd::kWidth, UIIngredientInfoWnd::kHeight);
    row->m_item = item;
    row->m_item.name = VorizaWindows::ComposedName(item);
    row->m_toolTip = row->m_item.name;
    row->m_portionSize = kind->count;
    row->m_disabled = item.count < kind->count || item.refineLevel < m_minRefine || item.refineLevel > m_maxRefine;
    AddRowWindow(row);
    m_allRows.push_back(row);
    SendMsg(this, kLayoutMsg);
    return true;
}

void UIVorizaBox_IngredientListWnd::ExplainRefusal(int index)
{
    const UIIngredientInfoWnd* row = RowOf(index);
    if (!row)
        return;
    const ITEM_RECORD* kind = FindKind(row->m_item.GetItemId());
    if (!kind)
        return;
    const ITEM_RECORD& item = row->m_item;
    std::string notice;
    if (item.count < kind->count)
        notice = NeedsText(kind->count);
    else if (item.refineLevel < m_minRefine)
        notice = MsgStr(kBoxRefineLowMsg);
    else if (item.refineLevel > m_maxRefine)
        notice = MsgStr(kBoxRefineHighMsg);
    else if (m_minRefine != 0 && m_minRefine < item.refineLevel)
        notice = MsgStr(kBoxRefineAboveNeedMsg);
    if (VorizaWindows::HasCardsOrEnchant(item))
        notice = MsgStr(kBoxCardsMsg);
    if (!notice.empty())
        VorizaWindows::Notice(WID_VORIZA_BOX, notice);
}

void UIVorizaBox_IngredientListWnd::Rebuild()
{
    for (const ITEM_RECORD& kind : m_kinds)
    {
        std::vector<int> indices;
        g_sessionMgr.GetInventoryIndicesById(&indices, kind.GetItemId(), true);
        for (int index : indices)
            if (!RowOf(index))
                AddInventoryItem(index);
    }
    for (UIIngredientInfoWnd* row : m_allRows)
        if (g_sessionMgr.GetInventoryItem(row->m_item.index).GetItemId() == 0)
            row->SetShow(0);
    SendMsg(this, kLayoutMsg);
}

int UIVorizaBox_IngredientListWnd::TakePortion(int index)
{
    UIIngredientInfoWnd* row = RowOf(index);
    const ITEM_RECORD* kind = row ? FindKind(row->m_item.GetItemId()) : nullptr;
    if (!row || !kind)
        return 0;
    if (row->m_item.count < kind->count)
    {
        VorizaWindows::Notice(WID_VORIZA_BOX, NeedsText(kind->count));
        return -1;
    }
    row->m_item.count = ItemCountSum(row->m_item.count, -int64_t{kind->count});
    // Its portion is in the box: what remains of the stack stays in view, grey.
    if (row->m_item.count > 0)
    {
        row->m_disabled = true;
        row->Invalidate();
    }
    else
    {
        row->m_selected = false;
        row->SetShow(0);
    }
    SendMsg(this, kLayoutMsg);
    return 0;
}

void UIVorizaBox_IngredientListWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CGameMode* mode = VorizaWindows::GameMode();
    if (mode && mode->m_drag.sourceKind == VorizaWindows::kSlotDrag)
    {
        const int index = mode->m_drag.itemNumber;
        if (AddInventoryItem(index))
            if (UIWindow* box = g_windowMgr.GetWindow(WID_VORIZA_BOX))
                box->SendMsg(this, kBoxReleaseMsg, index);
    }
    VorizaWindows::EndDrag();
}

int64_t UIVorizaBox_IngredientListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                               intptr_t d)
{
    switch (msg)
    {
    case kBoxListSelectMsg:
        for (UIIngredientInfoWnd* row : m_allRows)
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
    case kTakeMsg:
        return TakePortion(static_cast<int>(a));
    default:
        return VorizaRowList::SendMsg(sender, msg, a, b, c, d);
    }
}
