#include "windows/items/UIItemWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIChatEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/CSnapMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/crafting/UIGradeEnchantWnd.h"
#include "windows/crafting/UIRefiningWnd.h"
#include "windows/items/UINoticeMessageBox_LockSellItem.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace UIItemWndParts
{
// Game-mode messages the inventory sends.
constexpr int kInvMsgEquip = 19;
constexpr int kInvMsgUnequip = 20;
constexpr int kInvMsgUse = 27;
constexpr int kInvMsgTradeAdd = 51;
constexpr int kInvMsgToStorage = 55;
constexpr int kInvMsgFromStorage = 56;
constexpr int kInvMsgToCart = 76;
constexpr int kInvMsgFromCart = 77;
constexpr int kInvMsgEquipNew = 87;
constexpr int kInvMsgCardFits = 123;
constexpr int kInvMsgSwapAdd = 302;
constexpr int kInvMsgSwapRemove = 303;
constexpr int kInvMsgExpand = 310;
// Window messages to other windows.
constexpr int kInvPurposeIntoInventory = 6;
constexpr int kInvMsgCraftMaterial = 75;
constexpr int kInvMsgMailReturn = 104;
constexpr int kInvMenuIconNewMark = 281;
constexpr int kInvInventoryIcon = 189;

constexpr int kInvYes = 182;
constexpr int kInvAskMessage = 2373;
constexpr int kInvAskUse = 1226;
constexpr int kInvNoMagnifier = 2735;
constexpr int kInvAskedItem = 12802;
constexpr int kInvMagnifierA = 611;
constexpr int kInvMagnifierB = 12325;
constexpr int kInvTitleHeight = 17;
constexpr uint32_t kInvPersonalTabColour = 0xFFDECE;
constexpr uint32_t kInvRed = 0x0000FF;
constexpr uint32_t kInvCountColour = 0x232323;
constexpr int kInvNoticeWidth = 242, kNoticeHeight = 26;
constexpr int kInvSwapMarkSize = 24;
constexpr uint32_t kInvSwapMarkTint = 0x22FFFFFF;

const int kInvTabNames[UIItemWnd::kTabCount] = {1465, 2050, 1471, 2051};

bool InvKeyDown(uint32_t key)
{
    return platform::KeyboardState::IsDown(key);
}

bool InvIsRenewedLook()
{
    return g_windowMgr.IsNewUIQuil();
}

} // namespace UIItemWndParts

using namespace UIItemWndParts;

UIItemWnd::UIItemWnd() = default;

UIItemWnd::~UIItemWnd() = default;

int UIItemWnd::TabOfType(int type)
{
    switch (type)
    {
    case 0: case 1: case 2: case 18:
        return 0;
    case 4: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15:
        return 1;
    case 3: case 6: case 7: case 10: case 16: case 17: case 19:
        return 2;
    default:
        return -1;
    }
}

int UIItemWnd::SortGroupOfType(int type)
{
    switch (type)
    {
    case 0: case 1: case 2: return 0;
    case 18: return 1;
    case 4: case 11: case 12: case 13: case 14: return 2;
    case 5: case 8: case 9: case 15: return 3;
    case 10: case 16: case 17: case 19: return 4;
    case 6: return 5;
    case 3: case 7: return 6;
    default: return 10;
    }
}

int UIItemWnd::ItemCount()
{
    return g_sessionMgr.GetInventoryCount() + g_sessionMgr.CountEquippedItems() +
           g_sessionMgr.CountCostumeEquippedItems();
}

int UIItemWnd::Capacity()
{
    return g_itemSession.inventoryExpansion + kBaseCapacity;
}

bool UIItemWnd::AcceptsOnTab(const ITEM_RECORD& item) const
{
    if (item.tabFlag)
        return m_currentTab == kPersonalTab;
    const int type = item.typeCode;
    if (TabOfType(type) != m_currentTab)
        return false;
    // Sub-filters other than 3, 3, 4 narrow the tabs; they arise only before the saved
    // record is applied.
    switch (m_currentTab)
    {
    case 0:
        return m_radio1 == 3 || (m_radio1 == 0 && type == 0) || (m_radio1 == 2 && (type == 1 || type == 2));
    case 1:
        return m_radio2 == 3 || (m_radio2 == 0 && (type == 5 || type == 8 || type == 9)) ||
               (m_radio2 == 1 && (type == 4 || (type >= 11 && type <= 14)));
    case 2:
        return m_radio3 == 4;
    default:
        return false;
    }
}

