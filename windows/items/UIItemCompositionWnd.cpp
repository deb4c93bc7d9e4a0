#include "windows/items/UIItemCompositionWnd.h"

#include "app/CModeMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

void UIItemCompositionWnd::OnCreate(int cx, int cy)
{
    UIItemIdentifyWnd::OnCreate(cx, cy);
    m_title = MsgStr(kTitleMsg);
    m_cardIndex = 0;
}

int64_t UIItemCompositionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kMsgCard)
        return UIItemIdentifyWnd::SendMsg(sender, msg, a, b, c, d);
    m_cardIndex = static_cast<int>(a);
    if (m_cardIndex != 0)
    {
        const ITEM_RECORD card = g_sessionMgr.GetInventoryItem(m_cardIndex);
        if (card.index != 0)
            m_title = FormatMsgText("%s (%s)", {MsgStr(kTitleMsg), card.GetDisplayName()});
    }
    Invalidate();
    return 0;
}

void UIItemCompositionWnd::OnOk(int selection)
{
    if (selection < 0)
        return;
    ITEM_RECORD item;
    if (GetItemAt(selection, item))
        Request(kComposeMsg, item.index, m_cardIndex);
    else
        Request(kComposeMsg, -1, -1);
    g_windowMgr.DeleteWindow(WID_ITEM_COMPOSITION);
}

void UIItemCompositionWnd::OnCancel()
{
    Request(kComposeMsg, -1, -1);
    g_windowMgr.DeleteWindow(WID_ITEM_COMPOSITION);
}

void UIItemCompositionWnd::FillFromIndexes(const std::vector<int>& indexes)
{
    if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        SendMsg(this, kMsgCard, game->m_items.cardIndex);
    UIItemIdentifyWnd::FillFromIndexes(indexes);
}
