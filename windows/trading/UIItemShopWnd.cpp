#include "windows/trading/UIItemShopWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"

#include <string>

namespace UIItemShopParts
{
constexpr int kShopTitleMsg = 167;
constexpr int kShopBuyTitleMsg = 186;
constexpr int kShopSellTitleMsg = 185;
constexpr int kShopConvertTitleMsg = 1568;
constexpr int kShopSkipLabelMsg = 295;
constexpr int kShopPlainNameLimit = 100;
constexpr int kShopCashLinesMsg = 1210;
constexpr int kShopPortalCashLinesMsg = 1290;
constexpr int kShopFreeCashLinesMsg = 1305;
constexpr int kShopNameCut = 100;

bool ShopHasOptions(const ITEM_RECORD& item)
{
    return item.identified && item.randomOptionCount != 0;
}

} // namespace UIItemShopParts

using namespace UIItemShopParts;

UIItemShopWnd::UIItemShopWnd()
{
    m_showAmounts = 0;
    m_buttonBarStyle = 1;
}

int UIItemShopWnd::PartnerSellWindow() const
{
    return m_conversion ? WID_ITEM_SELL2 : WID_ITEM_SELL;
}

int UIItemShopWnd::ListHeight(int height) const
{
    return height - m_extraStrip - kBottomMargin - kGridY;
}

void UIItemShopWnd::OnCreate(int cx, int cy)
{
    m_title = NpcDealParts::AddTitle(*this, 70, MsgStr(kShopTitleMsg));
    AddGripAndScrollBar(cx, cy);
    m_skipBox = new UICheckBox;
    m_skipBox->Create(200, 12);
    m_skipBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                  MsgStr(kShopSkipLabelMsg));
    m_skipBox->m_id = NpcDealParts::kSkipCountBoxId;
    m_skipBox->Move(12, cy - 20);
    m_skipBox->SetCheckNoNotify(g_windowMgr.m_switches.isDragAll ? 1 : 0);
    m_skipBox->m_inactive = 1;
    AddChild(m_skipBox);
    PlaceScrollBar(cx - 15, 14, ListHeight(cy));
    m_columns = 1;
    m_visibleRows = ListHeight(cy) / kCell;
    SendMsg(nullptr, kMsgRefresh);
}

void UIItemShopWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIItemShopWnd::SetMode(int mode, int cashShop)
{
    if (m_conversion)
    {
        m_sellMode = 1;
        m_showAmounts = 1;
        if (m_title)
            m_title->SetTextFitWidth(MsgStr(kShopConvertTitleMsg));
    }
    else
    {
        m_cashShop = cashShop != 0 ? 1 : 0;
        m_sellMode = mode != 0 ? 1 : 0;
        m_showAmounts = m_sellMode;
        if (m_title)
            m_title->SetTextFitWidth(MsgStr(m_sellMode ? kShopSellTitleMsg : kShopBuyTitleMsg));
        m_extraStrip = m_cashShop ? kCashStrip : 0;
    }
    if (m_skipBox)
    {
        m_skipBox->m_inactive = m_sellMode ? 0 : 1;
        m_skipBox->Invalidate();
    }
    m_visibleRows = ListHeight(m_height) / kCell;
    PlaceScrollBar(m_width - 15, 14, ListHeight(m_height));
    UpdateScrollBar();
    Invalidate();
}

void UIItemShopWnd::ResizeDeal(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, size.height - ListHeight(size.height));
    if (m_skipBox)
        m_skipBox->Move(12, m_height - 20);
    g_windowMgr.StoreWindowRect(this);
}

void UIItemShopWnd::Rebuild()
{
    RefillList(g_sessionMgr.GetNpcShopItemCount(), [](int i) { return g_sessionMgr.GetNpcShopItemAt(i); });
    Invalidate();
    UpdateScrollBar();
}

void UIItemShopWnd::TakeBack(intptr_t from)
{
    const SDragState* drag = Drag();
    if (!drag || (from != 0 && from != 1))
        return;
    if (from == 0)
    {
        g_sessionMgr.RemoveBuyListItem(
            NpcDealParts::FromDrag(*drag, g_sessionMgr.GetBuyListItemById(drag->idText.c_str())));
        if (UIWindow* cart = g_windowMgr.GetWindow(WID_ITEM_PURCHASE))
            cart->SendMsg(this, kMsgRefresh);
    }
    else
    {
        const ITEM_RECORD item = NpcDealParts::FromDrag(*drag, g_sessionMgr.GetSellListItem(drag->itemNumber));
        g_sessionMgr.AddNpcShopItem(item);
        g_sessionMgr.RemoveSellListItem(item);
        if (UIWindow* sell = g_windowMgr.GetWindow(PartnerSellWindow()))
            sell->SendMsg(this, kMsgRefresh);
    }
    SendMsg(this, kMsgRefresh);
    CancelDrag();
}

int64_t UIItemShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (!m_conversion)
            RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == NpcDealParts::kSkipCountBoxId)
        {
            if (!m_conversion && UIReplayPlaying() && m_skipBox)
            {
                m_skipBox->SetCheckNoNotify(b != 0 ? 1 : 0);
                m_skipBox->Invalidate();
            }
            g_windowMgr.m_switches.isDragAll = b != 0 ? 1 : 0;
        }
        return 0;
    case kMsgResize:
        if (a == kGripCorner)
            ResizeDeal(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, kGripCorner);
        return 0;
    case NpcDealParts::kMsgModeSet:
        SetMode(static_cast<int>(a), static_cast<int>(b));
        return 0;
    case kMsgCompleteMove:
        TakeBack(a);
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemShopWnd::OnLBtnDown(int x, int y)
{
    NpcDealParts::SelectAt(*this, m_selected, x, y, true);
    if (UIReplayPlaying())
        return;
    ITEM_RECORD item;
    if (m_conversion)
    {
        item = GetItemAtPoint(x, y);
        if (item.index == 0)
        {
            item = GetItemAt(m_selected);
            if (item.index != 0)
                Describe(item, true);
        }
    }
    else
    {
        item = GetItemAt(m_selected);
    }
    if (item.index == 0)
        return;
    const int amount = g_sessionMgr.GetInventoryItem(item.index).index != 0 ? item.count : 1;
    if (CGameMode* mode = GameMode())
        mode->StartItemDrag(SOURCE_SHOP_LIST, item, amount, -1);
}