void UIItemWnd::Rebuild()
{
    if (m_currentTab == kPersonalTab && g_itemSession.personalTabSorted)
    {
        RebuildPersonalSorted();
        return;
    }
    m_itemList.clear();
    const int count = g_sessionMgr.GetInventoryCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItemAt(i);
        if (item.index != 0 && AcceptsOnTab(item))
            m_itemList.push_back(item);
    }
    Invalidate();
    UpdateScrollBar();
}

void UIItemWnd::RebuildPersonalSorted()
{
    m_itemList.clear();
    const int count = g_sessionMgr.GetInventoryCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItemAt(i);
        if (item.index != 0 && item.tabFlag)
            m_itemList.push_back(item);
    }
    std::stable_sort(m_itemList.begin(), m_itemList.end(), [](const ITEM_RECORD& a, const ITEM_RECORD& b) {
        const int ga = SortGroupOfType(a.typeCode), gb = SortGroupOfType(b.typeCode);
        if (ga != gb)
            return ga < gb;
        return CSessionMgr::GetItemDisplayName(a) < CSessionMgr::GetItemDisplayName(b);
    });
    Invalidate();
    UpdateScrollBar();
}

void UIItemWnd::PlaceTitleButtons(int width)
{
    if (m_systemButton)
        m_systemButton->Move(3, 3);
    if (m_minimizeButton)
        m_minimizeButton->Move(width - 28, 3);
    if (m_closeButton)
        m_closeButton->Move(width - 14, 3);
}

void UIItemWnd::PlaceBottomRow(int h)
{
    if (m_dropLockCheck)
        m_dropLockCheck->Move(79, h - 16);
    if (m_compareCheck)
        m_compareCheck->Move(103, h - 17);
    if (m_expandButton)
        m_expandButton->Move(23, h - 17);
    if (m_sellLockButton)
        m_sellLockButton->Move(124, h - 19);
    if (m_sellLockNotice)
        m_sellLockNotice->Move(30, h - 50);
    if (m_sortButton)
        m_sortButton->Move(157, h - 19);
}

void UIItemWnd::OnCreate(int cx, int cy)
{
    AddGripAndScrollBar(cx, cy);
    m_systemButton = AddSystemButton();
    m_minimizeButton = AddMiniButton("Ctrl+E", cx);
    m_closeButton = AddCloseButton("Alt+E", cx);

    m_expandedHeight = cy;
    SetGridFromSize(cx, cy);
    SendMsg(nullptr, kMsgRefresh);

    m_tabControl = new UITabControl;
    m_tabControl->Create(kInvTitleHeight + 1, 1);
    m_tabControl->Setup(UITabControl::LEFT, kInvTitleHeight, 10, true, false, false, 0, 0, 0, 0, 0, 0);
    m_tabControl->Move(3, 18);
    AddChild(m_tabControl);
    for (int name : kInvTabNames)
        m_tabControl->AddTab(MsgStr(name), "");
    if (m_tabControl->m_tabColors.size() == kTabCount)
        m_tabControl->m_tabColors[kPersonalTab] = static_cast<int32_t>(kInvPersonalTabColour);
    m_tabControl->UpdateTabSizes();

    m_dropLockCheck = new UICheckBox;
    m_dropLockCheck->Create(14, 11);
    m_dropLockCheck->SetBitmaps(UIPath("inventory\\item_drop_lock_on.bmp").c_str(),
                                UIPath("inventory\\item_drop_lock_off.bmp").c_str());
    // The lock is an option of the options file: it stays as the player left it.
    const CSessionOptions* options = g_sessionMgr.Options();
    m_dropLockCheck->SetCheckNoNotify(options ? options->lockItemDropFromItemWnd : 0);
    m_dropLockCheck->SetToolTip(MsgStr(2843));
    AddChild(m_dropLockCheck);

    m_compareCheck = new UICheckBox;
    m_compareCheck->Create(12, 12);
    m_compareCheck->SetBitmaps(UIPath("inventory\\item_compare_on.bmp").c_str(),
                               UIPath("inventory\\item_compare_off.bmp").c_str());
    m_compareCheck->m_id = kCompareId;
    m_compareCheck->SetCheckNoNotify(g_sessionMgr.m_itemCompare);
    m_compareCheck->SetToolTip(MsgStr(2842));
    AddChild(m_compareCheck);

    auto button = [this](int id, const char* normal, const char* over, const char* pressed, int tooltip) {
        auto* b = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, b, id, 0, 0, {UIPath(normal), UIPath(over), UIPath(pressed)}, 20, 14);
        b->SetToolTip(MsgStr(tooltip));
        return b;
    };
    m_expandButton = button(kExpandId, "inventory\\icon_num.bmp", "inventory\\icon_num.bmp",
                            "inventory\\icon_num.bmp", 3560);
    m_sellLockButton = button(kSellLockId, "inventory\\bt_itemDeal_lock_off.bmp",
                              "inventory\\bt_itemDeal_lock_over.bmp", "inventory\\bt_itemDeal_lock_press.bmp", 2952);
    // A lock already on at the opening shows only in the button's plain picture; its
    // hover and pressed pictures become the locked ones at the next switch.
    if (g_itemSession.sellLock)
        m_sellLockButton->SetBitmapName(UIPath("inventory\\bt_itemdeal_lock_on.bmp").c_str(), 0, false);
    m_sortButton = button(kSortId, "inventory\\bt_sort.bmp", "inventory\\bt_sort_over.bmp",
                          "inventory\\bt_sort_press.bmp", 3007);
    PlaceBottomRow(cy);
}

void UIItemWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    SaveRectTo(m_windowInfo);
    m_windowInfo->extras[0] = m_expandedHeight;
    m_windowInfo->extras[1] = m_currentTab;
    m_windowInfo->extras[2] = m_radio1;
    m_windowInfo->extras[3] = m_radio2;
    m_windowInfo->extras[4] = m_radio3;
}

void UIItemWnd::OnProcess()
{
    if (m_sellLockNotice)
        m_sellLockNotice->OnProcess();
    // A notice that closed itself is deleted here, outside the call that closed it.
    m_retiredNotice.reset();
}

ITEM_RECORD UIItemWnd::ItemAtPoint(int x, int y) const
{
    const int number = DisplayNumberAt(x, y);
    return number < 0 ? ITEM_RECORD() : GetItemAt(ListIndexOfDisplay(number));
}

int UIItemWnd::DisplayNumberAt(int x, int y) const
{
    if (x < kGridX || x >= m_width - 20 || y <= 16 || y >= m_visibleRows * kCell + kGridY || m_columns <= 0)
        return -1;
    const int column = (x - kGridX) / kCell;
    if (column >= m_columns)
        return -1;
    return (y - kGridY) / kCell * m_columns + column;
}

void UIItemWnd::ClearNewMarks()
{
    // The session's marks go with the shown entries' (all of them, once there are any).
    if (!m_itemList.empty())
        for (ITEM_RECORD& held : g_sessionMgr.m_inventory)
            held.newFlag = 0;
    for (ITEM_RECORD& item : m_itemList)
        item.newFlag = 0;
    if (UIWindow* menu = g_windowMgr.GetWindow(WID_MENU_ICON))
        menu->SendMsg(nullptr, 6, kInvMenuIconNewMark, kInvInventoryIcon, 0);
}

void UIItemWnd::RollUp()
{
    const int before = m_height;
    if (m_height == kInvTitleHeight)
        Resize(m_width, m_expandedHeight);
    else
    {
        m_expandedHeight = m_height;
        Resize(m_width, kInvTitleHeight);
    }
    g_windowMgr.StoreWindowRect(this);
    g_windowMgr.BringToTop(this);
    if (m_height != before)
        g_snapMgr.PushChain(this, 0, m_height - before, CSnapMgr::kBottom);
    Invalidate();
}

