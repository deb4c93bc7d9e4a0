#include "windows/trading/UIItemPurchaseWnd.h"

#include "controls/gauges/UIResizer.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace UIItemPurchaseParts
{
constexpr int kCartTitleMsg = 166;
constexpr int kCartSinglePieceMsg = 119;
constexpr int kCartCapMsg = 1704;
constexpr int kCartNoMoneyMsg = 55;
constexpr int kCartNoCashMsg = 1254;
constexpr int kCartCashOnlyMsg = 1329;
constexpr int kCartConfirmMsg = 3771;
constexpr int kCartConfirmFreeMsg = 3772;
constexpr int kCartFreeLabelMsg = 1306;
constexpr int kCartPlainNameLimit = 110;
constexpr int kCartYes = 182;
constexpr uint32_t kCartFrameColour = 0x8E8E8E;

// The item of the shop list a drag from it names.
ITEM_RECORD CartShopEntry(const std::string& idText)
{
    const int count = g_sessionMgr.GetNpcShopItemCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetNpcShopItemAt(i);
        if (item.itemIdText == idText)
            return item;
    }
    return ITEM_RECORD();
}

} // namespace UIItemPurchaseParts

using namespace UIItemPurchaseParts;

UIItemPurchaseWnd::UIItemPurchaseWnd()
{
    m_buttonBarStyle = 1;
}

void UIItemPurchaseWnd::OnCreate(int cx, int cy)
{
    m_freeCash = new UIEditCtrl;
    m_freeCash->Create(64, 16);
    m_freeCash->m_maxLength = 9;
    m_freeCash->Move(-100, -100);
    m_freeCash->SetBackColor(232, 232, 232);
    AddChild(m_freeCash);
    m_freeCash->SetText("0");
    g_windowMgr.SetFocusEdit(m_freeCash);
    m_defaultButtonId = kEnterId;
    m_total = new UIStaticText;
    m_total->Create(160, 15);
    m_total->Move(12, cy - 21);
    AddChild(m_total);
    NpcDealParts::AddTitle(*this, 160, MsgStr(kCartTitleMsg));
    AddGripAndScrollBar(cx, cy);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    PlaceScrollBar(cx - 15, 14, cy - kChrome);
    NpcDealParts::AddButtons(*this, "btn_buy", cx, cy);
    m_columns = 1;
    m_visibleRows = (cy - kChrome) / kCell;
    SendMsg(nullptr, kMsgRefresh);
}

void UIItemPurchaseWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIItemPurchaseWnd::PlaceFreeCash()
{
    if (m_freeCash)
        m_freeCash->Move(m_cashMode ? 110 : -100, m_cashMode ? m_height - 50 : -100);
}

void UIItemPurchaseWnd::SetCashMode(int mode)
{
    m_cashMode = mode != 0 ? 1 : 0;
    PlaceFreeCash();
    if (m_total)
        m_total->SetTextFitWidth(NpcDealParts::TotalText(0, NpcDealParts::TotalUnit(m_cashMode != 0)).c_str());
    Invalidate();
}

void UIItemPurchaseWnd::Rebuild()
{
    RefillList(g_sessionMgr.GetBuyListCount(), [](int i) { return g_sessionMgr.GetBuyListItemAt(i); });
    if (m_total)
        m_total->SetTextFitWidth(
            NpcDealParts::TotalText(NpcDealParts::ListTotal(*this), NpcDealParts::TotalUnit(m_cashMode != 0))
                .c_str());
    Invalidate();
    UpdateScrollBar();
}