void UIItemShopWnd::OnLBtnDblClk(int x, int y)
{
    UIWindow* partner = g_windowMgr.GetWindow(PartnerSellWindow());
    if (m_sellMode && g_windowMgr.m_switches.isDragAll && partner)
        NpcDealParts::DropOnPartner(*this, x, y, partner, SOURCE_SHOP_LIST);
}

std::string UIItemShopWnd::BalloonText(const ITEM_RECORD& item) const
{
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const bool equal = item.basePrice == item.price;
    const bool options = !m_conversion && ShopHasOptions(item);
    const std::string unit = m_conversion ? "Vodo" : NpcDealParts::UnitWord(m_cashShop != 0);
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    const std::string list = std::to_string(item.basePrice);
    const std::string opt = std::to_string(item.randomOptionCount);
    if (!m_sellMode)
    {
        if (options)
            return equal ? FormatMsgText(MsgStr(2761), {name, opt, deal, unit})
                         : FormatMsgText(MsgStr(2760), {name, opt, list, deal, unit});
        return equal ? name + " " + deal + " " + unit : name + " " + list + " -> " + deal + " " + unit;
    }
    const std::string amount = std::to_string(item.count);
    const std::string pieces = MsgStr(588);
    if (options)
        return equal ? FormatMsgText(MsgStr(2759), {name, opt, amount, pieces, deal, unit})
                     : FormatMsgText(MsgStr(2758), {name, opt, amount, pieces, list, deal, unit});
    return equal ? name + " " + amount + " " + pieces + " " + deal + " " + unit
                 : name + " " + amount + " " + pieces + " " + list + " -> " + deal + " " + unit;
}

void UIItemShopWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    ShowBalloonOverCell(BalloonText(item), x, y, CSessionMgr::GetItemNameColor(item));
}

void UIItemShopWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD item;
    if (m_conversion)
    {
        item = GetItemAtPoint(x, y);
    }
    else
    {
        item = GetItemAt(NpcDealParts::SelectAt(*this, m_selected, x, y, false));
    }
    if (item.index != 0)
        Describe(item);
}

void UIItemShopWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE))
    {
        CancelDrag();
        return;
    }
    const int kind = drag->sourceKind;
    const bool skip = g_windowMgr.m_switches.isDragAll != 0;
    if (m_conversion)
    {
        if (kind != SOURCE_SHOP_PURCHASE && kind != SOURCE_SHOP_SELL)
            CancelDrag();
        else if (m_sellMode && (drag->count == 1 || skip))
            SendMsg(this, kMsgCompleteMove, 1);
        else if (m_sellMode)
            AskCount(UIItemDropCntWnd::NPC_SHOP2_FROM_SELL);
        return;
    }
    if (kind == SOURCE_SHOP_PURCHASE)
    {
        if (m_sellMode)
            return;
        if (drag->count == 1)
            SendMsg(this, kMsgCompleteMove, 0);
        else
            AskCount(UIItemDropCntWnd::NPC_SHOP);
    }
    else if (kind == SOURCE_SHOP_SELL)
    {
        if (!m_sellMode)
            return;
        if (drag->count == 1 || skip)
            SendMsg(this, kMsgCompleteMove, 1);
        else
            AskCount(UIItemDropCntWnd::NPC_SHOP_FROM_SELL);
    }
    else
    {
        CancelDrag();
    }
}

void UIItemShopWnd::OnDraw()
{
    const int listHeight = m_height - kBottomMargin - kGridY;
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    // The frame's background reaches the button bar, below the list's shorter body.
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    int rows = ListHeight(m_height) / kCell;
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    if (m_cashShop)
        rows = listHeight / kCell;
    const uint32_t background = SkinColorChip(2, 2);
    FillRect(72, kGridY, kCell * ((m_width - kGridX) / kCell) - kCell, kCell * rows, background);
    if (m_cashShop)
        FillRect(kGridX, kCell * rows - 15, kCell, kCell, background);
    NpcDealParts::DrawRows(*this, m_selected, kShopPlainNameLimit,
                           m_conversion ? nullptr : NpcDealParts::PriceMark(m_cashShop != 0));
    if (!m_cashShop || m_conversion)
        return;
    // The cash lines: the character's name with its cash and its free cash points.
    const char* charName = g_sessionMgr.GetCharName();
    const std::string name = GetEllipsisText(charName ? charName : "", kShopNameCut, 0, 12, false);
    const std::string cash =
        FormatMsgText(MsgStr(NpcDealParts::PortalCoins() ? kShopPortalCashLinesMsg : kShopCashLinesMsg),
                      {name, std::to_string(g_shopSession.cashPoints)});
    const std::string free =
        FormatMsgText(MsgStr(kShopFreeCashLinesMsg), {name, std::to_string(g_shopSession.freePoints)});
    TextOutA(12, m_height - 21, cash.c_str(), static_cast<int>(cash.size()), 0, 12, 0, false, false);
    TextOutA(12, m_height - 50, free.c_str(), static_cast<int>(free.size()), 0, 12, 0, false, false);
}
