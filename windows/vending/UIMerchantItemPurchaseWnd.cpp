#include "windows/vending/UIMerchantItemPurchaseWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/login/UIDialogParts.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/vending/MerchantShopParts.h"
#include "windows/vending/UIMerchantItemPurchaseMSGWnd.h"
#include "windows/vending/UIMerchantItemShopWnd.h"

#include <algorithm>

namespace UIMerchantPurchaseParts
{
constexpr int kPurchaseTradeWindow = 31;
constexpr int kPurchaseReplayMsg = 123;
constexpr int kPurchaseCloseNpcDeal = 40;
constexpr int kPurchaseSendSale = 273;
constexpr int64_t kPurchaseInt32Max = 2147483647;

void PurchaseNotice(const std::string& text)
{
    MerchantShopParts::Notice(text);
}

bool IsEquipmentType(int typeCode)
{
    switch (typeCode)
    {
    case 4: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15: return true;
    default: return false;
    }
}

const ITEM_RECORD* PurchaseEntry(int index)
{
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopPurchaseList)
        if (e.index == index)
            return &e;
    return nullptr;
}

} // namespace UIMerchantPurchaseParts

using namespace UIMerchantPurchaseParts;

UIMerchantItemPurchaseWnd::UIMerchantItemPurchaseWnd(int buyingStore) : m_isBuyingStore(buyingStore ? 1 : 0)
{
    m_buttonBarStyle = 1;
    g_sessionMgr.m_shopPurchaseList.clear();
}

void UIMerchantItemPurchaseWnd::OnCreate(int cx, int cy)
{
    m_totalLabel = new UIStaticText;
    m_totalLabel->Create(160, 15);
    m_totalLabel->Move(12, cy - 21);
    AddChild(m_totalLabel);
    m_totalLabel->SetTextFitWidth("Total : 0 Vodo");
    auto* title = new UIStaticText;
    title->Create(160, 15);
    title->Move(16, 2);
    title->m_shadow = 1;
    title->SetText(MsgStr(m_isBuyingStore ? 168 : 228), 0);
    AddChild(title);
    m_controls[0] = UIDialogParts::AddButton(this, kOkId, cx - 106, cy - 24, m_isBuyingStore ? "btn_sell" : "btn_buy",
                                             m_isBuyingStore ? "Sell" : "Buy");
    m_controls[1] = UIDialogParts::AddButton(this, kCancelId, cx - 61, cy - 24, "btn_cancel", "Cancel");
    m_visibleRows = (cy - kChromeHeight) / kCell;
    m_columns = 1;
    m_fixedHeight = cy - kCell * m_visibleRows;
    SendMsg(this, kMsgRefresh);
}

void UIMerchantItemPurchaseWnd::SaveInfo()
{
    SaveRectTo(m_windowInfo);
}

int64_t UIMerchantItemPurchaseWnd::ListedTotal() const
{
    int64_t total = 0;
    for (const ITEM_RECORD& e : m_itemList)
        total += static_cast<int64_t>(e.count) * e.price;
    return total;
}

void UIMerchantItemPurchaseWnd::Rebuild()
{
    RefillList(static_cast<int>(g_sessionMgr.m_shopPurchaseList.size()),
               [](int i) { return *std::next(g_sessionMgr.m_shopPurchaseList.begin(), i); });
    // The total the player pays (or gets): the prices of the deal, in 64 bits.
    if (m_totalLabel)
        m_totalLabel->SetTextFitWidth(("Total : " + FormatThousands(ListedTotal()) + " Vodo").c_str());
    m_visibleRows = std::max(static_cast<int>(m_itemList.size()), 4);
    Resize(m_width, m_visibleRows * kCell + m_fixedHeight);
    for (UIWindow* button : {m_controls[0], m_controls[1]})
        if (button)
            button->Move(button->m_x, m_height - 24);
    if (m_totalLabel)
        m_totalLabel->Move(12, m_height - 21);
    Invalidate();
}

void UIMerchantItemPurchaseWnd::RestoreSize(int width, int height)
{
    const int w = MerchantShopParts::SnapWidth(width, 320);
    const int h = MerchantShopParts::SnapHeight(height, 336);
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        m_visibleRows = (h - kChromeHeight) / kCell;
    }
    if (m_totalLabel)
        m_totalLabel->Move(12, m_height - 20);
    if (m_controls[0])
        m_controls[0]->Move(m_width - 106, m_height - 24);
    if (m_controls[1])
        m_controls[1]->Move(m_width - 61, m_height - 24);
    g_windowMgr.StoreWindowRect(this);
}