void UIItemPurchaseWnd::AddDragged()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    if (NpcDealParts::IsSinglePiece(drag->typeCode) && g_sessionMgr.GetBuyListAmount(drag->idText.c_str()) != 0)
    {
        CancelDrag();
        ChatNotice(kCartSinglePieceMsg);
        return;
    }
    ITEM_RECORD item = NpcDealParts::FromDrag(*drag, CartShopEntry(drag->idText));
    int64_t funds = g_playerParams.money;
    if (m_cashMode)
    {
        if (g_sessionMgr.GetBuyListCount() == kMaxCashEntries)
        {
            NpcDealParts::Notice(ClientText::Get(ClientText::CashBuyLimit));
            CancelDrag();
            return;
        }
        funds = static_cast<int64_t>(g_shopSession.cashPoints) + g_shopSession.freePoints;
    }
    const int held = g_sessionMgr.GetBuyListAmount(drag->idText.c_str());
    int amount = drag->count;
    if (static_cast<int64_t>(held) + amount > NpcDealParts::kMostOfOneItem)
    {
        amount = NpcDealParts::kMostOfOneItem - held;
        NpcDealParts::Notice(
            FormatMsgText(MsgStr(kCartCapMsg), {std::to_string(NpcDealParts::kMostOfOneItem)}));
    }
    if (amount > 0)
    {
        // The money is checked against what is added, after the cap, in 64 bits.
        const int64_t needed = g_sessionMgr.GetBuyListTotal() + static_cast<int64_t>(amount) * item.price;
        if (funds < needed)
        {
            ChatNotice(m_cashMode ? kCartNoCashMsg : kCartNoMoneyMsg);
        }
        else
        {
            item.count = amount;
            g_sessionMgr.AddBuyListItem(item);
            SendMsg(this, kMsgRefresh);
        }
    }
    CancelDrag();
}

int64_t UIItemPurchaseWnd::TakeFreeCash(int64_t most)
{
    if (!m_freeCash)
        return 0;
    int64_t points = std::strtoll(m_freeCash->GetText().c_str(), nullptr, 10);
    points = std::clamp<int64_t>(points, 0, std::max<int64_t>(most, 0));
    g_windowMgr.SetFocusEdit(m_freeCash);
    m_freeCash->SetText(std::to_string(points).c_str());
    g_windowMgr.SetFocusEdit(nullptr);
    return points;
}

void UIItemPurchaseWnd::Buy()
{
    if (m_cashMode)
    {
        CashBuy();
        return;
    }
    ModeMsg(NpcDealParts::kModeBuy);
    ModeMsg(NpcDealParts::kModeCloseDeal);
    g_sessionMgr.ClearNpcShopLists();
}

void UIItemPurchaseWnd::CashBuy()
{
    if (g_sessionMgr.GetBuyListCount() == 0)
        return;
    const int64_t total = g_sessionMgr.GetBuyListTotal();
    const int64_t cash = g_shopSession.cashPoints, free = g_shopSession.freePoints;
    const int64_t points = TakeFreeCash(std::min(free, total));
    if (cash + free < total)
    {
        ChatNotice(kCartNoCashMsg);
        return;
    }
    if (points == 0 && cash < total)
    {
        g_windowMgr.ErrorMsg(MsgStr(kCartCashOnlyMsg), 0);
        return;
    }
    const std::string question =
        points >= 1 ? FormatMsgText(MsgStr(kCartConfirmFreeMsg), {std::to_string(total - points), std::to_string(points)})
                    : FormatMsgText(MsgStr(kCartConfirmMsg), {std::to_string(total)});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2) != kCartYes)
        return;
    if (m_freeCash)
    {
        g_windowMgr.SetFocusEdit(m_freeCash);
        m_freeCash->SetText("0");
    }
    ModeMsg(NpcDealParts::kModeCashBuy, static_cast<intptr_t>(points));
    SendMsg(this, kMsgRefresh);
}

