#include "windows/equipment/UISwapEquipmentWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/ItemMessages.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UITextButton.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/equipment/UISwapBitmapButton.h"
#include "world/FuncDrawWNDChar.h"

#include <string>

namespace
{

constexpr uint32_t kSwapTitleBrown = 0x4B2314;
constexpr int kSwapRowTop = 22, kSwapRowPitch = 26;

std::string SwapPanelPicture(const char* name)
{
    return UIPath((std::string("swap_equipment\\") + name).c_str());
}

// Where a slot's icon and name stand in the panel.
struct SwapPlace
{
    int iconX, iconY, nameX, nameY;
};

SwapPlace SwapPlaceOf(int slot)
{
    const bool right = slot == 9 || (slot >= 4 && slot <= 7);
    const int top = slot >= 8 ? kSwapRowTop : 48 + kSwapRowPitch * (slot % 4);
    return {right ? 250 : 6, top, right ? 173 : 34, top + (slot >= 8 ? 8 : 6)};
}

// The lowest equipment slot a location covers; -1 for none.
int LowestSlot(int location)
{
    const CSessionMgr::EquipSlots s = CSessionMgr::GetEquipSlots(location);
    int lowest = -1;
    for (int slot : {s.s0, s.s1, s.s2})
        if (slot >= 0 && (lowest < 0 || slot < lowest))
            lowest = slot;
    return lowest;
}

CGameMode* SwapGameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

void SwapModeMsg(int msg, intptr_t a = 0, intptr_t b = 0)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a, b);
}

} // namespace

void UISwapEquipmentWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_creationTime = platform::Clock::Milliseconds();
    m_change = new UISwapBitmapButton;
    const bool loaded = m_change->SetBitmapName(SwapPanelPicture("btn_change2_normal.bmp").c_str(),
                                                UIBitmapButton::NORMAL, true);
    m_change->m_bitmapNames[UIBitmapButton::OVER] = SwapPanelPicture("btn_change2_over.bmp");
    m_change->m_bitmapNames[UIBitmapButton::PRESSED] = SwapPanelPicture("btn_change2_press.bmp");
    m_change->Create(loaded ? m_change->m_bitmapWidth : 90, loaded ? m_change->m_bitmapHeight : 20);
    m_change->m_label = MsgStr(3111);
    m_change->Move(81, 155);
    m_change->m_id = kChangeId;
    AddChild(m_change);
    auto* cancel = new UITextButton;
    cancel->Create(50, 16);
    cancel->SetText(MsgStr(218), 0, 0, 12, false, false);
    cancel->Move(224, 155);
    cancel->m_id = kCancelId;
    AddChild(cancel);
}

ITEM_RECORD UISwapEquipmentWnd::GetSlotItem(int slot) const
{
    if (slot == kAmmoSlot)
        return g_sessionMgr.m_swapAmmoIndex != 0 ? g_sessionMgr.GetInventoryItem(g_sessionMgr.m_swapAmmoIndex)
                                                 : ITEM_RECORD();
    if (slot < 0 || slot >= CSessionMgr::kEquipSlots)
        return ITEM_RECORD();
    const auto s = static_cast<unsigned>(slot);
    return m_mode == 2 ? g_sessionMgr.GetSwapCostumeItem(s) : g_sessionMgr.GetSwapEquipItem(s);
}

UISwapEquipmentWnd::Shown UISwapEquipmentWnd::SlotShows(int slot) const
{
    Shown shown;
    shown.item = GetSlotItem(slot);
    if (shown.item.index == 0 && slot >= 0 && slot < CSessionMgr::kEquipSlots)
    {
        const auto s = static_cast<unsigned>(slot);
        shown.item = m_mode == 2 ? g_sessionMgr.GetCostumeEquipItem(s) : g_sessionMgr.GetEquipItem(s);
        shown.worn = true;
    }
    if (shown.item.index == 0 || shown.item.count != 1)
        return shown;
    // A worn piece goes when the set fills any place it takes.
    if (shown.worn)
    {
        const CSessionMgr::EquipSlots places = CSessionMgr::GetEquipSlots(shown.item.wearState);
        for (int place : {places.s0, places.s1, places.s2})
            if (place >= 0 && GetSlotItem(place).index != 0)
                return shown;
    }
    shown.visible = true;
    return shown;
}

