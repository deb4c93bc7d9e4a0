#include "windows/crafting/UIMakeTargetProcessWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SDragState.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/items/UIItemBaseWnd.h"

#include <string>

namespace UIMakeTargetProcessParts
{
constexpr int kAdditiveAny = 1000;
constexpr int kAdditiveFirst = 994, kAdditiveLast = 997;
constexpr int kPlainProductFirst = 994, kPlainProductLast = 1000;
constexpr int kMakeSlotX[] = {8, 40, 72};
constexpr int kMakeFontHeight = 12;
constexpr uint32_t kMakeBlack = 0x000000, kMakeWhite = 0xFFFFFF;

bool IsElementAdditive(int itemId)
{
    return itemId >= kAdditiveFirst && itemId <= kAdditiveLast;
}

} // namespace UIMakeTargetProcessParts

using namespace UIMakeTargetProcessParts;

bool UIMakeTargetProcessWnd::TakesAdditives(int productId)
{
    return productId < kPlainProductFirst || productId > kPlainProductLast;
}

bool UIMakeTargetProcessWnd::AcceptsAdditive(int itemId, const std::array<ITEM_RECORD, kSlotCount>& slots)
{
    if (itemId == kAdditiveAny)
        return true;
    if (!IsElementAdditive(itemId))
        return false;
    for (const ITEM_RECORD& slot : slots)
        if (IsElementAdditive(slot.GetItemId()))
            return false;
    return true;
}

void UIMakeTargetProcessWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    ItemOfferListParts::AddButtons(this, true);
}

void UIMakeTargetProcessWnd::OnMouseHover(int /*x*/, int /*y*/) {}

int UIMakeTargetProcessWnd::GetSlotItemAt(int x, int y) const
{
    if (!TakesAdditives(m_productId) || y <= m_height - 56 || y >= m_height - 32)
        return -1;
    if (x >= 4 && x <= 34)
        return 0;
    if (x >= 36 && x <= 66)
        return 1;
    if (x >= 68 && x <= 98)
        return 2;
    return -1;
}

void UIMakeTargetProcessWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = UIItemBaseWnd::Drag();
    if (TakesAdditives(m_productId) && drag && drag->sourceKind == UIItemBaseWnd::SOURCE_INVENTORY)
    {
        for (ITEM_RECORD& slot : m_slots)
        {
            if (slot.GetItemId() != 0)
                continue;
            const ITEM_RECORD held = g_sessionMgr.GetInventoryItem(drag->itemNumber);
            if (held.index != 0 && AcceptsAdditive(held.GetItemId(), m_slots))
            {
                slot = held;
                slot.count = 1;
                g_sessionMgr.RemoveInventoryItem(held.index, 1);
                if (UIWindow* items = g_windowMgr.GetWindow(WID_ITEM))
                    items->SendMsg(this, UIItemBaseWnd::kMsgRefresh);
                Invalidate();
            }
            break;
        }
    }
    UIItemBaseWnd::CancelDrag();
}

void UIMakeTargetProcessWnd::OnLBtnDown(int x, int y)
{
    const int slot = GetSlotItemAt(x, y);
    if (slot >= 0 && m_slots[static_cast<size_t>(slot)].GetItemId() != 0)
    {
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(kModeDragAdditive,
                          reinterpret_cast<intptr_t>(m_slots[static_cast<size_t>(slot)].itemIdText.c_str()));
        return;
    }
    UIFrameWnd::OnLBtnDown(x, y);
}

void UIMakeTargetProcessWnd::GiveBack(const char* idText)
{
    if (!idText)
        return;
    for (int i = kSlotCount - 1; i >= 0; --i)
    {
        ITEM_RECORD& slot = m_slots[static_cast<size_t>(i)];
        if (slot.GetItemId() == 0 || slot.itemIdText != idText)
            continue;
        g_sessionMgr.AddInventoryItem(slot, true);
        slot.Clear();
        break;
    }
    Invalidate();
}

