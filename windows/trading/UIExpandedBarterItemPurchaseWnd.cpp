#include "windows/trading/UIExpandedBarterItemPurchaseWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/login/UIDialogParts.h"
#include "windows/trading/BarterWindowParts.h"
#include "windows/trading/UIBarterItemPurchaseWnd.h"
#include "windows/trading/UIExpandedBarterPurchaseButton.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace UIExpandedBarterPurchaseParts
{
constexpr int kXpEquippedMsg = 3665;
constexpr int kXpSinglePieceMsg = 119;
constexpr int kXpOnePerPurchaseMsg = 3569;
constexpr int kXpEntryCapMsg = 3692;
constexpr int kXpWeightMsg = 56;
constexpr int kXpNoMoneyMsg = 55;
constexpr int kXpNoRoomMsg = 3568;
constexpr int kXpNoMaterialsMsg = 3556;
constexpr int kXpHeldCapMsg = 3691;
constexpr int kXpInventoryKinds = 100;
} // namespace UIExpandedBarterPurchaseParts

using namespace UIExpandedBarterPurchaseParts;

const std::vector<ExpandedBarterMarketItem>& UIExpandedBarterItemPurchaseWnd::SourceList() const
{
    return g_expandedBarterMarketItemMgr.GetCartList();
}

int UIExpandedBarterItemPurchaseWnd::GripMode() const
{
    return UIResizer::BOTTOM;
}

void UIExpandedBarterItemPurchaseWnd::OnCreate(int cx, int cy)
{
    m_buy = new UIExpandedBarterPurchaseButton;
    UIDialogParts::PlaceButton(this, m_buy, BarterWindowParts::kBuyId, cx - kBuyInset, cy - kButtonRow,
                               {UIPath("btn_buy.bmp"), UIPath("btn_buy_a.bmp"), UIPath("btn_buy_b.bmp")},
                               UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);
    m_buy->m_caption = "Buy";
    m_cancel = UIDialogParts::AddButton(this, BarterWindowParts::kCancelId, cx - kCancelInset, cy - kButtonRow,
                                        "btn_cancel", "Cancel");
    UIExpandedBarterBaseWnd::OnCreate(cx, cy);
}

void UIExpandedBarterItemPurchaseWnd::Resized()
{
    if (m_buy)
        m_buy->Move(m_width - kBuyInset, m_height - kButtonRow);
    if (m_cancel)
        m_cancel->Move(m_width - kCancelInset, m_height - kButtonRow);
}

void UIExpandedBarterItemPurchaseWnd::OnLBtnDown(int x, int y)
{
    PressAt(x, y);
    ExpandedBarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    if (CGameMode* mode = GameMode())
        mode->StartExpandedBarterItemDrag(SOURCE_BARTER_PURCHASE, entry, entry.count, -1);
}

void UIExpandedBarterItemPurchaseWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*info*/)
{
    SDragState* drag = Drag();
    if (!drag || drag->sourceKind != SOURCE_BARTER)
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
        AskCount(UIItemDropCntWnd::EXPANDED_BARTER_ADD);
    }
}

bool UIExpandedBarterItemPurchaseWnd::IsRefinedItemEquipped(int itemId, int minRefine)
{
    const ITEM_RECORD ammo = g_sessionMgr.GetInventoryItem(g_sessionMgr.m_ammoIndex);
    if (ammo.index != 0 && ammo.GetItemId() == itemId && ammo.refineLevel >= minRefine)
        return true;
    for (unsigned slot = 0; slot < CSessionMgr::kEquipSlots; ++slot)
        for (const ITEM_RECORD& worn : {g_sessionMgr.GetEquipItem(slot), g_sessionMgr.GetCostumeEquipItem(slot)})
            if (worn.GetItemId() == itemId && worn.refineLevel >= minRefine)
                return true;
    return false;
}

bool UIExpandedBarterItemPurchaseWnd::EquippedMaterialsSpare(const ExpandedBarterMarketItem& entry)
{
    for (const auto& m : entry.required)
    {
        if (!IsRefinedItemEquipped(m.itemId, m.refineLevel))
            continue;
        bool spare = false;
        const int count = g_sessionMgr.GetInventoryCount();
        for (int i = 0; i < count; ++i)
        {
            const ITEM_RECORD item = g_sessionMgr.GetInventoryItemAt(i);
            if (item.GetItemId() == m.itemId && item.refineLevel >= m.refineLevel)
            {
                spare = item.count >= 1;
                break;
            }
        }
        if (!spare)
            return false;
    }
    return true;
}