void UIItemWnd::ResizeClassic(int width, int height)
{
    // The tabs stand one under the other down the left edge: the window is at least as
    // tall as their strip with the title and the bottom bar, and its rows fill the rest.
    const int tabs = TabStripLength();
    width = std::clamp(width, 232, 320);
    const int w = (width - 280) / kCell * kCell + 280;
    height = std::max(std::clamp(height, 102, 240), tabs + kChromeHeight);
    const int rows = (height - tabs - kChromeHeight) / kCell;
    const int h = tabs + kChromeHeight + kCell * rows;
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        SetGridFromSize(w, h);
        PlaceGripAndScrollBar(w, h, h - kChromeHeight);
        UpdateScrollBar();
        Invalidate();
        PlaceTitleButtons(w);
    }
    AfterResize();
}

int UIItemWnd::TabStripLength() const
{
    return m_tabControl ? m_tabControl->m_height : 0;
}

int UIItemWnd::RenewedMinimumRows() const
{
    // Four rows hold a strip of two-letter tab names; longer names (the English ones
    // among them) get the rows their strip needs above the bottom bar, as the classic
    // look gives them, up to the most the renewed look has.
    const int needed = TabStripLength() + kChromeHeight - kRenewedChrome;
    const int rows = needed <= 0 ? 0 : (needed + kCell - 1) / kCell;
    return std::clamp(rows, kRenewedMinRows, kRenewedMaxRows);
}

void UIItemWnd::ResizeRenewed(int width, int height)
{
    const int columns = std::clamp(width - 56 < 0 ? 0 : (width - 56) / kCell, 5, 7);
    const int rows = std::clamp(height - kRenewedChrome < 0 ? 0 : (height - kRenewedChrome) / kCell,
                                RenewedMinimumRows(), kRenewedMaxRows);
    if (columns == m_columns && rows == m_visibleRows)
        return;
    const int w = kCell * columns + 56, h = kCell * rows + kRenewedChrome;
    Resize(w, h);
    m_columns = columns;
    m_visibleRows = rows;
    PlaceGripAndScrollBar(w, h, kCell * rows);
    UpdateScrollBar();
    Invalidate();
    PlaceTitleButtons(w);
    AfterResize();
}

void UIItemWnd::AfterResize()
{
    m_expandedHeight = m_height;
    g_windowMgr.StoreWindowRect(this);
    PlaceBottomRow(m_height);
}

void UIItemWnd::ApplyLayout(intptr_t record)
{
    UIRectInfo* info = m_windowInfo = AcceptLayout(record);
    if (!info)
        return;
    SendMsg(nullptr, kMsgResize, kGripCorner, info->width, info->extras[0]);
    m_currentTab = info->extras[1];
    m_radio1 = 3;
    m_radio2 = 3;
    m_radio3 = 4;
    if (m_tabControl)
        m_tabControl->m_curTab = m_currentTab;
    Invalidate();
    SendMsg(nullptr, kMsgRefresh);
    if (info->height != info->extras[0])
        RollUp();
    Move(info->x, info->y);
}

bool UIItemWnd::IsSellLockShown() const
{
    return m_currentTab == kPersonalTab && g_itemSession.sellLock;
}

void UIItemWnd::SetSellLockLook(bool on)
{
    if (!m_sellLockButton)
        return;
    const char* names[3][2] = {{"inventory\\bt_itemDeal_lock_off.bmp", "inventory\\bt_itemDeal_lock_on.bmp"},
                               {"inventory\\bt_itemDeal_lock_over.bmp", "inventory\\bt_itemDeal_lock_on_over.bmp"},
                               {"inventory\\bt_itemDeal_lock_press.bmp", "inventory\\bt_itemDeal_lock_on_press.bmp"}};
    for (int which = 0; which < 3; ++which)
        m_sellLockButton->SetBitmapName(UIPath(names[which][on ? 1 : 0]).c_str(), which, false);
    m_sellLockButton->Invalidate();
}

void UIItemWnd::CloseSellLockNotice()
{
    if (!m_sellLockNotice)
        return;
    RemoveChild(m_sellLockNotice, false);
    m_retiredNotice.reset(m_sellLockNotice);
    m_sellLockNotice = nullptr;
    Invalidate();
}

