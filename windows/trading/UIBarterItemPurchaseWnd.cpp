#include "windows/trading/UIBarterItemPurchaseWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/login/UIDialogParts.h"
#include "windows/trading/BarterWindowParts.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/trading/UIPurchaseButton.h"

#include <cstdlib>
#include <map>
#include <string>

namespace UIBarterPurchaseParts
{
constexpr int kBpCartTitleMsg = 3689;
constexpr int kBpCartNameWidth = 100;
constexpr int kBpCartFontHeight = 12;
constexpr int kBpCartHoverWidth = 191;
constexpr int kBpEquippedMsg = 3665;
constexpr int kBpSinglePieceMsg = 119;
constexpr int kBpOnePerPurchaseMsg = 3569;
constexpr int kBpCartCapMsg = 1704;
constexpr int kBpWeightMsg = 56;
constexpr int kBpNoRoomMsg = 3568;
constexpr int kBpNoMaterialsMsg = 3556;
constexpr int kBpHeldCapMsg = 3567;
constexpr int kBpInventoryKinds = 100;
constexpr int kBpButtonRow = 24, kBpBuyInset = 106, kBpCancelInset = 61;
} // namespace UIBarterPurchaseParts

using namespace UIBarterPurchaseParts;

UIBarterItemPurchaseWnd::UIBarterItemPurchaseWnd()
{
    m_buttonBarStyle = 1;
}

void UIBarterItemPurchaseWnd::OnCreate(int cx, int cy)
{
    NpcDealParts::AddTitle(*this, 160, MsgStr(kBpCartTitleMsg));
    AddGripAndScrollBar(cx, cy);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    PlaceScrollBar(cx - 15, 14, cy - kChrome);
    m_buy = new UIPurchaseButton;
    UIDialogParts::PlaceButton(this, m_buy, BarterWindowParts::kBuyId, cx - kBpBuyInset, cy - kBpButtonRow,
                               {UIPath("btn_buy.bmp"), UIPath("btn_buy_a.bmp"), UIPath("btn_buy_b.bmp")},
                               UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);
    m_buy->m_caption = "Buy";
    m_cancel = UIDialogParts::AddButton(this, BarterWindowParts::kCancelId, cx - kBpCancelInset, cy - kBpButtonRow,
                                        "btn_cancel", "Cancel");
    m_columns = 1;
    m_visibleRows = (cy - kChrome) / kCell;
    SendMsg(nullptr, kMsgRefresh);
}

void UIBarterItemPurchaseWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIBarterItemPurchaseWnd::Rebuild()
{
    m_entries = g_barterMarketItemMgr.GetCartList();
    BarterWindowParts::FillList(*this, m_entries);
}

int UIBarterItemPurchaseWnd::GetEntryIndexAt(int x, int y) const
{
    return BarterWindowParts::EntryIndexAt(*this, static_cast<int>(m_entries.size()), x, y);
}

bool UIBarterItemPurchaseWnd::GetEntryAt(int x, int y, BarterMarketItem* out) const
{
    const int index = GetEntryIndexAt(x, y);
    if (index < 0)
        return false;
    *out = m_entries[static_cast<size_t>(index)];
    return true;
}

bool UIBarterItemPurchaseWnd::GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const
{
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return false;
    *out = BarterWindowParts::EntryOrPrice(entry, x);
    return true;
}

int UIBarterItemPurchaseWnd::GetInventoryAmountOfItem(int itemId)
{
    const int count = g_sessionMgr.GetInventoryCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItemAt(i);
        if (item.GetItemId() == itemId)
            return item.count;
    }
    return 0;
}

void UIBarterItemPurchaseWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height <= kGridY)
        return;
    BarterWindowParts::DrawEdges(*this, kChrome);
    const uint32_t background = SkinColorChip(2, 2);
    const int listHeight = m_height - kChrome;
    FillRect(20, kGridY, (m_width - 60) % kCell, listHeight, background);
    FillRect(20, listHeight / kCell * kCell + kGridY, m_width - 24, listHeight % kCell, background);
    DrawButtonBar(2, 0, 1);
    FillRect(kGridX, kGridY, m_width - 50, m_visibleRows * kCell, background);
    for (int r = 0; r < m_visibleRows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    const uint32_t hover = SkinColorChip(6, 2);
    for (int row = 0; row < m_visibleRows; ++row)
    {
        const int index = m_firstRow + row;
        if (index >= static_cast<int>(m_entries.size()))
            break;
        const BarterMarketItem& entry = m_entries[static_cast<size_t>(index)];
        const ITEM_RECORD record = entry.ToItemRecord();
        const int y = kCell * row;
        if (index == m_hover)
            FillRect(72, y + 19, kBpCartHoverWidth, 28, hover);
        DrawItemIconWithCount(44, y + 21, &record, true, false);
        DrawItemName(76, y + 29, kBpCartNameWidth, &record, kBpCartFontHeight);
        const ITEM_RECORD price = BarterWindowParts::PriceRecord(entry.payItemId, 0, 0);
        DrawItemIcon(m_width - 70, y + 21, &price, true);
        const int64_t total = static_cast<int64_t>(entry.payAmount) * entry.count;
        if (total > 0)
        {
            const std::string count = std::to_string(total);
            TextOutRightAligned(m_width - 25, y + 29, count.c_str(), static_cast<int>(count.size()), 0,
                                kBpCartFontHeight, 0, false);
        }
    }
}

void UIBarterItemPurchaseWnd::OnLBtnDown(int x, int y)
{
    if (y < kGridY)
        UIFrameWnd::OnLBtnDown(x, y);
    const int hit = HitTestItem(x, y);
    if (hit != m_hover)
    {
        m_hover = hit;
        Invalidate();
    }
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    if (CGameMode* mode = GameMode())
        mode->StartBarterItemDrag(SOURCE_SHOP_PURCHASE, entry, entry.count, -1);
}

void UIBarterItemPurchaseWnd::OnMouseHover(int x, int y)
{
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    ShowBalloonOverCell(
        BarterWindowParts::PiecesLine(entry.payItemId, static_cast<int64_t>(entry.payAmount) * entry.count), x, y,
        CSessionMgr::GetItemNameColor(entry.ToItemRecord()));
}

void UIBarterItemPurchaseWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD record;
    if (GetEntryOrPriceAt(x, y, &record))
        Describe(record);
}

void UIBarterItemPurchaseWnd::OnDrop(int x, int y, UIDragInfo* info)
{
    SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE))
    {
        UIItemBaseWnd::OnDrop(x, y, info);
        return;
    }
    if (drag->sourceKind != SOURCE_BARTER)
    {
        CancelDrag();
    }
    else if (BarterWindowParts::OnePieceAtATime(drag->typeCode))
    {
        drag->count = 1;
        SendMsg(this, kMsgCompleteMove);
    }
    else
    {
        AskCount(UIItemDropCntWnd::BARTER_ADD);
    }
}