void UIExpandedBarterItemPurchaseWnd::AddDragged()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    CExpandedBarterMarketItemMgr& mgr = g_expandedBarterMarketItemMgr;
    auto [listed, entry] = mgr.GetShopItem(drag->listEntryValue);
    if (!listed)
    {
        BarterWindowParts::ChatLine(BarterWindowParts::kFailedMsg);
        CancelDrag();
        return;
    }
    entry.count = drag->count;
    if (!EquippedMaterialsSpare(entry))
    {
        CancelDrag();
        BarterWindowParts::Notice(MsgStr(kXpEquippedMsg));
        return;
    }
    if (mgr.IsInCart(entry.itemIdText))
    {
        if (CSessionMgr::IsUnstackableItemType(entry.typeCode))
        {
            CancelDrag();
            BarterWindowParts::Notice(MsgStr(kXpSinglePieceMsg));
            return;
        }
        if (CSessionMgr::IsItemType18(entry.typeCode))
        {
            CancelDrag();
            BarterWindowParts::Notice(MsgStr(kXpOnePerPurchaseMsg));
            return;
        }
    }
    if (static_cast<int64_t>(mgr.GetCartCount(entry.index)) + entry.count > BarterWindowParts::kMostOfOneItem)
    {
        // Only the count window lets this many through, and it ends the drag itself.
        BarterWindowParts::Notice(BarterWindowParts::WithNumber(kXpEntryCapMsg, BarterWindowParts::kMostOfOneItem));
        return;
    }
    const int weight = static_cast<int>(mgr.GetShopWeight(entry.index));
    if (weight < 0)
    {
        BarterWindowParts::ChatLine(BarterWindowParts::kFailedMsg);
        CancelDrag();
        return;
    }
    if (weight > 0)
    {
        const float free =
            static_cast<float>(g_sessionMgr.m_maxWeight - g_sessionMgr.m_weight) - mgr.GetCartWeight();
        if (static_cast<int>(free) / weight < entry.count)
        {
            BarterWindowParts::ChatLine(MsgStr(kXpWeightMsg));
            CancelDrag();
            return;
        }
    }
    if (mgr.GetTotalPrice() + static_cast<int64_t>(entry.count) * entry.price > g_playerParams.money)
    {
        BarterWindowParts::ChatLine(MsgStr(kXpNoMoneyMsg));
        CancelDrag();
        return;
    }
    mgr.AddToCart(entry);
    SendMsg(this, kMsgRefresh);
    if (UIWindow* market = g_windowMgr.GetWindow(WID_EXPANDED_BARTERMARKET))
        market->SendMsg(this, kMsgRefresh);
    CancelDrag();
}

bool UIExpandedBarterItemPurchaseWnd::Refuse(const std::string& text)
{
    BarterWindowParts::Notice(text);
    SendMsg(this, kMsgControl, BarterWindowParts::kCancelId);
    return false;
}

bool UIExpandedBarterItemPurchaseWnd::ValidatePurchase()
{
    CExpandedBarterMarketItemMgr& mgr = g_expandedBarterMarketItemMgr;
    int kinds = g_sessionMgr.GetInventoryCount() + g_sessionMgr.CountEquippedItems() +
                g_sessionMgr.CountCostumeEquippedItems();
    std::map<std::string, int64_t> wanted;
    for (const ExpandedBarterMarketItem& entry : mgr.GetCartList())
    {
        wanted[entry.itemIdText] += entry.count;
        if (BarterWindowParts::OnePieceAtATime(entry.typeCode) ||
            UIBarterItemPurchaseWnd::GetInventoryAmountOfItem(std::atoi(entry.itemIdText.c_str())) == 0)
            ++kinds;
    }
    if (kinds > kXpInventoryKinds + g_itemSession.inventoryExpansion)
        return Refuse(MsgStr(kXpNoRoomMsg));
    std::vector<ITEM_RECORD> inventory;
    const int count = g_sessionMgr.GetInventoryCount();
    for (int i = 0; i < count; ++i)
        inventory.push_back(g_sessionMgr.GetInventoryItemAt(i));
    if (!mgr.CheckMaterials(inventory))
        return Refuse(MsgStr(kXpNoMaterialsMsg));
    for (const auto& [idText, total] : wanted)
        if (UIBarterItemPurchaseWnd::GetInventoryAmountOfItem(std::atoi(idText.c_str())) + total >
            BarterWindowParts::kMostOfOneItem)
            return Refuse(BarterWindowParts::WithNumber(kXpHeldCapMsg, BarterWindowParts::kMostOfOneItem));
    return true;
}

int64_t UIExpandedBarterItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                                 intptr_t d)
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
            ModeMsg(BarterWindowParts::kModeBuyExpandedBarter);
            ModeMsg(BarterWindowParts::kModeCloseShopWindows);
            g_expandedBarterMarketItemMgr.Clear();
        }
        else if (a == BarterWindowParts::kCancelId)
        {
            ModeMsg(BarterWindowParts::kModeCloseShopWindows);
            g_expandedBarterMarketItemMgr.Clear();
        }
        return 0;
    case kMsgCompleteMove:
        AddDragged();
        return 0;
    default:
        return UIExpandedBarterBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