void UIItemWnd::ToggleSellLock()
{
    if (g_itemSession.sellLock)
    {
        g_itemSession.sellLock = 0;
        CloseSellLockNotice();
        SetSellLockLook(false);
    }
    else
    {
        g_itemSession.sellLock = 1;
        if (!m_sellLockNotice)
        {
            m_sellLockNotice = new UINoticeMessageBox_LockSellItem;
            m_sellLockNotice->Create(kInvNoticeWidth, kNoticeHeight);
            m_sellLockNotice->Move(30, m_height - 50);
            AddChild(m_sellLockNotice);
        }
        SetSellLockLook(true);
    }
    Invalidate();
}

int64_t UIItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        switch (a)
        {
        case kCloseId:
            if (sender && sender == m_sellLockNotice)
                CloseSellLockNotice();
            else
                g_windowMgr.DeleteWindow(WID_ITEM);
            return 0;
        case kMiniId:
            RollUp();
            return 0;
        case kDropLockId:
            if (CSessionOptions* options = g_sessionMgr.Options())
                options->lockItemDropFromItemWnd = options->lockItemDropFromItemWnd ? 0 : 1;
            return 0;
        case kSortId:
            if (m_currentTab == kPersonalTab)
            {
                g_itemSession.personalTabSorted = 1;
                RebuildPersonalSorted();
            }
            return 0;
        case kCompareId:
            g_sessionMgr.m_itemCompare = static_cast<uint8_t>(m_compareCheck ? m_compareCheck->GetCheck() : b);
            return 0;
        case kSellLockId:
            ToggleSellLock();
            return 0;
        case kExpandId:
            ModeMsg(kInvMsgExpand);
            return 0;
        default:
            return 0;
        }
    case kMsgResize:
        if (a != kGripCorner)
            return 0;
        if (InvIsRenewedLook())
            ResizeRenewed(static_cast<int>(b), static_cast<int>(c));
        else
            ResizeClassic(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgTab:
        m_currentTab = static_cast<int>(a);
        SendMsg(nullptr, kMsgRefresh);
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        ApplyLayout(a);
        return 0;
    case kMsgCompleteMove:
        CompleteMove();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemWnd::CompleteMove()
{
    const SDragState* drag = Drag();
    if (drag)
    {
        const int index = drag->itemNumber, amount = drag->count, value = drag->slot;
        switch (drag->sourceKind)
        {
        case SOURCE_EQUIPMENT:
            ModeMsg(kInvMsgUnequip, value, 0);
            break;
        case SOURCE_SECOND_EQUIPMENT:
            ModeMsg(kInvMsgUnequip, value, 1);
            break;
        case SOURCE_STORAGE:
            ModeMsg(kInvMsgFromStorage, index, amount);
            break;
        case SOURCE_CART:
            ModeMsg(kInvMsgFromCart, index, amount);
            break;
        case SOURCE_MAIL_ATTACHMENT:
            if (UIWindow* mail = g_windowMgr.GetWindow(WID_RODEX_COMPOSE))
                mail->SendMsg(this, kInvMsgMailReturn, index, amount);
            break;
        case SOURCE_SWAP_EQUIPMENT:
            ModeMsg(kInvMsgSwapRemove, value, 0);
            break;
        default:
            break;
        }
    }
    CancelDrag();
}

void UIItemWnd::OnDrop(int x, int y, UIDragInfo* record)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE))
    {
        CancelDrag();
        return;
    }
    switch (drag->sourceKind)
    {
    case SOURCE_INVENTORY:
        if (record && record->dropTarget && record->dropTarget == m_tabControl)
        {
            const int tab = m_tabControl->GetTabIndexAt(x, y);
            std::vector<uint8_t> packet;
            UIWindowPackets::Put16(packet, kPersonalTabPacket);
            UIWindowPackets::Put16(packet, drag->itemNumber);
            packet.push_back(tab == kPersonalTab ? 0 : 1);
            UIWindowPackets::Send(packet);
        }
        break;
    case SOURCE_STORAGE:
    case SOURCE_CART:
    case SOURCE_MAIL_ATTACHMENT:
        if (drag->count != 1)
        {
            AskCount(kInvPurposeIntoInventory);
            return;
        }
        SendMsg(this, kMsgCompleteMove);
        return;
    case SOURCE_EQUIPMENT:
    case SOURCE_SWAP_EQUIPMENT:
    case SOURCE_SECOND_EQUIPMENT:
        SendMsg(this, kMsgCompleteMove);
        return;
    case SOURCE_CRAFT_MATERIAL:
        if (UIWindow* craft = g_windowMgr.GetWindow(WID_MAKE_TARGET_PROCESS))
            craft->SendMsg(this, kInvMsgCraftMaterial, reinterpret_cast<intptr_t>(drag->idText.c_str()));
        break;
    case SOURCE_REFINING:
        // The refining or grade enchant window's item is taken back out of its slot.
        if (auto* refining = dynamic_cast<UIRefiningWnd*>(g_windowMgr.GetWindow(WID_REFINING)))
            refining->Reset();
        break;
    case SOURCE_GRADE_ENCHANT:
        if (auto* grade = dynamic_cast<UIGradeEnchantWnd*>(g_windowMgr.GetWindow(WID_GRADE_ENCHANT)))
            grade->Reset();
        break;
    default:
        break;
    }
    CancelDrag();
}

void UIItemWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(true, MsgStr(kTitleMsg), 0);
    if (m_height == kInvTitleHeight)
        return;
    const bool locked = IsSellLockShown();
    const bool renewed = InvIsRenewedLook();
    DrawItemFrame(m_height > 120);
    if (locked)
        FillRect(20, kGridY, m_width - 21, m_height - kChromeHeight, SkinColorChip(0, 8));
    if (m_sellLockNotice)
        m_sellLockNotice->SetShow(locked ? 1 : 0);
    for (UIBitmapButton* b : {m_sellLockButton, m_sortButton})
        if (b)
            b->SetShow(m_currentTab == kPersonalTab ? 1 : 0);
    DrawButtonBar(0, 0, 1);
    FillRect(20, kGridY, 1, m_height - kChromeHeight, 0xC0C0C0);
    FillRect(18, m_height - 21, 2, 1, 0xFFFFFF);

    const int columns = renewed ? m_columns : (m_width - kGridX) / kCell;
    const int rows = renewed ? m_visibleRows : (m_height - kChromeHeight) / kCell;
    const CBitmapRes* lockedCell = GetUIBitmap(UIPath("inventory\\itemwin_mid_lock.bmp"));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            if (locked)
                DrawBitmap(kGridX + kCell * c, kGridY + kCell * r, lockedCell, 1);
            else
                DrawItemWinMid(kGridX + kCell * c, kGridY + kCell * r);
        }
    const CBitmapRes* lockedNewMark = locked ? GetUIBitmap(UIPath("inventory\\itemwin_new_lock.bmp")) : nullptr;
    ForEachShown([&](int, int shown, const ITEM_RECORD& item) {
        const int cx = kGridX + kCell * (shown % m_columns), cy = kGridY + kCell * (shown / m_columns);
        if (item.newFlag && locked)
            DrawBitmap(cx, cy, lockedNewMark, 1);
        else if (item.newFlag)
            DrawNewItemMark(cx, cy);
        DrawItemIconWithCount(cx + 4, cy + 4, &item, item.identified, false);
        DrawGradeMark(this, cx + 4, cy + 4, item);
        if (g_sessionMgr.IsInSwapEquipment(item.index))
        {
            // The mark's background lies faintly over the icon's square, the icon showing through.
            DrawBitmapModulated(cx + 4, cy + 4, kInvSwapMarkSize, kInvSwapMarkSize,
                                GetUIBitmap(UIPath("swap_equipment\\bg_change.bmp")), kInvSwapMarkTint);
            DrawBitmap(cx + 4, cy + 4, GetUIBitmap(UIPath("swap_equipment\\ico_change.bmp")), 1);
        }
        return true;
    });

    if (renewed)
    {
        const CBitmapRes* vodoBack = GetUIBitmap(UIPath("UIRenewal\\itemui\\bg_vodo.bmp"));
        const int bw = vodoBack ? vodoBack->GetWidth() : 0, bh = vodoBack ? vodoBack->GetHeight() : 0;
        DrawBitmap(m_width - bw - 20, m_height - bh - 23, vodoBack, 1);
        const char* vodoWord = MsgStr(2464);
        TextOutA(m_width - bw - 13, m_height - bh - 18, vodoWord, static_cast<int>(std::strlen(vodoWord)), 0, 11, 0,
                 false, false);
        const std::string vodo = FormatThousands(int64_t{g_playerParams.money});
        TextOutRightAligned(m_width - 25, m_height - bh - 18, vodo.c_str(), static_cast<int>(vodo.size()), 0, 11, 0,
                            false);
        DrawBitmap(m_width - bw - 13, m_height - bh - 3, GetUIBitmap(UIPath("inventory\\icon_weight.bmp")), 1);
        char weight[48];
        std::snprintf(weight, sizeof weight, "%3d / %3d", g_sessionMgr.m_weight, g_sessionMgr.m_maxWeight);
        const int share = g_sessionMgr.m_weight * 100 / std::max(g_sessionMgr.m_maxWeight, 1);
        TextOutRightAligned(m_width - 25, m_height - bh - 3, weight, static_cast<int>(std::strlen(weight)), 0, 11,
                            share >= g_sessionMgr.WeightThresholdPercent() ? kInvRed : 0, false);
    }

    const int count = ItemCount(), capacity = Capacity();
    char shown[16], limit[16];
    std::snprintf(shown, sizeof shown, "%d", count);
    std::snprintf(limit, sizeof limit, "/%d", capacity);
    const int n = static_cast<int>(std::strlen(shown));
    TextOutA(35, m_height - 15, shown, n, 0, 11, count < capacity ? kInvCountColour : kInvRed, false, false);
    TextOutA(GetTextWidth(shown, n, 0, 11, false, false) + 36, m_height - 15, limit,
             static_cast<int>(std::strlen(limit)), 0, 11, 0, false, false);
}

void UIItemWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD shown = ItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(shown.index);
    // An item whose move is still unanswered is not dragged again.
    if (CGameMode* mode = GameMode(); mode && item.index != 0 && !shown.movePending)
        mode->StartItemDrag(SOURCE_INVENTORY, item, item.count, -1);
    if (InvKeyDown(platform::VK_SHIFT))
        LinkIntoFocusedEdit(item);
}

void UIItemWnd::UseOrEquip(const ITEM_RECORD& item)
{
    const bool ctrl = InvKeyDown(platform::VK_CONTROL);
    switch (item.typeCode)
    {
    case 0:
    case 1:
    case 2:
        if (item.GetItemId() == kInvAskedItem && g_windowMgr.ErrorMsg(MsgStr(kInvAskMessage), 2) != kInvYes)
            return;
        ModeMsg(kInvMsgUse, item.index);
        return;
    case 3:
    case 7:
        return;
    case 6:
        ModeMsg(kInvMsgCardFits, item.index);
        return;
    case 10:
    case 16:
    case 17:
    case 19:
        // Ammunition counts as worn by the index the server named, not by its wear state:
        // a picked-up or taken-off stack keeps 0x8000 there and is still put on.
        if (item.index == g_sessionMgr.m_ammoIndex)
            return;
        if (ctrl && g_itemSession.swapSwitch)
            ModeMsg(kInvMsgSwapAdd, item.index, item.locationBits);
        else
            ModeMsg(kInvMsgEquipNew, item.index, item.locationBits);
        return;
    case 18:
    {
        if (g_itemSession.useRestriction < 0)
            return;
        const std::string question = FormatMsgText(MsgStr(kInvAskUse), {CSessionMgr::GetItemDisplayName(item)});
        if (g_windowMgr.ErrorMsg(question.c_str(), 2) == kInvYes)
            ModeMsg(kInvMsgUse, item.index);
        return;
    }
    default:
        break;
    }
    const bool wearable = item.locationBits != 0 && item.wearState == 0;
    if (!item.identified || !(wearable || g_sessionMgr.IsPetAccessory(item.GetItemId())))
        return;
    if (ctrl && g_itemSession.swapSwitch)
        ModeMsg(kInvMsgSwapAdd, item.index, item.locationBits);
    else if (UIWindow* refining = g_windowMgr.GetWindow(WID_REFINING))
        refining->SendMsg(this, kMsgRefresh, item.index);
    else if (UIWindow* grade = g_windowMgr.GetWindow(WID_GRADE_ENCHANT))
        grade->SendMsg(this, kMsgRefresh, item.index);
    else
        ModeMsg(kInvMsgEquip, item.index, item.locationBits);
}

