#include "windows/items/UIItemCollection_ComparisonWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "ui/UIWindowId.h"

void UIItemCollection_ComparisonWnd::OnCreate(int cx, int cy)
{
    UIItemCollectionWnd::OnCreate(cx, cy);
    if (m_closeButton)
        m_closeButton->SetActive(false);
    if (m_viewer)
        m_viewer->m_bgColor = 0xFF000000u | SkinColorChip(30, 6);
}

void UIItemCollection_ComparisonWnd::OnRBtnDown(int x, int y)
{
    OpenCardWindow(x, y, false);
}

int64_t UIItemCollection_ComparisonWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                               intptr_t d)
{
    if (msg != kMsgLayout)
        return UIItemCollectionWnd::SendMsg(sender, msg, a, b, c, d);
    PlaceBeside(WID_ITEM_COLLECTION);
    return 0;
}