int UISwapEquipmentWnd::SlotAt(int x, int y) const
{
    if (y < kSwapRowTop || y > 151 || y > m_height)
        return -1;
    const int row = (y - kSwapRowTop) / kSwapRowPitch;
    if (x > 5 && x < 106)
        return row == 0 ? 8 : row - 1;
    if (x > 112 && x < 170 && y >= 28 && y <= 52)
        return kAmmoSlot;
    if (x >= 170 && x < m_width - 6)
        return row == 0 ? 9 : row + 3;
    return -1;
}

ITEM_RECORD UISwapEquipmentWnd::ItemAt(int x, int y) const
{
    const int slot = SlotAt(x, y);
    return slot < 0 ? ITEM_RECORD() : GetSlotItem(slot);
}

void UISwapEquipmentWnd::DrawSwapSet()
{
    for (int32_t& view : m_lookViews)
        view = 0;
    for (int slot = 0; slot < CSessionMgr::kEquipSlots; ++slot)
    {
        const Shown shown = SlotShows(slot);
        if (!shown.visible)
            continue;
        const ITEM_RECORD& item = shown.item;
        switch (slot)
        {
        case 0: m_lookViews[0] = item.viewId; break;
        case 8: m_lookViews[1] = item.viewId; break;
        case 9: m_lookViews[2] = item.viewId; break;
        case 2: m_lookViews[3] = item.viewId; break;
        default: break;
        }
        const SwapPlace place = SwapPlaceOf(slot);
        if (shown.worn)
        {
            const std::string path = g_sessionMgr.GetItemBmpPathById(item.itemIdText.c_str(), item.identified);
            if (const CBitmapRes* icon = GetUIBitmap(path))
                DrawBitmapTinted(1, place.iconX, place.iconY, const_cast<CBitmapRes*>(icon), 0, false);
        }
        else
            DrawItemIcon(place.iconX, place.iconY, &item, true);
        DrawItemName(place.nameX, place.nameY, 70, &item, 12);
        if (slot <= 7 && item.grade > 0)
            DrawBitmap(place.iconX, place.iconY + 12,
                       GetUIBitmap(UIPath(("grade_enchant\\grade_icon" + std::to_string(item.grade) + ".bmp").c_str())),
                       0);
    }
}

void UISwapEquipmentWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawBitmap(0, 0,
               GetUIBitmap(SwapPanelPicture(m_mode == 2 ? "equipwin_special_change.bmp" : "equipwin_bg2_change.bmp")),
               0);
    TextOutCentered(0, 4, MsgStr(3110), 280, 0, 12, TextColour(kSwapTitleBrown), false);
    DrawSwapSet();
    // The player's own look wearing the set's headgear (lower, upper, middle) and garment.
    const int job = g_sessionMgr.GetMountedJob();
    FuncDrawWNDChar(this, m_width / 2 + 1, m_height - 53, g_sessionMgr.GetSex(), job, job, g_playerLook.bodyStyle,
                    g_sessionMgr.m_headStyle, m_lookViews[0], m_lookViews[1], m_lookViews[2], m_lookViews[3], 0,
                    0, g_sessionMgr.m_bodyPalette, g_sessionMgr.m_headPalette, 0, 0, m_creationTime)
        .Draw(false);
    const ITEM_RECORD ammo = GetSlotItem(kAmmoSlot);
    if (ammo.index != 0)
    {
        DrawItemIcon(m_width / 2 - 24, 27, &ammo, true);
        DrawItemName(m_width / 2 - 24, 51, 48, &ammo, 12);
    }
}

void UISwapEquipmentWnd::PressChange()
{
    // The same refusals as the other swap requests, in their order.
    const CGameMode* mode = SwapGameMode();
    if (mode && RefuseSwapRequest(*mode))
        return;
    SwapModeMsg(kExchangeMsg);
}