void UIBarterItemPurchaseWnd::AddDragged()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    auto [listed, entry] = g_barterMarketItemMgr.GetShopItem(drag->listEntryValue);
    if (!listed)
    {
        BarterWindowParts::ChatLine(BarterWindowParts::kFailedMsg);
        CancelDrag();
        return;
    }
    entry.count = drag->count;
    if (entry.payItemId != 0 && g_sessionMgr.IsItemIdEquipped(entry.payItemId))
    {
        BarterWindowParts::Notice(MsgStr(kBpEquippedMsg));
        CancelDrag();
        return;
    }
    if (g_barterMarketItemMgr.IsInCart(entry.itemIdText))
    {
        if (CSessionMgr::IsUnstackableItemType(entry.typeCode))
        {
            CancelDrag();
            BarterWindowParts::Notice(MsgStr(kBpSinglePieceMsg));
            return;
        }
        if (CSessionMgr::IsItemType18(entry.typeCode))
        {
            CancelDrag();
            BarterWindowParts::Notice(MsgStr(kBpOnePerPurchaseMsg));
            return;
        }
    }
    if (static_cast<int64_t>(g_barterMarketItemMgr.GetCartCountByItemId(entry.itemIdText)) + entry.count >
        BarterWindowParts::kMostOfOneItem)
    {
        // Only the count window lets this many through, and it ends the drag itself.
        BarterWindowParts::Notice(BarterWindowParts::WithNumber(kBpCartCapMsg, BarterWindowParts::kMostOfOneItem));
        return;
    }
    const int weight = g_barterMarketItemMgr.GetShopWeight(drag->listEntryValue);
    if (weight < 0)
    {
        BarterWindowParts::ChatLine(BarterWindowParts::kFailedMsg);
        CancelDrag();
        return;
    }
    if (weight > 0)
    {
        const float free = static_cast<float>(g_sessionMgr.m_maxWeight - g_sessionMgr.m_weight) -
                           g_barterMarketItemMgr.GetCartWeight();
        if (static_cast<int>(free) / weight < entry.count)
        {
            BarterWindowParts::ChatLine(MsgStr(kBpWeightMsg));
            CancelDrag();
            return;
        }
    }
    g_barterMarketItemMgr.AddToCart(entry);
    SendMsg(this, kMsgRefresh);
    if (UIWindow* market = g_windowMgr.GetWindow(WID_BARTERMARKET))
        market->SendMsg(this, kMsgRefresh);
    CancelDrag();
}

bool UIBarterItemPurchaseWnd::Refuse(const std::string& text)
{
    BarterWindowParts::Notice(text);
    SendMsg(this, kMsgControl, BarterWindowParts::kCancelId);
    return false;
}

bool UIBarterItemPurchaseWnd::ValidatePurchase()
{
    int kinds = g_sessionMgr.GetInventoryCount() + g_sessionMgr.CountEquippedItems() +
                g_sessionMgr.CountCostumeEquippedItems();
    std::map<std::string, int64_t> wanted;
    for (const BarterMarketItem& entry : g_barterMarketItemMgr.GetCartList())
    {
        wanted[entry.itemIdText] += entry.count;
        if (BarterWindowParts::OnePieceAtATime(entry.typeCode) ||
            GetInventoryAmountOfItem(std::atoi(entry.itemIdText.c_str())) == 0)
            ++kinds;
    }
    if (kinds > kBpInventoryKinds + g_itemSession.inventoryExpansion)
        return Refuse(MsgStr(kBpNoRoomMsg));
    for (const auto& [itemId, total] : g_barterMarketItemMgr.GetCostMap())
        if (GetInventoryAmountOfItem(itemId) < total)
            return Refuse(MsgStr(kBpNoMaterialsMsg));
    for (const auto& [idText, total] : wanted)
        if (GetInventoryAmountOfItem(std::atoi(idText.c_str())) + total > BarterWindowParts::kMostOfOneItem)
            return Refuse(BarterWindowParts::WithNumber(kBpHeldCapMsg, BarterWindowParts::kMostOfOneItem));
    return true;
}

void UIBarterItemPurchaseWnd::PlaceButtons()
{
    if (m_buy)
        m_buy->Move(m_width - kBpBuyInset, m_height - kBpButtonRow);
    if (m_cancel)
        m_cancel->Move(m_width - kBpCancelInset, m_height - kBpButtonRow);
}

void UIBarterItemPurchaseWnd::ResizeCart(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, kChrome);
    PlaceButtons();
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIBarterItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (!GameMode())
            return 0;
        if (a == BarterWindowParts::kBuyId)
        {
            if (!ValidatePurchase())
                return 0;
            ModeMsg(BarterWindowParts::kModeBuyBarter);
            ModeMsg(BarterWindowParts::kModeCloseShopWindows);
            g_barterMarketItemMgr.Clear();
        }
        else if (a == BarterWindowParts::kCancelId)
        {
            ModeMsg(BarterWindowParts::kModeCloseShopWindows);
            g_barterMarketItemMgr.Clear();
        }
        return 0;
    case kMsgResize:
        if (a == UIResizer::BOTTOM)
            ResizeCart(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, UIResizer::BOTTOM);
        return 0;
    case kMsgCompleteMove:
        AddDragged();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
