#include "windows/items/UIItemStoreListWnd.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <string>

namespace UIItemStoreListParts
{
constexpr int kListMsgToStorage = 55;
constexpr int kListMsgFromStorage = 56;
constexpr int kListMsgStorageToCart = 78;
constexpr int kListMsgCartToStorage = 79;
constexpr int kListPurposeIntoStorage = 7;
constexpr int kListOptionsNameMsg = 2600;
} // namespace UIItemStoreListParts

using namespace UIItemStoreListParts;

UIItemStoreListWnd::UIItemStoreListWnd(int iconX, int hitX, bool dragsWhileReplaying)
    : m_iconX(iconX), m_hitX(hitX), m_dragsWhileReplaying(dragsWhileReplaying)
{
    m_columns = 1;
    m_visibleRows = 3;
}

ITEM_RECORD UIItemStoreListWnd::GetListItemAtPoint(int x, int y) const
{
    if (x < m_hitX || x > m_hitX + kCell - 1 || y <= 16 || y >= m_visibleRows * kCell + kGridY)
        return ITEM_RECORD();
    return GetItemAt(ListIndexOfDisplay((y - kGridY) / kCell));
}

void UIItemStoreListWnd::OnLBtnDown(int x, int y)
{
    if (y < kGridY)
        UIFrameWnd::OnLBtnDown(x, y);
    if (!m_dragsWhileReplaying && UIReplayPlaying())
        return;
    const ITEM_RECORD shown = GetListItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    const ITEM_RECORD item = g_sessionMgr.GetStorageItem(shown.index);
    if (CGameMode* mode = GameMode(); mode && item.index != 0 && !item.movePending)
        mode->StartItemDrag(SOURCE_STORAGE, item, item.count, -1);
}

void UIItemStoreListWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetListItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text = item.identified && item.randomOptionCount > 0
                                 ? FormatMsgText(MsgStr(kListOptionsNameMsg), {name, std::to_string(item.randomOptionCount)})
                                 : name;
    ShowBalloonAt(text, kGridX + kCell * ((x - kGridX) / kCell), 1 + kCell * ((y - kGridY) / kCell),
                  CSessionMgr::GetItemNameColor(item));
}

void UIItemStoreListWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetListItemAtPoint(x, y);
    if (item.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(item);
        return;
    }
    int msg = 0;
    if (WindowOpen(WID_ITEM))
        msg = kListMsgFromStorage;
    else if (WindowOpen(WID_MERCHANT_ITEM))
        msg = kListMsgStorageToCart;
    if (msg != 0 && TakeMoveReady())
        ModeMsg(msg, item.index, item.count);
}

void UIItemStoreListWnd::TakeDrop()
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE) ||
        (drag->sourceKind != SOURCE_INVENTORY && drag->sourceKind != SOURCE_CART))
    {
        CancelDrag();
        return;
    }
    CGameMode* mode = GameMode();
    if (drag->sourceKind == SOURCE_INVENTORY && drag->itemNumber == g_sessionMgr.m_ammoIndex && mode &&
        mode->RefuseAmmoDrag())
        return;
    if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(kListPurposeIntoStorage);
}

void UIItemStoreListWnd::CompleteMove()
{
    if (const SDragState* drag = Drag())
    {
        if (drag->sourceKind == SOURCE_INVENTORY)
            ModeMsg(kListMsgToStorage, drag->itemNumber, drag->count);
        else if (drag->sourceKind == SOURCE_CART)
            ModeMsg(kListMsgCartToStorage, drag->itemNumber, drag->count);
    }
    CancelDrag();
}

void UIItemStoreListWnd::DrawRows(int nameX, int nameWidth)
{
    ForEachShown([&](int, int row, const ITEM_RECORD& item) {
        const int y = kGridY + kCell * row;
        DrawItemIconWithCount(m_iconX + 4, y + 4, &item, item.identified, false);
        DrawItemName(nameX, y + 12, nameWidth, &item, 12);
        DrawGradeMark(this, m_iconX + 4, y + 4, item);
        return true;
    });
}