int64_t UISwapEquipmentWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kRedrawMsg)
    {
        InvalidateAll();
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kChangeId)
        PressChange();
    else if (a == kCancelId)
    {
        g_itemSession.swapSwitch = 0;
        if (m_parent)
            m_parent->SendMsg(this, 6, kChangeId);
    }
    return 0;
}

void UISwapEquipmentWnd::OnLBtnDown(int x, int y)
{
    const ITEM_RECORD item = ItemAt(x, y);
    if (item.index == 0 || item.count <= 0)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    // The link goes first: starting a drag may make the hidden drop-count window, whose
    // edit box would take the focus from the line the player is typing in.
    if (platform::KeyboardState::IsDown(platform::VK_SHIFT))
        UIItemBaseWnd::LinkIntoFocusedEdit(item);
    if (CGameMode* mode = SwapGameMode())
        mode->StartItemDrag(m_mode == 2 ? 18 : UIItemBaseWnd::SOURCE_SWAP_EQUIPMENT, item, item.count,
                            LowestSlot(item.locationBits));
}

void UISwapEquipmentWnd::OnLBtnDblClk(int x, int y)
{
    const ITEM_RECORD item = ItemAt(x, y);
    if (item.index == 0 || item.count <= 0)
        return;
    if (platform::KeyboardState::IsDown(platform::VK_CONTROL))
        SwapModeMsg(kItemMsg, reinterpret_cast<intptr_t>(&item));
    else
        SwapModeMsg(kRemoveMsg, LowestSlot(item.locationBits), m_mode == 2 ? 1 : 0);
}

void UISwapEquipmentWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD item = ItemAt(x, y);
    if (item.index == 0)
        return;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
}

void UISwapEquipmentWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = ItemAt(x, y);
    CMode* mode = g_modeMgr.GetCurMode();
    if (item.index == 0 || !mode)
        return;
    const std::string name = item.GetDisplayName();
    std::string text = name;
    if (item.count > 1)
        text = item.randomOptionCount > 0
                   ? FormatMsgText(MsgStr(2551), {name, std::to_string(item.randomOptionCount),
                                                  std::to_string(item.count)})
                   : FormatMsgText(MsgStr(183), {name, std::to_string(item.count)});
    else if (item.randomOptionCount > 0)
        text = FormatMsgText(MsgStr(2600), {name, std::to_string(item.randomOptionCount)});
    const int anchorX = x < 106 ? 6 : x < 170 ? m_width / 2 - 20 : 175;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + anchorX, ay + y - (y - kSwapRowTop) % kSwapRowPitch - 19,
                           CSessionMgr::GetItemNameColor(item), 0, false);
}

void UISwapEquipmentWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CGameMode* mode = SwapGameMode();
    if (mode && !mode->m_tradingFlag)
    {
        const SDragState& drag = mode->m_drag;
        ITEM_RECORD item;
        bool fromWorn = false;
        if (drag.sourceKind == UIItemBaseWnd::SOURCE_INVENTORY)
            item = g_sessionMgr.GetInventoryItem(drag.itemNumber);
        else if (drag.sourceKind == 2 || drag.sourceKind == UIItemBaseWnd::SOURCE_SECOND_EQUIPMENT)
        {
            if (drag.slot >= 0 && drag.slot < CSessionMgr::kEquipSlots)
                item = drag.sourceKind == 2 ? g_sessionMgr.GetEquipItem(static_cast<unsigned>(drag.slot))
                                            : g_sessionMgr.GetCostumeEquipItem(static_cast<unsigned>(drag.slot));
            fromWorn = true;
        }
        if (item.index != 0)
        {
            const int type = item.typeCode;
            if (type == 10 || type == 16 || type == 17 || type == 19)
                SwapModeMsg(kAddMsg, drag.itemNumber, item.locationBits);
            else if (fromWorn)
                SwapModeMsg(kItemMsg, reinterpret_cast<intptr_t>(&item));
            else if (item.locationBits != 0 && item.identified && item.wearState == 0)
                SwapModeMsg(kAddMsg, drag.itemNumber, item.locationBits);
        }
    }
    SwapModeMsg(CGameMode::MSG_CANCEL_DRAG);
}
