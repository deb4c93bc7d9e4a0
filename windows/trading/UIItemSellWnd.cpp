#include "windows/trading/UIItemSellWnd.h"

#include "controls/gauges/UIResizer.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"

#include <string>

namespace UIItemSellParts
{
constexpr int kSellTitleMsg = 168;
constexpr int kConvertTitleMsg = 1569;
constexpr int kConvertAskMsg = 1584;
// The sale's failure line, shown when the sell list no longer matches the inventory.
constexpr int kSellStaleMsg = 57;
constexpr int kSellPlainNameLimit = 100;
constexpr int kSellYes = 182;

int32_t SellReadInt32(const uint8_t* data)
{
    return static_cast<int32_t>(static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
                                (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24));
}

} // namespace UIItemSellParts

using namespace UIItemSellParts;

UIItemSellWnd::UIItemSellWnd()
{
    m_buttonBarStyle = 1;
}

int UIItemSellWnd::ShopListWindow() const
{
    return m_conversion ? WID_ITEM_SHOP2 : WID_ITEM_SHOP;
}

void UIItemSellWnd::OnCreate(int cx, int cy)
{
    m_label = new UIStaticText;
    m_label->Create(160, 15);
    m_label->Move(12, cy - 21);
    AddChild(m_label);
    m_label->SetTextFitWidth(m_conversion ? "" : NpcDealParts::TotalText(0, "Vodo").c_str());
    NpcDealParts::AddTitle(*this, 90, MsgStr(m_conversion ? kConvertTitleMsg : kSellTitleMsg));
    AddGripAndScrollBar(cx, cy);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    PlaceScrollBar(cx - 15, 14, cy - kChromeHeight);
    NpcDealParts::AddButtons(*this, m_conversion ? "btn_exchange" : "btn_sell", cx, cy);
    m_columns = 1;
    m_visibleRows = (cy - kChromeHeight) / kCell;
    SendMsg(nullptr, kMsgRefresh);
}

void UIItemSellWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIItemSellWnd::Rebuild()
{
    RefillList(g_sessionMgr.GetSellListCount(), [](int i) { return g_sessionMgr.GetSellListItemAt(i); });
    if (m_label && !m_conversion)
        m_label->SetTextFitWidth(NpcDealParts::TotalText(NpcDealParts::ListTotal(*this), "Vodo").c_str());
    Invalidate();
    UpdateScrollBar();
}

void UIItemSellWnd::AddDragged()
{
    if (const SDragState* drag = Drag())
    {
        const ITEM_RECORD item = NpcDealParts::FromDrag(*drag, g_sessionMgr.GetNpcShopItem(drag->itemNumber));
        // The shop list gives up only what the sell list took: a refused add (the
        // inventory changed during the deal) leaves both lists as they were.
        if (g_sessionMgr.IsInNpcShop(item.index) && g_sessionMgr.AddSellListItem(item))
        {
            g_sessionMgr.RemoveNpcShopItem(item);
            if (UIWindow* shop = g_windowMgr.GetWindow(ShopListWindow()))
                shop->SendMsg(this, kMsgRefresh);
            SendMsg(this, kMsgRefresh);
        }
    }
    CancelDrag();
}

void UIItemSellWnd::CloseDeal()
{
    g_windowMgr.DeleteWindow(ShopListWindow());
    g_windowMgr.DeleteWindow(m_conversion ? WID_ITEM_SELL2 : WID_ITEM_SELL);
    if (!m_conversion)
        ModeMsg(NpcDealParts::kModeCloseDeal);
    g_sessionMgr.ClearNpcShopLists();
}

void UIItemSellWnd::Sell()
{
    if (g_sessionMgr.HasAllSellItems())
        ModeMsg(NpcDealParts::kModeSell);
    else
        NpcDealParts::Notice(MsgStr(kSellStaleMsg));
    CloseDeal();
}

void UIItemSellWnd::Exchange()
{
    if (g_sessionMgr.GetSellListCount() < 1)
        return;
    const int answer = g_windowMgr.ErrorMsg(MsgStr(kConvertAskMsg), 2);
    ModeMsg(answer == kSellYes ? NpcDealParts::kModeConvert : NpcDealParts::kModeCancelConvert, m_dealType);
    CloseDeal();
}

void UIItemSellWnd::ResizeDeal(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, kChromeHeight);
    if (m_label && !m_conversion)
        m_label->Move(12, m_height - 20);
    NpcDealParts::PlaceButtons(*this, m_width, m_height);
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIItemSellWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (!m_conversion)
            RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == NpcDealParts::kConfirmId)
        {
            if (m_conversion)
                Exchange();
            else
                Sell();
        }
        else if (a == NpcDealParts::kCancelId)
        {
            if (m_conversion)
                ModeMsg(NpcDealParts::kModeCancelConvert, m_dealType);
            CloseDeal();
        }
        return 0;
    case kMsgResize:
        if (a == kGripBottom)
            ResizeDeal(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        if (m_conversion && a != 0)
            m_dealType = static_cast<int>(a);
        Rebuild();
        return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, kGripBottom);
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

void UIItemSellWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE) || drag->sourceKind != SOURCE_SHOP_LIST)
    {
        CancelDrag();
        return;
    }
    if (drag->count == 1 || g_windowMgr.m_switches.isDragAll)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(m_conversion ? UIItemDropCntWnd::NPC_SELL2 : UIItemDropCntWnd::NPC_SELL);
}

void UIItemSellWnd::OnLBtnDown(int x, int y)
{
    NpcDealParts::SelectAt(*this, m_selected, x, y, true);
    if (UIReplayPlaying())
        return;
    ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
    {
        item = GetItemAt(m_selected);
        if (item.index != 0)
            Describe(item, true);
    }
    if (item.index == 0)
        return;
    const ITEM_RECORD entry = g_sessionMgr.GetSellListItem(item.index);
    if (CGameMode* mode = GameMode(); mode && entry.index != 0)
        mode->StartItemDrag(SOURCE_SHOP_SELL, entry, entry.count, -1);
}

void UIItemSellWnd::OnLBtnDblClk(int x, int y)
{
    UIWindow* shop = g_windowMgr.GetWindow(ShopListWindow());
    if (g_windowMgr.m_switches.isDragAll && shop)
        NpcDealParts::DropOnPartner(*this, x, y, shop, SOURCE_SHOP_SELL);
}

std::string UIItemSellWnd::BalloonText(const ITEM_RECORD& item) const
{
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const bool equal = item.basePrice == item.price;
    const std::string amount = std::to_string(item.count);
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    const std::string list = std::to_string(item.basePrice);
    if (!m_conversion && item.identified && item.randomOptionCount > 0)
    {
        const std::string opt = std::to_string(item.randomOptionCount);
        return equal ? FormatMsgText(MsgStr(2759), {name, opt, amount, MsgStr(588), deal, "Vodo"})
                     : FormatMsgText(MsgStr(2758), {name, opt, amount, MsgStr(588), list, deal, "Vodo"});
    }
    std::string text = name + " " + amount + " " + MsgStr(588) + " ";
    if (!equal)
        text += list + " -> ";
    return text + deal + " Vodo";
}

void UIItemSellWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    ShowBalloonOverCell(BalloonText(item), x, y, CSessionMgr::GetItemNameColor(item));
}

void UIItemSellWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index != 0)
        Describe(item);
}

void UIItemSellWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    const int rows = (m_height - kChromeHeight) / kCell;
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    FillRect(72, kGridY, kCell * ((m_width - kGridX) / kCell) - kCell, kCell * rows, SkinColorChip(2, 2));
    NpcDealParts::DrawRows(*this, m_selected, kSellPlainNameLimit, m_conversion ? nullptr : "Vodo");
}

std::vector<uint8_t> UIItemSellWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    if (!m_conversion)
    {
        ItemReplayBlocks::Append(out, NpcDealParts::kSellTag);
        ItemReplayBlocks::Append(out, NpcDealParts::kSellEndTag);
        return out;
    }
    const auto type = static_cast<uint32_t>(m_dealType);
    ItemReplayBlocks::Append(out, NpcDealParts::kSell2Tag);
    ItemReplayBlocks::Append(out, NpcDealParts::kSell2DealTypeTag,
                             {static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8),
                              static_cast<uint8_t>(type >> 16), static_cast<uint8_t>(type >> 24)});
    ItemReplayBlocks::Append(out, NpcDealParts::kSell2EndTag);
    return out;
}

bool UIItemSellWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, m_conversion ? NpcDealParts::kSell2Tag : NpcDealParts::kSellTag, &blocks))
        return false;
    const auto openShop = [this]() {
        UIWindow* shop = g_windowMgr.MakeWindow(ShopListWindow());
        if (shop)
        {
            shop->SendMsg(this, NpcDealParts::kMsgModeSet, 1);
            shop->SendMsg(this, kMsgRefresh);
        }
        return shop;
    };
    if (!m_conversion)
    {
        for (const ItemReplayBlocks::Block& block : blocks)
            if (block.tag == NpcDealParts::kSellEndTag)
            {
                openShop();
                SendMsg(this, kMsgRefresh);
                break;
            }
        return true;
    }
    UIWindow* shop = openShop();
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag == NpcDealParts::kSell2EndTag)
            break;
        // A deal-type block shorter than its value is bad input: the walk stops there.
        if (block.tag == NpcDealParts::kSell2DealTypeTag)
        {
            if (block.length < 4)
                return false;
            m_dealType = SellReadInt32(data + block.offset);
            if (shop)
                shop->SendMsg(this, kMsgRefresh, m_dealType);
        }
    }
    return true;
}
