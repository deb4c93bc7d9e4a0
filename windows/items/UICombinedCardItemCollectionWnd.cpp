#include "windows/items/UICombinedCardItemCollectionWnd.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

UICombinedCardItemCollectionWnd::~UICombinedCardItemCollectionWnd()
{
    g_windowMgr.DeleteWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON);
}

void UICombinedCardItemCollectionWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
    if (UIWindow* comparison = g_windowMgr.GetWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON))
        comparison->SendMsg(this, kMsgLayout, 0);
}
