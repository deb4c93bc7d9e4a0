#include "windows/boxes/UIVorizaBoxWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/time/Clock.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIIngredientInfoWnd.h"
#include "windows/boxes/UIVorizaBox_IngredientListWnd.h"
#include "windows/boxes/VorizaWindows.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>

namespace
{
constexpr const char* kVorizaBoxTable = "tblVorizaDdukddakBox";
constexpr int kVorizaBoxClickMsg = 6;
constexpr int kVorizaBoxNeedTitleMsg = 2896;
constexpr int kVorizaBoxTitleHeight = 16;
} // namespace

void UIVorizaBoxWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, 0);
    m_ingredientList = new UIVorizaBox_IngredientListWnd;
    m_ingredientList->Create(150, 204);
    m_ingredientList->Move(241, 17);
    AddChild(m_ingredientList);
    VorizaWindows::AddButton(*this, "btn_cancel", 280, 226, kCloseId);
    m_makeButton = VorizaWindows::AddButton(*this, "btn_make", 340, 226, kMakeId);
    m_moveButton = VorizaWindows::AddButton(*this, "btn_moveitem", 213, 110, kMoveId);
    m_makeButton->m_disabled = true;
}

// Destroying the box, whatever the reason, tells the server.
UIVorizaBoxWnd::~UIVorizaBoxWnd()
{
    VorizaWindows::SendClose(kClosePacket);
}

void UIVorizaBoxWnd::SetBoxItem(int boxItemId)
{
    m_boxItemId = boxItemId;
    ITEM_RECORD box;
    box.SetItemId(boxItemId);
    box.identified = true;
    m_title = box.GetItemName();
    // A call that fails leaves its value at 0 or empty.
    int lowest = 0, highest = 0, need = 0;
    const char* source = nullptr;
    if (CLuaBridge* lua = VorizaWindows::Lua())
    {
        lua->CallTableFunc(kVorizaBoxTable, "set_resource_item_list", "d", boxItemId);
        if (!lua->CallTableFunc(kVorizaBoxTable, "get_min_need_refine", "d>d", boxItemId, &lowest))
            lowest = 0;
        if (!lua->CallTableFunc(kVorizaBoxTable, "get_max_need_refine", "d>d", boxItemId, &highest))
            highest = 0;
        m_ingredientList->SetRefineRange(lowest, highest);
        m_ingredientList->SendMsg(this, UIVorizaBox_IngredientListWnd::kRebuildMsg);
        if (!lua->CallTableFunc(kVorizaBoxTable, "get_need_item_count", "d>d", boxItemId, &need))
            need = 0;
        if (!lua->CallTableFunc(kVorizaBoxTable, "get_need_source_string", "d>s", boxItemId, &source))
            source = nullptr;
    }
    m_needCount = need;
    m_sourceText = source ? source : "";
    Invalidate();
}

void UIVorizaBoxWnd::AddIngredientKind(int itemId, int count)
{
    m_ingredientList->AddKind(itemId, count);
}

bool UIVorizaBoxWnd::AddSelected(int index, int count)
{
    if (HeldCount() >= kMostPortions ||
        std::any_of(m_heldPortions.begin(), m_heldPortions.end(), [index](const ITEM_RECORD& r) { return r.index == index; }))
        return false;
    ITEM_RECORD portion = g_sessionMgr.GetInventoryItem(index);
    portion.count = count;
    portion.name = VorizaWindows::ComposedName(portion);
    m_heldPortions.push_back(portion);
    if (HeldCount() == m_needCount)
        m_moveButton->m_disabled = true;
    Invalidate();
    return true;
}

UIVorizaBoxWnd::Point UIVorizaBoxWnd::GetSlotPos(int n) const
{
    if (n < 0 || n > HeldCount())
        return {};
    const bool six = HeldCount() >= 6;
    const int y = n >= 5 ? 183 : six ? 152 : 162;
    const int x = (n >= 5 ? 42 : six ? 25 : 33) + (n % 5) * 34;
    return {x, y};
}

ITEM_RECORD UIVorizaBoxWnd::GetSlotItemAt(int x, int y) const
{
    for (int n = 0; n < HeldCount(); ++n)
    {
        const Point p = GetSlotPos(n);
        if (x >= p.x && x <= p.x + kSlotSize && y >= p.y && y <= p.y + kSlotSize)
            return m_heldPortions[static_cast<size_t>(n)];
    }
    return ITEM_RECORD();
}

void UIVorizaBoxWnd::SetBusy(bool busy)
{
    m_busy = busy;
    if (busy)
        m_makeButton->m_disabled = true;
    m_makeButton->Invalidate();
    Invalidate();
}

std::vector<uint8_t> UIVorizaBoxWnd::MakeRequest() const
{
    std::vector<uint8_t> out;
    UIWindowPackets::Put16(out, kMakePacket);
    UIWindowPackets::Put16(out, 8 + 4 * HeldCount());
    UIWindowPackets::Put32(out, m_boxItemId);
    for (const ITEM_RECORD& portion : m_heldPortions)
    {
        UIWindowPackets::Put16(out, portion.index);
        UIWindowPackets::Put16(out, portion.count);
    }
    return out;
}

