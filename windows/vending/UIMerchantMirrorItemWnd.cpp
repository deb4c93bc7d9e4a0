#include "windows/vending/UIMerchantMirrorItemWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/vending/MerchantShopParts.h"

#include <algorithm>

namespace UIMerchantMirrorParts
{
constexpr int kMirrorTradeWindow = 31;
constexpr int kMirrorReplayMsg = 123;
constexpr int kMirrorPlaybackMode = 6;

struct MirrorMode
{
    int titleMsg, dragKind;
};
// Modes 0, 1 and 2: the vending mirror, the buying-store mirror and its sell list.
constexpr MirrorMode kMirrorModes[3] = {
    {232, UIItemBaseWnd::SOURCE_VENDING_MIRROR},
    {1733, UIItemBaseWnd::SOURCE_BUYING_MIRROR},
    {1738, UIItemBaseWnd::SOURCE_BUYING_SELL_MIRROR},
};

const MirrorMode& MirrorModeOf(int mode)
{
    return kMirrorModes[std::clamp(mode, 0, 2)];
}

ITEM_RECORD MirrorEntry(int index)
{
    for (const ITEM_RECORD& e : g_sessionMgr.m_mirrorItems)
        if (e.index == index)
            return e;
    return ITEM_RECORD();
}

ITEM_RECORD ListEntry(const CSessionMgr::ItemList& list, int index)
{
    for (const ITEM_RECORD& e : list)
        if (e.index == index)
            return e;
    return ITEM_RECORD();
}

} // namespace UIMerchantMirrorParts

using namespace UIMerchantMirrorParts;

UIMerchantMirrorItemWnd::UIMerchantMirrorItemWnd(int mode) : m_mode(std::clamp(mode, 0, 2))
{
    m_buttonBarStyle = 1;
}

int UIMerchantMirrorItemWnd::DragKind() const
{
    return MirrorModeOf(m_mode).dragKind;
}

void UIMerchantMirrorItemWnd::OnCreate(int cx, int cy)
{
    auto* title = new UIStaticText;
    title->Create(150, 15);
    title->Move(16, 2);
    title->m_shadow = 1;
    title->SetText(MsgStr(MirrorModeOf(m_mode).titleMsg), 0);
    AddChild(title);
    AddGripAndScrollBar(cx, cy);
    PlaceGripAndScrollBar(cx, cy, cy - kChromeHeight);
    PlaceScrollBar(cx - 15, 14, cy - kChromeHeight);
    SetGridFromSize(cx, cy);
    const bool replayKeepsList = g_uiReplayHooks.playbackMode && g_uiReplayHooks.playbackMode() == kMirrorPlaybackMode;
    if (m_mode == 1)
        g_sessionMgr.BuildShopMirrorListAll();
    else if (m_mode == 2)
        g_sessionMgr.BuildShopMirrorList();
    else if (!replayKeepsList)
        g_sessionMgr.CopyCartToMirror();
    SendMsg(this, kMsgRefresh);
}

void UIMerchantMirrorItemWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIMerchantMirrorItemWnd::Rebuild()
{
    RefillList(static_cast<int>(g_sessionMgr.m_mirrorItems.size()), [](int i) {
        return *std::next(g_sessionMgr.m_mirrorItems.begin(), i);
    });
    Invalidate();
    UpdateScrollBar();
}

