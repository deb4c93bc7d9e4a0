#include "windows/trading/UIParaItemShopWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/trading/NpcDealParts.h"

namespace UIParaItemShopParts
{
constexpr int kParaSellTitleMsg = 185;
constexpr int kParaBuyTitleMsg = 186;
constexpr int kParaCashLinesMsg = 1210;
constexpr int kParaCoinLinesMsg = 1290;
constexpr int kParaFreeCashLinesMsg = 1305;
constexpr int kParaNameWidth = 120;
constexpr int kParaFontHeight = 12;
constexpr int kParaPriceInset = 18;
} // namespace UIParaItemShopParts

using namespace UIParaItemShopParts;

const char* UIParaItemShopWnd::PriceLetter(bool cashView)
{
    if (!cashView)
        return "Z";
    if (g_serviceType == 6)
        return "K";
    if (g_serviceType != 0)
        return "P";
    return g_shopSession.isPortalAccount == 1 ? "H" : "C";
}

std::string UIParaItemShopWnd::PriceText(const ITEM_RECORD& item, const char* letter)
{
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    if (item.basePrice == item.price)
        return " " + deal + " " + letter;
    return " " + std::to_string(item.basePrice) + " -> " + deal + " " + letter;
}

void UIParaItemShopWnd::SetView(int sell)
{
    m_sellMode = m_cashShop = sell == 1 ? 1 : 0;
    m_showAmounts = m_sellMode;
    if (m_title)
        m_title->SetTextFitWidth(MsgStr(m_sellMode ? kParaSellTitleMsg : kParaBuyTitleMsg));
    Invalidate();
}

// The dragged item goes back from the cart to the shop list, by the list it was taken
// from.
void UIParaItemShopWnd::TakeBackFromCart()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    const ITEM_RECORD item =
        NpcDealParts::FromDrag(*drag, g_sessionMgr.GetBuyListItemById(drag->idText.c_str()));
    if (item.hasIndex == 1)
    {
        g_sessionMgr.RemoveBuyListItemByKey(item);
        g_sessionMgr.AddNpcShopItem(item);
    }
    else
    {
        g_sessionMgr.RemoveBuyListItem(item);
        g_sessionMgr.AddNpcShopItemById(item);
    }
    if (UIWindow* cart = g_windowMgr.GetWindow(WID_PARA_ITEM_PURCHASE))
        cart->SendMsg(this, kMsgRefresh);
    SendMsg(this, kMsgRefresh);
    CancelDrag();
}

int64_t UIParaItemShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == NpcDealParts::kSkipCountBoxId)
        {
            if (UIReplayPlaying() && SkipCountBox())
            {
                SkipCountBox()->SetCheckNoNotify(b != 0 ? 1 : 0);
                SkipCountBox()->Invalidate();
            }
            g_windowMgr.m_switches.isDragAll = b != 0 ? 1 : 0;
        }
        return 0;
    case kMsgResize:
        if (a == kGripCorner)
        {
            const NpcDealParts::Size size = NpcDealParts::SnapSize(static_cast<int>(b), static_cast<int>(c));
            ResizeOneColumn(size.width, size.height, size.height - ListHeight(size.height));
            if (SkipCountBox())
                SkipCountBox()->Move(12, m_height - 20);
            g_windowMgr.StoreWindowRect(this);
        }
        return 0;
    case NpcDealParts::kMsgModeSet:
        SetView(static_cast<int>(a));
        return 0;
    case kMsgCompleteMove:
        if (a == 0)
            TakeBackFromCart();
        return 0;
    default:
        return UIItemShopWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIParaItemShopWnd::OnDrop(int x, int y, UIDragInfo* info)
{
    if (WindowOpen(WID_EXCHANGE))
    {
        UIWindow::OnDrop(x, y, info);
        return;
    }
    const SDragState* drag = Drag();
    if (!drag || drag->sourceKind != SOURCE_SHOP_PURCHASE)
    {
        CancelDrag();
        return;
    }
    if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove, 0);
    else
        AskCount(kTakeBackCountPurpose);
}

void UIParaItemShopWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    const int rows = ListHeight(m_height) / kCell;
    FillRect(kGridX, kGridY, m_width - 50, kCell * rows, SkinColorChip(2, 2));
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(30, kGridY + kCell * r);
    const uint32_t selection = SkinColorChip(6, 2);
    const char* letter = PriceLetter(m_cashShop != 0);
    ForEachShown([&](int index, int shown, const ITEM_RECORD& item) {
        const int y = kGridY + 4 + kCell * shown;
        if (index == m_selected)
            FillRect(72, y - 2, 191, 28, selection);
        if (item.count == 0 && !m_sellMode)
            DrawItemIconTintedWithCount(1, 34, y, &item, item.identified, false);
        else
            DrawItemIconWithCount(34, y, &item, item.identified, false);
        DrawItemName(70, y + 8, kParaNameWidth, &item, kParaFontHeight);
        DrawGradeMark(this, 34, y, item);
        const std::string price = PriceText(item, letter);
        TextOutRightAligned(m_width - kParaPriceInset, y + 8, price.c_str(), static_cast<int>(price.size()), 0,
                            kParaFontHeight, 0, false);
        return true;
    });
    if (!m_cashShop)
        return;
    const bool coins = g_serviceType == 0 && g_shopSession.isPortalAccount == 1;
    const char* charName = g_sessionMgr.GetCharName();
    const std::string name = charName ? charName : "";
    const std::string cash = FormatMsgText(MsgStr(coins ? kParaCoinLinesMsg : kParaCashLinesMsg),
                                           {name, std::to_string(g_shopSession.cashPoints)});
    const std::string free =
        FormatMsgText(MsgStr(kParaFreeCashLinesMsg), {name, std::to_string(g_shopSession.freePoints)});
    TextOutA(12, m_height - 21, cash.c_str(), static_cast<int>(cash.size()), 0, kParaFontHeight, 0, false, false);
    TextOutA(12, m_height - kChromeHeight - 21, free.c_str(), static_cast<int>(free.size()), 0, kParaFontHeight, 0,
             false, false);
}
