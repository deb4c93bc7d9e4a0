#include "windows/items/UIItemStoreFindWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemStoreList.h"
#include "windows/items/UIItemStoreWnd.h"

namespace UIItemStoreFindParts
{
constexpr int kTitleMsg = 1095;
} // namespace UIItemStoreFindParts

void UIItemStoreFindWnd::OnCreate(int cx, int cy)
{
    BuildChildren(cx, cy);
    m_closeButton = AddCloseButton("", cx);
    m_closeButton->Move(cx - 16, 3);
    SetTitle(MsgStr(UIItemStoreFindParts::kTitleMsg));
}

void UIItemStoreFindWnd::Rebuild()
{
    m_itemList = ItemStoreList::StoredItems(-1);
    ItemStoreList::ApplySortChoice(m_itemList);
    if (!m_searchText.empty())
        ItemStoreList::FilterByText(m_itemList, m_searchText);
    Invalidate();
    UpdateScrollBar();
}

int64_t UIItemStoreFindWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (a == kCloseId)
        {
            g_windowMgr.DeleteWindow(WID_ITEM_STORE_FIND);
            if (auto* storage = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE)))
                storage->ForgetFindWindow();
        }
        return 0;
    case kMsgCompleteMove:
        CancelDrag();
        return 0;
    case kMsgFilter:
        if (!m_searchText.empty() && ItemStoreList::FilterByText(m_itemList, m_searchText))
        {
            Invalidate();
            UpdateScrollBar();
        }
        return 0;
    default:
        return UIItemStoreSubWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemStoreFindWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (WindowOpen(WID_EXCHANGE))
    {
        UIWindow::OnDrop(x, y, drag);
        return;
    }
    CancelDrag();
}