void UIItemPurchaseWnd::ResizeDeal(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, kChrome);
    if (m_total)
        m_total->Move(12, m_height - 20);
    PlaceFreeCash();
    NpcDealParts::PlaceButtons(*this, m_width, m_height);
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == NpcDealParts::kConfirmId)
        {
            Buy();
        }
        else if (a == NpcDealParts::kCancelId)
        {
            g_windowMgr.DeleteWindow(WID_ITEM_SHOP);
            g_windowMgr.DeleteWindow(WID_ITEM_PURCHASE);
            ModeMsg(NpcDealParts::kModeCloseDeal);
            g_sessionMgr.ClearNpcShopLists();
        }
        else if (a == kEnterId && m_cashMode)
        {
            TakeFreeCash(g_shopSession.freePoints);
        }
        return 0;
    case kMsgResize:
        if (a == kGripBottom)
            ResizeDeal(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, kGripBottom);
        return 0;
    case NpcDealParts::kMsgModeSet:
        SetCashMode(static_cast<int>(a));
        return 0;
    case kMsgCompleteMove:
        AddDragged();
        return 0;
    case NpcDealParts::kMsgRestore:
        if (b > 0)
            RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemPurchaseWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE) || drag->sourceKind != SOURCE_SHOP_LIST)
    {
        CancelDrag();
        return;
    }
    if (NpcDealParts::IsSinglePiece(drag->typeCode))
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(UIItemDropCntWnd::NPC_PURCHASE);
}

void UIItemPurchaseWnd::OnLBtnDown(int x, int y)
{
    NpcDealParts::SelectAt(*this, m_selected, x, y, true);
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD item = GetItemAt(m_selected);
    if (item.index == 0)
        return;
    const ITEM_RECORD entry = g_sessionMgr.GetBuyListItemById(item.itemIdText.c_str());
    if (CGameMode* mode = GameMode(); mode && entry.index != 0)
        mode->StartItemDrag(SOURCE_SHOP_PURCHASE, entry, entry.count, -1);
}

void UIItemPurchaseWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string unit = NpcDealParts::UnitWord(m_cashMode != 0);
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    std::string text = name + " " + std::to_string(item.count) + " " + MsgStr(588) + " ";
    if (item.basePrice != item.price)
        text += std::to_string(item.basePrice) + " -> ";
    text += deal + " " + unit;
    ShowBalloonOverCell(text, x, y, CSessionMgr::GetItemNameColor(item));
}

void UIItemPurchaseWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAt(NpcDealParts::SelectAt(*this, m_selected, x, y, false));
    if (item.index != 0)
        Describe(item);
}

void UIItemPurchaseWnd::OnDraw()
{
    UIItemBaseWnd::DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    FillRect(kGridX, kGridY, m_width - 50, kCell * ((m_height - kChromeHeight) / kCell), SkinColorChip(2, 2));
    for (int r = 0; r < (m_height - kChrome) / kCell; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    NpcDealParts::DrawRows(*this, m_selected, kCartPlainNameLimit,
                           m_cashMode ? NpcDealParts::UnitWord(true) : NpcDealParts::PriceMark(false));
    if (!m_cashMode)
        return;
    const char* label = MsgStr(kCartFreeLabelMsg);
    const char* unit = MsgStr(1307);
    TextOutA(12, m_height - 48, label, static_cast<int>(std::char_traits<char>::length(label)), 0, 12, 0, false,
             false);
    TextOutA(179, m_height - 48, unit, static_cast<int>(std::char_traits<char>::length(unit)), 0, 12, 0, false,
             false);
    FillRect(109, m_height - 51, 66, 18, kCartFrameColour);
}

std::vector<uint8_t> UIItemPurchaseWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, NpcDealParts::kCartTag);
    ItemReplayBlocks::Append(out, NpcDealParts::kCartEndTag);
    return out;
}

bool UIItemPurchaseWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, NpcDealParts::kCartTag, &blocks))
        return false;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag != NpcDealParts::kCartEndTag)
            continue;
        // A restored deal is an NPC purchase in Vodo whatever it was recorded as.
        if (UIWindow* shop = g_windowMgr.MakeWindow(WID_ITEM_SHOP))
        {
            shop->SendMsg(this, NpcDealParts::kMsgModeSet, 0);
            shop->SendMsg(this, kMsgRefresh);
        }
        SendMsg(this, NpcDealParts::kMsgModeSet, 0);
        SendMsg(this, kMsgRefresh);
        break;
    }
    return true;
}