void UIMerchantItemPurchaseWnd::AddDragged()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    ITEM_RECORD source;
    int available = 0;
    if (m_isBuyingStore)
    {
        for (const ITEM_RECORD& e : g_sessionMgr.m_mirrorItems)
            if (e.index == drag->itemNumber)
                source = e;
        // What the store still wants of the item (matched by item id).
        for (const ITEM_RECORD& e : g_sessionMgr.m_merchantShopItems)
            if (e.GetItemId() == source.GetItemId() && source.index != 0)
            {
                available = e.count;
                source.price = source.basePrice = e.price;
            }
    }
    else
    {
        for (const ITEM_RECORD& e : g_sessionMgr.m_merchantShopItems)
            if (e.index == drag->itemNumber)
                source = e;
        available = source.count;
    }
    ITEM_RECORD rec = NpcDealParts::FromDrag(*drag, source);
    int n = rec.count;
    const ITEM_RECORD* listed = PurchaseEntry(rec.index);
    const int held = listed ? listed->count : 0;
    if (available < held + n)
    {
        n = available - held;
        PurchaseNotice(FormatMsgText(MsgStr(m_isBuyingStore ? 1739 : 1706), {std::to_string(available)}));
    }
    if (held + n > kSameItemCap)
    {
        n = kSameItemCap - held;
        PurchaseNotice(FormatMsgText(MsgStr(m_isBuyingStore ? 1705 : 1704), {std::to_string(kSameItemCap)}));
    }
    if (n > 0)
    {
        rec.count = n;
        const int64_t total = g_sessionMgr.GetShopPurchaseTotal();
        const int64_t adding = static_cast<int64_t>(n) * rec.price;
        const int64_t money = g_playerParams.money;
        if (!m_isBuyingStore)
        {
            if (total + adding > money)
            {
                PurchaseNotice(MsgStr(55));
            }
            else
            {
                g_sessionMgr.AddShopPurchaseItem(rec);
                SendMsg(this, kMsgRefresh);
            }
        }
        else if (money + adding + total > kPurchaseInt32Max)
        {
            PurchaseNotice(MsgStr(694));
        }
        else
        {
            g_sessionMgr.AddShopPurchaseItem(rec);
            // Only the amount taken leaves the sell mirror: the rest of the stack stays
            // there to be sold, and an amount dragged back adds up to what is held.
            g_sessionMgr.RemoveMirrorItem(rec, 0, false);
            if (UIWindow* mirror = g_windowMgr.GetWindow(WID_BUYING_STORE_MIRROR_SELL_LIST))
                mirror->SendMsg(this, kMsgRefresh);
            SendMsg(this, kMsgRefresh);
        }
    }
    CancelDrag();
}

void UIMerchantItemPurchaseWnd::OnOk()
{
    if (!m_isBuyingStore)
    {
        const int owner = m_ownerId, shop = m_shopId;
        if (auto* confirm =
                dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_PURCHASE_MSG)))
            confirm->SetupConfirmation(owner, shop);
        ModeMsg(kPurchaseCloseNpcDeal);
        g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM_SHOP);
        g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM_PURCHASE);
        return;
    }
    const auto* store = dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(WID_BUYING_STORE_ITEM_SHOP));
    if (store && ListedTotal() > store->Limit())
    {
        g_windowMgr.ErrorMsg(MsgStr(1740), 0, 0, 0, 0, nullptr, 280, 120);
        return;
    }
    ModeMsg(kPurchaseSendSale, m_ownerId, m_shopId);
    ModeMsg(kPurchaseCloseNpcDeal);
    for (int id : {WID_BUYING_STORE_ITEM_SHOP, WID_BUYING_STORE_ITEM_SELL, WID_BUYING_STORE_MIRROR_SELL_LIST})
        g_windowMgr.DeleteWindow(id);
}

void UIMerchantItemPurchaseWnd::OnCancel()
{
    if (m_isBuyingStore)
        for (int id : {WID_BUYING_STORE_ITEM_SHOP, WID_BUYING_STORE_ITEM_SELL, WID_BUYING_STORE_MIRROR_SELL_LIST})
            g_windowMgr.DeleteWindow(id);
    else
        for (int id : {WID_MERCHANT_ITEM_SHOP, WID_MERCHANT_ITEM_PURCHASE})
            g_windowMgr.DeleteWindow(id);
    ModeMsg(kPurchaseCloseNpcDeal);
    g_sessionMgr.ClearMerchantShopView();
}

