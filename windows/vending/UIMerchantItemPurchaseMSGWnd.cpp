#include "windows/vending/UIMerchantItemPurchaseMSGWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"

namespace
{
constexpr int kConfirmSendPurchase = 83;
} // namespace

void UIMerchantItemPurchaseMSGWnd::OnCreate(int cx, int cy)
{
    const auto label = [this](int w, int x, int y, const char* text) {
        auto* l = new UIStaticText;
        l->Create(w, 15);
        l->Move(x, y);
        l->SetText(text, 0);
        AddChild(l);
        return l;
    };
    m_title = label(100, 16, 2, "");
    m_title->m_shadow = 1;
    m_title->SetTextEllipsis(MsgStr(2326));
    UIDialogParts::AddButton(this, kBuyId, cx - 106, cy - 24, "btn_buy", "Buy");
    UIDialogParts::AddButton(this, kCancelId, cx - 61, cy - 24, "btn_cancel", "Cancel");
    label(200, 10, 20, MsgStr(2327));
    m_secondLine = label(200, 10, 40, "");
    label(200, 10, 60, MsgStr(2329));
}

void UIMerchantItemPurchaseMSGWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(false, nullptr, m_width);
    DrawButtonBar(2, m_width, 1);
}

void UIMerchantItemPurchaseMSGWnd::SetupConfirmation(int ownerId, int shopId)
{
    m_ownerId = ownerId;
    m_shopId = shopId;
    // What the purchase costs: each entry at the price it is paid for, in 64 bits.
    int64_t total = 0;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopPurchaseList)
        if (e.index != 0)
            total += static_cast<int64_t>(e.count) * e.price;
    if (m_secondLine)
        m_secondLine->SetText((FormatThousands(total) + MsgStr(2328)).c_str(), 0);
    Invalidate();
}

int64_t UIMerchantItemPurchaseMSGWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                              intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kBuyId)
        UIItemBaseWnd::ModeMsg(kConfirmSendPurchase, m_ownerId, m_shopId);
    if (a == kBuyId || a == kCancelId)
    {
        g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM_PURCHASE_MSG);
        g_sessionMgr.ClearMerchantShopView();
    }
    return 0;
}
