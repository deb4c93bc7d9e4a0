#pragma once

#include "data/barter/CBarterMarketItemMgr.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include <string>

// Empties every list the shop packets fill (NPC shop, cash shop, inventory, shop set-up,
// own shop, viewed shop, purchase as sent, barter offers) and the shop values, so a test
// starts clean and leaves nothing behind.
inline void ResetShopLists()
{
    g_sessionMgr.ClearNpcShopLists();
    g_sessionMgr.ClearCashShopLists();
    g_sessionMgr.ClearInventoryAndEquipment();
    g_sessionMgr.ClearMerchantShopView();
    g_sessionMgr.m_sentPurchaseList.clear();
    g_sessionMgr.m_shopMakeItems.clear();
    g_sessionMgr.m_myShopItems.clear();
    g_barterMarketItemMgr.Clear();
    g_shopSession = ShopSessionValues();
}

// The text of the message box last shown, empty when none was.
inline std::string LastMessageBoxText()
{
    const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
    return box ? box->Text() : std::string();
}
