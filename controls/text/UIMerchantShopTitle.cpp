#include "controls/text/UIMerchantShopTitle.h"

#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <string>

UIMerchantShopTitle::UIMerchantShopTitle(int buyingStore) : m_buyingStore(buyingStore)
{
    m_id = kWindowId;
}

int64_t UIMerchantShopTitle::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                     intptr_t d)
{
    switch (msg)
    {
    case kIgnoredMsg:
        return 0;
    case kOwnerMsg:
        m_ownerId = static_cast<int32_t>(a);
        return 0;
    case kContentsMsg:
    {
        const char* title = reinterpret_cast<const char*>(a);
        ShowText(CutAtReturn(Masked(title ? title : "")), static_cast<int>(b));
        return 0;
    }
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantShopTitle::OnDraw()
{
    ClearDC(kTransparentKey);
    const bool picked = m_ownerId == g_sessionMgr.m_storeSearch.indexC;
    FillRoundRect(0, 0, m_width, m_height - 6, picked ? kPickedColour : kBoardColour);
    DrawRoundRect(2, 2, m_width - 4, m_height - 10, kOutlineColour);
    DrawBitmap(3, 3, GetUIBitmap(UIPath(m_buyingStore ? "buyingshop.bmp" : "shop.bmp")), 1);
}

bool UIMerchantShopTitle::SignClickOn()
{
    const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetCurMode());
    return game && game->m_shopSignClick != 0;
}

void UIMerchantShopTitle::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_buyingStore)
    {
        if (!g_windowMgr.GetWindow(kBuyingWindowId))
            SendModeMsg(kBuyingStoreMsg, m_ownerId);
    }
    else if (!g_windowMgr.GetWindow(kSellingWindowId))
        SendModeMsg(kSellingShopMsg, m_ownerId);
}

void UIMerchantShopTitle::OnLBtnDown(int x, int y)
{
    if (SignClickOn())
        OnLBtnDblClk(x, y);
}

void UIMerchantShopTitle::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (!SignClickOn())
        return;
    SendModeMsg(kCloseShopsMsg);
    g_sessionMgr.ClearMerchantShopView();
}
