#include "windows/boxes/UIVorizaUpgradeBoxWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIVorizaUpgradeBox_IngredientInfoWnd.h"
#include "windows/boxes/UIVorizaUpgradeBox_IngredientListWnd.h"
#include "windows/boxes/VorizaWindows.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>

namespace
{
constexpr const char* kUpgradeBoxTable = "tblVorizaUpgradeBox";
constexpr int kUpgradeBoxClickMsg = 6;
constexpr int kUpgradeBoxNeedTitleMsg = 2896;
constexpr int kUpgradeBoxTitleHeight = 16;
} // namespace

void UIVorizaUpgradeBoxWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, 0);
    m_ingredientList = new UIVorizaUpgradeBox_IngredientListWnd;
    m_ingredientList->Create(150, 204);
    m_ingredientList->Move(241, 17);
    AddChild(m_ingredientList);
    VorizaWindows::AddButton(*this, "btn_cancel", 280, 226, kCloseId);
    m_makeButton = VorizaWindows::AddButton(*this, "btn_make", 340, 226, kMakeId);
    m_moveButton = VorizaWindows::AddButton(*this, "btn_moveitem", 213, 110, kMoveId);
    m_makeButton->m_disabled = true;
    m_moveButton->m_disabled = true;
}

// Destroying the box, whatever the reason, tells the server.
UIVorizaUpgradeBoxWnd::~UIVorizaUpgradeBoxWnd()
{
    m_slotItem = ITEM_RECORD();
    VorizaWindows::SendClose(kClosePacket);
}

void UIVorizaUpgradeBoxWnd::SetBoxItem(int boxItemId)
{
    m_boxItemId = boxItemId;
    ITEM_RECORD box;
    box.SetItemId(boxItemId);
    box.identified = true;
    m_title = box.GetDisplayName();
    int lowest = 0, highest = 0, options = 0;
    const char* source = nullptr;
    if (CLuaBridge* lua = VorizaWindows::Lua())
    {
        if (!lua->CallTableFunc(kUpgradeBoxTable, "get_min_need_refine", "d>d", boxItemId, &lowest))
            lowest = 0;
        if (!lua->CallTableFunc(kUpgradeBoxTable, "get_max_need_refine", "d>d", boxItemId, &highest))
            highest = 0;
        if (!lua->CallTableFunc(kUpgradeBoxTable, "get_min_need_option_num", "d>d", boxItemId, &options))
            options = 0;
        m_minOptions = options;
        m_ingredientList->SetRules(lowest, highest, options);
        lua->CallTableFunc(kUpgradeBoxTable, "set_resource_item_list", "d", boxItemId);
        m_ingredientList->SendMsg(this, UIVorizaUpgradeBox_IngredientListWnd::kRebuildMsg);
        if (!lua->CallTableFunc(kUpgradeBoxTable, "get_need_source_string", "d>s", boxItemId, &source))
            source = nullptr;
    }
    m_sourceText = source ? source : "";
    Invalidate();
}

void UIVorizaUpgradeBoxWnd::AddIngredientKind(int itemId)
{
    m_ingredientList->AddKind(itemId);
}

void UIVorizaUpgradeBoxWnd::SetBusy(bool busy)
{
    m_busy = busy;
    if (busy)
        m_makeButton->m_disabled = true;
    m_makeButton->Invalidate();
    Invalidate();
}

std::vector<uint8_t> UIVorizaUpgradeBoxWnd::MakeRequest() const
{
    std::vector<uint8_t> out;
    UIWindowPackets::Put16(out, kMakePacket);
    UIWindowPackets::Put32(out, m_boxItemId);
    UIWindowPackets::Put16(out, m_slotItem.index);
    return out;
}

bool UIVorizaUpgradeBoxWnd::InSlot(int x, int y) const
{
    return x >= kSlotX && x < kSlotX + kSlotSize && y >= kSlotY && y < kSlotY + kSlotSize;
}

void UIVorizaUpgradeBoxWnd::Put(int index)
{
    if (SlotFilled() || !m_ingredientList->Take(index))
        return;
    m_slotItem = g_sessionMgr.GetInventoryItem(index);
    m_slotItem.name = VorizaWindows::ComposedName(m_slotItem);
    Invalidate();
}

