#include "windows/items/UICombinedCardItemCollection_ComparisonWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "ui/UIWindowId.h"

void UICombinedCardItemCollection_ComparisonWnd::OnCreate(int cx, int cy)
{
    UIItemCollectionWnd::OnCreate(cx, cy);
    if (m_closeButton)
        m_closeButton->SetActive(false);
    if (m_viewer)
        m_viewer->m_bgColor = 0xFFF7DFC6u;
}

int64_t UICombinedCardItemCollection_ComparisonWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b,
                                                           intptr_t c, intptr_t d)
{
    if (msg != kMsgLayout)
        return UIItemCollectionWnd::SendMsg(sender, msg, a, b, c, d);
    // The card window's record comes along with the factory's message: this window keeps
    // none and only takes its place beside the card window.
    PlaceBeside(WID_COMBINED_CARD_ITEM_COLLECTION);
    return 0;
}