int64_t UIMerchantItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == kOkId)
            OnOk();
        else if (a == kCancelId)
            OnCancel();
        return 0;
    case kMsgResize:
        if (a == kSizeRestore)
            RestoreSize(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh: Rebuild(); return 0;
    case kMsgOwner:
        m_ownerId = static_cast<int>(a);
        m_shopId = static_cast<int>(b);
        return 0;
    case kMsgLayout:
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        if (!m_windowInfo->IsValid())
            m_windowInfo->SetDefault();
        SendMsg(this, kMsgResize, kSizeRestore, m_windowInfo->width, m_windowInfo->height);
        Move(m_windowInfo->x, m_windowInfo->y);
        return 0;
    case kMsgCompleteMove: AddDragged(); return 0;
    case kPurchaseReplayMsg: RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    default: return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantItemPurchaseWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(kPurchaseTradeWindow))
    {
        CancelDrag();
        return;
    }
    if (!m_isBuyingStore && drag->sourceKind == SOURCE_OTHER_SHOP)
    {
        if (!IsEquipmentType(drag->typeCode))
        {
            AskCount(UIItemDropCntWnd::VENDING_PURCHASE);
            return;
        }
        if (PurchaseEntry(drag->itemNumber))
        {
            CancelDrag();
            PurchaseNotice(MsgStr(119));
            return;
        }
        SendMsg(this, kMsgCompleteMove);
        return;
    }
    if (m_isBuyingStore && drag->sourceKind == SOURCE_BUYING_SELL_MIRROR)
    {
        if (drag->count > 1)
            AskCount(UIItemDropCntWnd::BUYING_STORE_SELL);
        else
            SendMsg(this, kMsgCompleteMove);
        return;
    }
    CancelDrag();
}

void UIMerchantItemPurchaseWnd::SelectRow(int x, int y)
{
    const int row = HitTestItem(x, y);
    if (row != m_selected)
    {
        m_selected = row;
        Invalidate();
    }
}

void UIMerchantItemPurchaseWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
    SelectRow(x, y);
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD shown = GetItemAt(m_selected);
    if (shown.index == 0)
        return;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopPurchaseList)
        if (e.itemIdText == shown.itemIdText)
        {
            if (CGameMode* mode = GameMode())
                mode->StartItemDrag(m_isBuyingStore ? SOURCE_BUYING_SELL_LIST : SOURCE_VENDING_PURCHASE, e, e.count,
                                    -1);
            return;
        }
}

void UIMerchantItemPurchaseWnd::OnRBtnDown(int x, int y)
{
    SelectRow(x, y);
    const ITEM_RECORD shown = GetItemAt(m_selected);
    if (shown.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(shown);
        return;
    }
    UIWindow* shop = g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP);
    CGameMode* mode = GameMode();
    if (!shop || !mode)
        return;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopPurchaseList)
        if (e.itemIdText == shown.itemIdText)
        {
            mode->StartItemDrag(SOURCE_VENDING_PURCHASE, e, e.count, -1);
            shop->SendMsg(this, kMsgCompleteMove);
            return;
        }
}

void UIMerchantItemPurchaseWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string text = CSessionMgr::GetItemDisplayName(item) + " " + std::to_string(item.count) + " " +
                             MsgStr(588) + " " + FormatThousands(item.price) + " Vodo";
    ShowBalloonOverCell(text, x, y, CSessionMgr::GetItemNameColor(item));
}

void UIMerchantItemPurchaseWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    MerchantShopParts::DrawRows(*this, kChromeHeight - kGridY, m_buttonBarStyle ? 2 : 0);
    int index = 0, r = 0;
    for (const ITEM_RECORD& item : m_itemList)
    {
        const int position = index++;
        if (IsHiddenItem(item))
            continue;
        const int y = kGridY + kCell * r;
        if (position == m_selected)
            FillRect(72, y + 2, 191, 28, SkinColorChip(6, 2));
        DrawItemIconWithCount(44, y + 4, &item, item.identified, false);
        DrawItemName(76, y + 12, 90, &item, 12);
        DrawGradeMark(this, 44, y + 4, item);
        const std::string price =
            item.basePrice == item.price
                ? " " + FormatThousands(item.basePrice) + " Vodo"
                : " " + std::to_string(item.basePrice) + " -> " + FormatThousands(item.price) + " Vodo";
        TextOutRightAligned(m_width - 18, y + 12, price.c_str(), static_cast<int>(price.size()), 0, 12, 0, false);
        ++r;
    }
}

std::vector<uint8_t> UIMerchantItemPurchaseWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingTag : kVendingTag);
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingEndTag : kVendingEndTag);
    return out;
}

void UIMerchantItemPurchaseWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!MerchantShopParts::ReadState(data, size, kVendingTag, kBuyingTag, &blocks))
        return;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag == kVendingEndTag)
            SendMsg(this, kMsgOwner, 0, 0);
        if (block.tag == kVendingEndTag || block.tag == kBuyingEndTag)
        {
            SendMsg(this, kMsgRefresh);
            return;
        }
    }
}