void UIVorizaUpgradeBoxWnd::Release(int index)
{
    if (!SlotFilled() || m_slotItem.index != index)
        return;
    m_slotItem = ITEM_RECORD();
    Invalidate();
    m_ingredientList->AddInventoryItem(index);
}

void UIVorizaUpgradeBoxWnd::OnProcess()
{
    bool anySelected = false;
    for (const UIVorizaUpgradeBox_IngredientInfoWnd* row : m_ingredientList->Rows())
        anySelected = anySelected || row->m_selected;
    const bool moveDisabled = m_moveButton->m_disabled;
    if (anySelected && !SlotFilled())
        m_moveButton->m_disabled = false;
    else if (!anySelected)
        m_moveButton->m_disabled = true;
    if (!m_busy)
        m_makeButton->m_disabled = !SlotFilled();
    if (moveDisabled != m_moveButton->m_disabled)
        Invalidate();
    if (!m_notifyText.empty() && platform::Clock::Milliseconds() - m_notifyTime > VorizaWindows::kNoticeMs)
    {
        m_notifyText.clear();
        Invalidate();
    }
}

void UIVorizaUpgradeBoxWnd::OnDraw()
{
    DrawBitmap(0, 0, VorizaWindows::Bitmap("bg_vorizaUpgrade.bmp"), 0);
    if (!m_title.empty())
        DrawTitleBar(false, m_title.c_str(), 0);
    TextOutCentered(35, 47, MsgStr(kUpgradeBoxNeedTitleMsg), 156, 0, 11, 0xCD7A51, false);
    TextOutCentered(35, 63, m_sourceText.c_str(), 156, 0, 11, 0x844A42, false);
    if (SlotFilled())
        DrawItemIcon(kSlotX, kSlotY, &m_slotItem, true);
    VorizaWindows::DrawNotice(*this, m_notifyText, m_notifyTime);
}

void UIVorizaUpgradeBoxWnd::OnLBtnDown(int x, int y)
{
    if (y <= kUpgradeBoxTitleHeight)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (SlotFilled() && InSlot(x, y))
        VorizaWindows::StartDrag(VorizaWindows::kSlotDrag, m_slotItem, 1);
}

void UIVorizaUpgradeBoxWnd::OnLBtnDblClk(int x, int y)
{
    if (SlotFilled() && InSlot(x, y))
        SendMsg(this, kReleaseMsg, m_slotItem.index);
}

void UIVorizaUpgradeBoxWnd::OnMouseHover(int x, int y)
{
    if (SlotFilled() && InSlot(x, y))
        VorizaWindows::Balloon(*this, kSlotX, kSlotY - 20, m_slotItem.name);
}

void UIVorizaUpgradeBoxWnd::OnRBtnDown(int x, int y)
{
    if (SlotFilled() && InSlot(x, y))
        VorizaWindows::Describe(m_slotItem);
}

void UIVorizaUpgradeBoxWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CGameMode* mode = VorizaWindows::GameMode();
    if (mode && mode->m_drag.sourceKind == VorizaWindows::kRowDrag && !SlotFilled())
        SendMsg(this, kPutMsg, mode->m_drag.itemNumber);
    VorizaWindows::EndDrag();
}

int64_t UIVorizaUpgradeBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kUpgradeBoxClickMsg:
        if (a == kCloseId)
            g_windowMgr.DeleteWindow(WID_VORIZA_UPGRADE_BOX);
        else if (a == kMoveId)
        {
            for (const UIVorizaUpgradeBox_IngredientInfoWnd* row : m_ingredientList->Rows())
                if (row->m_selected)
                {
                    SendMsg(this, kPutMsg, row->m_item.index);
                    break;
                }
        }
        else if (a == kMakeId && SlotFilled())
        {
            UIWindowPackets::Send(MakeRequest());
            SetBusy(true);
        }
        return 0;
    case kSetBoxMsg:
        SetBoxItem(static_cast<int>(a));
        return 0;
    case kPutMsg:
        Put(static_cast<int>(a));
        return 0;
    case kReleaseMsg:
        Release(static_cast<int>(a));
        return 0;
    case VorizaWindows::kNoticeMsg:
        m_notifyText = a ? reinterpret_cast<const char*>(a) : "";
        m_notifyTime = platform::Clock::Milliseconds();
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