void UIVorizaBoxWnd::Release(int index)
{
    const auto it = std::find_if(m_heldPortions.begin(), m_heldPortions.end(),
                                 [index](const ITEM_RECORD& r) { return r.index == index; });
    if (it == m_heldPortions.end())
        return;
    m_heldPortions.erase(it);
    if (HeldCount() < m_needCount)
        m_moveButton->m_disabled = false;
    Invalidate();
}

void UIVorizaBoxWnd::MoveSelected()
{
    for (UIIngredientInfoWnd* row : m_ingredientList->Rows())
    {
        if (!row->m_selected)
            continue;
        if (!row->m_disabled &&
            m_ingredientList->SendMsg(this, UIVorizaBox_IngredientListWnd::kTakeMsg, row->m_item.index) >= 0)
            AddSelected(row->m_item.index, row->m_portionSize);
        return;
    }
}

void UIVorizaBoxWnd::OnProcess()
{
    if (!m_busy)
    {
        const bool ready = HeldCount() == m_needCount;
        if (m_makeButton->m_disabled == ready)
        {
            m_makeButton->m_disabled = !ready;
            m_makeButton->Invalidate();
            Invalidate();
        }
    }
    if (!m_notifyText.empty() && platform::Clock::Milliseconds() - m_notifyTime > VorizaWindows::kNoticeMs)
    {
        m_notifyText.clear();
        Invalidate();
    }
}

void UIVorizaBoxWnd::OnDraw()
{
    DrawBitmap(0, 0, VorizaWindows::Bitmap("bg_voriza.bmp"), 0);
    if (!m_title.empty())
        DrawTitleBar(false, m_title.c_str(), 0);
    TextOutCentered(33, 47, MsgStr(kVorizaBoxNeedTitleMsg), 160, 0, 11, 0xCD7A51, false);
    TextOutCentered(33, 63, m_sourceText.c_str(), 160, 0, 11, 0x844A42, false);
    const std::string held = std::to_string(HeldCount());
    const std::string need = std::to_string(m_needCount);
    TextOutCentered(98, 76, held.c_str(), 14, 0, 11, 0xFFFFFF, false);
    TextOutCentered(115, 76, need.c_str(), 14, 0, 11, 0xFFFFFF, false);
    for (int n = 0; n < HeldCount(); ++n)
    {
        const Point p = GetSlotPos(n);
        DrawBitmap(p.x - 4, p.y + 11, VorizaWindows::Bitmap("shadow_item_off.bmp"), 0);
        DrawItemIconWithCount(p.x, p.y, &m_heldPortions[static_cast<size_t>(n)], true, false);
    }
    VorizaWindows::DrawNotice(*this, m_notifyText, m_notifyTime);
}

void UIVorizaBoxWnd::OnLBtnDown(int x, int y)
{
    if (y <= kVorizaBoxTitleHeight)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const ITEM_RECORD held = GetSlotItemAt(x, y);
    if (held.GetItemId() != 0)
        VorizaWindows::StartDrag(VorizaWindows::kSlotDrag, held, held.count);
}

void UIVorizaBoxWnd::OnLBtnDblClk(int x, int y)
{
    const ITEM_RECORD held = GetSlotItemAt(x, y);
    if (held.GetItemId() != 0 && m_ingredientList->AddInventoryItem(held.index))
        SendMsg(this, kReleaseMsg, held.index);
}

void UIVorizaBoxWnd::OnMouseHover(int x, int y)
{
    for (int n = 0; n < HeldCount(); ++n)
    {
        const Point p = GetSlotPos(n);
        if (x >= p.x && x <= p.x + kSlotSize && y >= p.y && y <= p.y + kSlotSize)
        {
            VorizaWindows::Balloon(*this, p.x, p.y - 20, m_heldPortions[static_cast<size_t>(n)].name);
            return;
        }
    }
}

void UIVorizaBoxWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD held = GetSlotItemAt(x, y);
    if (held.GetItemId() != 0)
        VorizaWindows::Describe(held);
}

void UIVorizaBoxWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CGameMode* mode = VorizaWindows::GameMode();
    if (mode && mode->m_drag.sourceKind == VorizaWindows::kRowDrag && HeldCount() < m_needCount)
    {
        const int index = mode->m_drag.itemNumber;
        const int count = mode->m_drag.count;
        if (m_ingredientList->SendMsg(this, UIVorizaBox_IngredientListWnd::kTakeMsg, index) >= 0)
            AddSelected(index, count);
    }
    VorizaWindows::EndDrag();
}

int64_t UIVorizaBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kVorizaBoxClickMsg:
        if (a == kCloseId)
            g_windowMgr.DeleteWindow(WID_VORIZA_BOX);
        else if (a == kMakeId)
        {
            UIWindowPackets::Send(MakeRequest());
            SetBusy(true);
        }
        else if (a == kMoveId)
            MoveSelected();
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