void UIItemWnd::OnLBtnDblClk(int x, int y)
{
    if (y <= 16)
    {
        RollUp();
        return;
    }
    if (UIReplayPlaying() || InvKeyDown(platform::VK_SHIFT))
        return;
    const ITEM_RECORD item = ItemAtPoint(x, y);
    if (item.index != 0)
        UseOrEquip(item);
}

void UIItemWnd::QuickMove(const ITEM_RECORD& shown)
{
    if (WindowOpen(WID_SAY_DIALOG) || WindowOpen(WID_CHOOSE) || WindowOpen(WID_VORIZA_BOX))
        return;
    CGameMode* mode = GameMode();
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(shown.index);
    if (!mode || item.index == 0)
        return;
    mode->StartItemDrag(SOURCE_INVENTORY, item, item.count, -1);
    if (item.index == g_sessionMgr.m_ammoIndex && mode->RefuseAmmoDrag())
        return;
    int msg = 0;
    if (WindowOpen(WID_ITEM_STORE))
        msg = kInvMsgToStorage;
    else if (WindowOpen(WID_EXCHANGE))
        msg = kInvMsgTradeAdd;
    else if (WindowOpen(WID_MERCHANT_ITEM))
        msg = kInvMsgToCart;
    // At most one quick move is unanswered: the flag comes back with the server's answer.
    if (msg != 0 && TakeMoveReady())
        mode->SendMsg(msg, item.index, item.count);
}

void UIItemWnd::OnRBtnDown(int x, int y)
{
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD item = ItemAtPoint(x, y);
    if (item.index == 0)
        return;
    if (InvKeyDown(platform::VK_MENU))
    {
        QuickMove(item);
        return;
    }
    if (!InvKeyDown(platform::VK_CONTROL))
    {
        Describe(item);
        return;
    }
    if (CSessionMgr::IsPetEgg(item.GetItemId()))
        return;
    if (g_sessionMgr.CountInventoryItemsById(kInvMagnifierA) <= 0 &&
        g_sessionMgr.CountInventoryItemsById(kInvMagnifierB) <= 0)
        ChatNotice(kInvNoMagnifier);
    if (m_currentTab == 1 && !item.identified)
    {
        std::vector<uint8_t> packet;
        UIWindowPackets::Put16(packet, kMagnifyPacket);
        UIWindowPackets::Put16(packet, item.index);
        UIWindowPackets::Send(packet);
    }
}

void UIItemWnd::OnMouseHover(int x, int y)
{
    // The mouse shows nothing while a replay is played back.
    if (UIReplayPlaying())
        return;
    if (InvIsRenewedLook() && x >= m_width - 137 && x <= m_width - 24 && y >= m_height - 40 && y <= m_height - 27)
    {
        const int weight = g_sessionMgr.m_weight, most = g_sessionMgr.m_maxWeight;
        const unsigned share = weight > 0 && most > 0 ? static_cast<unsigned>(weight * 100 / most) : 0u;
        char text[48];
        std::snprintf(text, sizeof text, "Weight %u%%", share);
        ShowBalloonAt(text, m_width - 137, m_height - 60, 0xFFFFFFFF);
        return;
    }
    const int number = DisplayNumberAt(x, y);
    const ITEM_RECORD item = number < 0 ? ITEM_RECORD() : GetItemAt(ListIndexOfDisplay(number));
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text = item.identified && item.randomOptionCount > 0
                                 ? FormatMsgText(MsgStr(2551), {name, std::to_string(item.randomOptionCount),
                                                                std::to_string(item.count)})
                                 : FormatMsgText(MsgStr(183), {name, std::to_string(item.count)});
    ShowBalloonAt(text, kGridX + kCell * (number % m_columns), 1 + kCell * (number / m_columns),
                  CSessionMgr::GetItemNameColor(item));
}
