#include "windows/items/UIMerchantItemWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace UIMerchantItemParts
{
constexpr int kCartMsgToCart = 76;
constexpr int kCartMsgFromCart = 77;
constexpr int kCartMsgStorageToCart = 78;
constexpr int kCartMsgCartToStorage = 79;
constexpr int kCartPurposeIntoCart = 8;
constexpr uint32_t kCartCountColour = 0x232323;
constexpr uint32_t kCartRed = 0x0000FF;

// "%d" in the colour of its comparison with the maximum, then "/%d" right after it.
void CartDrawCountPair(UIWindow* w, int x, int y, int value, int most)
{
    char shown[16], limit[16];
    std::snprintf(shown, sizeof shown, "%d", value);
    std::snprintf(limit, sizeof limit, "/%d", most);
    const int n = static_cast<int>(std::strlen(shown));
    w->TextOutA(x, y, shown, n, 0, 11, value < most ? kCartCountColour : kCartRed, false, false);
    w->TextOutA(x + 1 + w->GetTextWidth(shown, n, 0, 11, false, false), y, limit, static_cast<int>(std::strlen(limit)),
                0, 11, 0, false, false);
}

} // namespace UIMerchantItemParts

using namespace UIMerchantItemParts;

UIMerchantItemWnd::UIMerchantItemWnd()
{
    m_buttonBarStyle = 1;
}

void UIMerchantItemWnd::OnCreate(int cx, int cy)
{
    auto* title = new UIStaticText;
    title->Create(90, 15);
    title->Move(16, 2);
    title->m_shadow = 1;
    title->SetText(MsgStr(kTitleMsg), 0);
    AddChild(title);
    AddGripAndScrollBar(cx, cy);
    if (m_scrollBar)
        m_scrollBar->Move(cx - 15, 14);
    m_closeButton = AddCloseButton("Alt+W", cx);
    SetGridFromSize(cx, cy);
    SendMsg(nullptr, kMsgRefresh);
}

void UIMerchantItemWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIMerchantItemWnd::Rebuild()
{
    m_itemList.clear();
    const int count = g_sessionMgr.GetCartCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetCartItemAt(i);
        if (item.index != 0)
            m_itemList.push_back(item);
    }
    Invalidate();
    UpdateScrollBar();
}

void UIMerchantItemWnd::ResizeByCartGrip(int width, int height)
{
    width = std::clamp(width, 232, 320);
    const int w = 280 + 32 * ((width - 280) / 32);
    height = std::min(height, 240);
    const int h = height >= 120 ? 120 + 32 * ((height - 120) / 32) : 120;
    if (w != m_width || h != m_height)
    {
        UIWindow::Resize(w, h);
        SetGridFromSize(w, h);
        PlaceGripAndScrollBar(w, h, h - kChromeHeight);
        PlaceScrollBar(w - 15, 14, h - kChromeHeight);
        UpdateScrollBar();
    }
    if (m_closeButton)
        m_closeButton->Move(m_width - 14, 3);
    g_windowMgr.StoreWindowRect(this);
}

void UIMerchantItemWnd::CompleteMove()
{
    if (const SDragState* drag = Drag())
    {
        if (drag->sourceKind == SOURCE_INVENTORY)
            ModeMsg(kCartMsgToCart, drag->itemNumber, drag->count);
        else if (drag->sourceKind == SOURCE_STORAGE)
            ModeMsg(kCartMsgStorageToCart, drag->itemNumber, drag->count);
    }
    CancelDrag();
}

int64_t UIMerchantItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (a == kCloseId)
            g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM);
        return 0;
    case kMsgResize:
        if (a == kGripCorner)
            ResizeByCartGrip(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
    {
        m_savedInfo = AcceptLayout(a);
        if (!m_savedInfo)
            return 0;
        SendMsg(nullptr, kMsgResize, kGripCorner, m_savedInfo->width, m_savedInfo->height);
        Move(m_savedInfo->x, m_savedInfo->y);
        return 0;
    }
    case kMsgCompleteMove:
        CompleteMove();
        return 0;
    case kMsgCountChanged:
        Invalidate();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantItemWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE) || WindowOpen(WID_SAY_DIALOG) || WindowOpen(WID_CHOOSE) ||
        WindowOpen(WID_VORIZA_BOX) ||
        (drag->sourceKind != SOURCE_INVENTORY && drag->sourceKind != SOURCE_STORAGE))
    {
        CancelDrag();
        return;
    }
    CGameMode* mode = GameMode();
    if (drag->sourceKind == SOURCE_INVENTORY && mode && drag->itemNumber == g_sessionMgr.m_ammoIndex &&
        mode->RefuseAmmoDrag())
        return;
    if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(kCartPurposeIntoCart);
}

void UIMerchantItemWnd::OnLBtnDown(int x, int y)
{
    if (y < kGridY)
        UIFrameWnd::OnLBtnDown(x, y);
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD shown = GetItemAtPoint(x, y);
    if (shown.index == 0 || WindowOpen(WID_MERCHANT_SHOP_MAKE))
        return;
    const ITEM_RECORD item = g_sessionMgr.GetCartItem(shown.index);
    if (item.movePending)
        return;
    if (CGameMode* mode = GameMode(); mode && item.index != 0)
        mode->StartItemDrag(SOURCE_CART, item, item.count, -1);
    if (platform::KeyboardState::IsDown(platform::VK_SHIFT))
        LinkIntoFocusedEdit(item);
}

void UIMerchantItemWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text =
        item.identified && item.randomOptionCount > 0
            ? FormatMsgText(MsgStr(2551), {name, std::to_string(item.randomOptionCount), std::to_string(item.count)})
            : name + " " + std::to_string(item.count) + " " + MsgStr(588);
    ShowBalloonAt(text, kGridX + kCell * ((x - kGridX) / kCell), 1 + kCell * ((y - kGridY) / kCell),
                  CSessionMgr::GetItemNameColor(item));
}

void UIMerchantItemWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(item);
        return;
    }
    if (WindowOpen(WID_EXCHANGE) || WindowOpen(WID_MERCHANT_SHOP_MAKE))
        return;
    int msg = 0;
    if (WindowOpen(WID_ITEM_STORE))
        msg = kCartMsgCartToStorage;
    else if (WindowOpen(WID_ITEM))
        msg = kCartMsgFromCart;
    if (msg != 0 && TakeMoveReady())
        ModeMsg(msg, item.index, item.count);
}

void UIMerchantItemWnd::OnDraw()
{
    UIItemBaseWnd::OnDraw();
    if (m_height == kGridY)
        return;
    DrawBitmap(10, m_height - 22, GetUIBitmap(UIPath("inventory\\icon_num.bmp")), 1);
    CartDrawCountPair(this, 23, m_height - 19, g_itemSession.cartCount, g_itemSession.cartMaxCount);
    DrawBitmap(75, m_height - 20, GetUIBitmap(UIPath("inventory\\icon_weight.bmp")), 1);
    CartDrawCountPair(this, 90, m_height - 19, g_itemSession.cartWeight, g_itemSession.cartMaxWeight);
}