void UIMerchantMirrorItemWnd::ResizeBySnap(int width, int height)
{
    // The cart window's snapping: 248, 280 or 312 wide, 120 to 216 high in 32-pixel steps.
    const int w = MerchantShopParts::SnapWidth(std::max(width, 232), 320);
    const int h = MerchantShopParts::SnapHeight(height, 240);
    if (w != m_width || h != m_height)
    {
        UIWindow::Resize(w, h);
        SetGridFromSize(w, h);
        PlaceGripAndScrollBar(w, h, h - kChromeHeight);
        PlaceScrollBar(w - 15, 14, h - kChromeHeight);
        UpdateScrollBar();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIMerchantMirrorItemWnd::TakeBack()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    switch (drag->sourceKind)
    {
    case SOURCE_VENDING_SETUP:
    {
        const ITEM_RECORD listed = ListEntry(g_sessionMgr.m_shopMakeItems, drag->itemNumber);
        if (listed.index == 0 || listed.count == 0)
            break;
        const ITEM_RECORD item = NpcDealParts::FromDrag(*drag, listed);
        g_sessionMgr.AddMirrorItem(item, 0, true);
        g_sessionMgr.RemoveShopMakeItem(item, false);
        break;
    }
    case SOURCE_BUYING_SETUP:
    {
        const ITEM_RECORD item =
            NpcDealParts::FromDrag(*drag, ListEntry(g_sessionMgr.m_shopMakeItems, drag->itemNumber));
        // An entry of the same index already listed only gains the amount; the set-up
        // entry goes in every case, so no item stands in both lists.
        g_sessionMgr.AddMirrorItem(item, m_mode, true);
        g_sessionMgr.RemoveShopMakeItem(item, m_mode != 0);
        break;
    }
    case SOURCE_BUYING_SELL_LIST:
    {
        const ITEM_RECORD item =
            NpcDealParts::FromDrag(*drag, ListEntry(g_sessionMgr.m_shopPurchaseList, drag->itemNumber));
        g_sessionMgr.AddMirrorItem(item, m_mode, true);
        g_sessionMgr.RemoveShopPurchaseItem(item);
        if (UIWindow* sell = g_windowMgr.GetWindow(WID_BUYING_STORE_ITEM_SELL))
            sell->SendMsg(this, kMsgRefresh);
        break;
    }
    default: break;
    }
    CancelDrag();
}

int64_t UIMerchantMirrorItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl: return 0;
    case kMsgResize:
        if (a == kGripCorner)
            ResizeBySnap(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh: Rebuild(); return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, kGripCorner);
        return 0;
    case kMsgCompleteMove: TakeBack(); return 0;
    case kMirrorReplayMsg: RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    default: return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantMirrorItemWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(kMirrorTradeWindow))
    {
        CancelDrag();
        return;
    }
    switch (drag->sourceKind)
    {
    case SOURCE_VENDING_SETUP:
    case SOURCE_BUYING_SELL_LIST:
        if (drag->count != 1)
            AskCount(m_mode == 2 ? UIItemDropCntWnd::BUYING_STORE_MIRROR : UIItemDropCntWnd::VENDING_MIRROR);
        else
            SendMsg(this, kMsgCompleteMove);
        return;
    case SOURCE_BUYING_SETUP: SendMsg(this, kMsgCompleteMove); return;
    default: CancelDrag(); return;
    }
}

void UIMerchantMirrorItemWnd::OnLBtnDown(int x, int y)
{
    if (y < kGridY)
        UIFrameWnd::OnLBtnDown(x, y);
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD shown = GetItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    const ITEM_RECORD item = MirrorEntry(shown.index);
    if (CGameMode* mode = GameMode(); mode && item.index != 0)
        mode->StartItemDrag(DragKind(), item, item.count, -1);
}

void UIMerchantMirrorItemWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD shown = GetItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(shown);
        return;
    }
    const ITEM_RECORD item = MirrorEntry(shown.index);
    CGameMode* mode = GameMode();
    if (!mode || item.index == 0)
        return;
    if (UIWindow* vending = g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE))
    {
        mode->StartItemDrag(SOURCE_VENDING_MIRROR, item, item.count, -1);
        vending->SendMsg(this, kMsgCompleteMove);
    }
    else if (UIWindow* buying = g_windowMgr.GetWindow(WID_BUYING_STORE_MAKE))
    {
        mode->StartItemDrag(SOURCE_BUYING_MIRROR, item, item.count, -1);
        buying->SendMsg(this, kMsgCompleteMove);
    }
}

void UIMerchantMirrorItemWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text =
        item.identified && item.randomOptionCount > 0
            ? FormatMsgText(MsgStr(2756), {name, std::to_string(item.randomOptionCount), std::to_string(item.count)})
            : name + " " + std::to_string(item.count) + " " + MsgStr(588);
    ShowBalloonAt(text, kGridX + kCell * ((x - kGridX) / kCell), 1 + kCell * ((y - kGridY) / kCell),
                  CSessionMgr::GetItemNameColor(item));
}

std::vector<uint8_t> UIMerchantMirrorItemWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, kReplayTag);
    ItemReplayBlocks::Append(out, kReplayEndTag);
    return out;
}

void UIMerchantMirrorItemWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, kReplayTag, &blocks))
        return;
    for (const ItemReplayBlocks::Block& block : blocks)
        if (block.tag == kReplayEndTag)
        {
            SendMsg(this, kMsgRefresh);
            return;
        }
}