void UIMakeTargetProcessWnd::Press(int id)
{
    if (id == ItemOfferListParts::kOkId)
    {
        UIItemBaseWnd::ModeMsg(kModeMake, m_productId, reinterpret_cast<intptr_t>(m_slots.data()));
    }
    else if (id == ItemOfferListParts::kCancelId)
    {
        UIItemBaseWnd::ModeMsg(kModeMake, 0, reinterpret_cast<intptr_t>(m_slots.data()));
        bool returned = false;
        for (ITEM_RECORD& slot : m_slots)
            if (slot.GetItemId() != 0)
            {
                g_sessionMgr.AddInventoryItem(slot, false);
                slot.Clear();
                returned = true;
            }
        if (returned)
            g_windowMgr.RefreshItemWindows();
        if (UIWindow* items = g_windowMgr.GetWindow(WID_ITEM))
            items->SendMsg(this, UIItemBaseWnd::kMsgRefresh);
    }
    else
    {
        return;
    }
    g_windowMgr.DeleteWindow(WID_MAKE_TARGET_PROCESS);
}

std::vector<uint8_t> UIMakeTargetProcessWnd::GetReplayState()
{
    std::vector<std::vector<uint8_t>> payloads(1);
    ItemOfferListParts::PutU32(payloads[0], static_cast<uint32_t>(m_productId));
    return ItemOfferListParts::StateGroup(kStateTag, kEntryTag, payloads);
}

int64_t UIMakeTargetProcessWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        Press(static_cast<int>(a));
        return 0;
    case 40:
        m_productId = static_cast<int>(a);
        Invalidate();
        return 0;
    case 75:
        GiveBack(reinterpret_cast<const char*>(a));
        return 0;
    case 123:
    {
        std::vector<std::vector<uint8_t>> payloads;
        if (b > 0 && ItemOfferListParts::ReadStateGroup(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b),
                                                        kStateTag, kEntryTag, 4, &payloads))
            for (const std::vector<uint8_t>& p : payloads)
                SendMsg(this, 40, static_cast<intptr_t>(ItemOfferListParts::GetU32(p.data())));
        return 0;
    }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMakeTargetProcessWnd::OnDraw()
{
    ItemOfferListParts::DrawFrame(this, 0, false);
    if (TakesAdditives(m_productId))
    {
        const CBitmapRes* bar = GetUIBitmap(UIPath("basic_interface\\btnbar_right2.bmp"));
        const int barHeight = bar ? bar->GetHeight() : 0;
        for (int i = 0; i < kSlotCount; ++i)
        {
            const int x = kMakeSlotX[i];
            DrawItemWinMid(x - 4, m_height - barHeight - 32);
            const ITEM_RECORD& slot = m_slots[static_cast<size_t>(i)];
            if (slot.GetItemId() != 0)
                DrawItemIcon(x, m_height - barHeight - 28, &slot, true);
        }
    }
    ITEM_RECORD product;
    product.SetItemId(m_productId);
    product.identified = true;
    product.refineLevel = 0;
    const int nameWidth = DrawItemNameWrapped(16, 2, &product, kMakeBlack, false);
    const char* make = MsgStr(kMakeMsg);
    TextOutWithShadow(16 + nameWidth, 2, make, static_cast<int>(std::char_traits<char>::length(make)), kMakeBlack, kMakeWhite,
                      0, kMakeFontHeight, false);
    const int secondWidth = DrawItemNameWrapped(16, 22, &product, kMakeBlack, false);
    const char* materials = MsgStr(kMaterialsMsg);
    TextOutWithShadow(16 + secondWidth, 22, materials, static_cast<int>(std::char_traits<char>::length(materials)),
                      kMakeBlack, kMakeWhite, 0, kMakeFontHeight, false);
    if (const ITEM_DESC* desc = FindItemDesc(m_productId))
    {
        int y = 42;
        for (const char* line : desc->identifiedDescription)
        {
            if (line)
                TextOutA(16, y, line, static_cast<int>(std::char_traits<char>::length(line)), 0, kMakeFontHeight, kMakeBlack,
                         false, false);
            y += 20;
        }
    }
}
