#include "windows/boxes/CMergeItemWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace CMergeItemParts
{
constexpr int kMergeTitleMsg = 2169;
constexpr int kMergeTooFewMsg = 2170;
constexpr int kMergeBalloonMsg = 183;
constexpr int kMergeClickMsg = 2;
constexpr int kMergeGripSize = 16;
constexpr uint32_t kMergeGripColour = 0xFFFF00FF;
constexpr uint16_t kMergeRequest = 0x096E, kMergeCancel = 0x0974;

bool MergeCtrlFromKeyboard()
{
    return platform::KeyboardState::IsDown(platform::VK_CONTROL);
}

void SendMergeCancel()
{
    UIWindowPackets::SendId(kMergeCancel);
}

} // namespace CMergeItemParts

using namespace CMergeItemParts;

bool (*CMergeItemWnd::s_ctrlHeld)() = MergeCtrlFromKeyboard;

CMergeItemWnd::~CMergeItemWnd() = default;

void CMergeItemWnd::OnCreate(int cx, int cy)
{
    CreateControls();
    Layout(cx, cy);
}

void CMergeItemWnd::CreateControls()
{
    m_ok = UIDialogParts::AddButton(this, kOkId, 0, 0, "btn_ok", "OK");
    m_cancel = UIDialogParts::AddButton(this, kCancelId, 0, 0, "btn_cancel", "Cancel");
    m_close = AddCloseButton(nullptr, 240);
    if (m_close)
        m_close->m_id = kCloseId;
    m_grip = new UIResizer;
    m_grip->Create(kMergeGripSize, kMergeGripSize);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_grip->SetColors(kMergeGripColour, kMergeGripColour);
    AddChild(m_grip);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(0, kGridY - 3, UIScrollBar::VERTICAL, 10);
    AddChild(m_scrollBar);
}

void CMergeItemWnd::OnProcess() {}

void CMergeItemWnd::Resize(int cx, int cy)
{
    UIFrameWnd::Resize(cx, cy);
    if (m_ok)
        m_ok->Move(cx - 110, cy - 25);
    if (m_cancel)
        m_cancel->Move(cx - 60, cy - 25);
    if (m_close)
        m_close->Move(cx - 14, 3);
    if (m_grip)
        m_grip->Move(cx - 15, cy - 15);
    if (m_scrollBar)
    {
        m_scrollBar->Move(cx - 15, 17);
        m_scrollBar->Resize(m_scrollBar->m_width, cy - 38);
    }
    UpdateScroll();
}

void CMergeItemWnd::Layout(int width, int height)
{
    if (height <= 0)
        return;
    const int a = (width - 20) / kCell, b = (height - 50) / kCell;
    const int w = a <= 4 ? 185 : a <= 10 ? a * kCell + 10 : 360;
    const int h = b <= 2 ? 125 : b < 7 ? b * kCell + 20 : 230;
    if (w + 10 != m_width || h + 30 != m_height)
    {
        Resize(w + 10, h + 30);
        m_columns = (m_width - 20) / kCell;
        m_rows = (m_height - 50) / kCell;
        m_cells = m_columns * m_rows;
        UpdateScroll();
    }
    g_windowMgr.StoreWindowRect(this);
}

void CMergeItemWnd::UpdateScroll()
{
    if (m_columns <= 0)
        return;
    int total = m_stackCount / m_columns;
    if (total > 0)
        ++total;
    m_maxFirstRow = total - m_rows;
    if (m_maxFirstRow > 0)
        m_firstRow = std::clamp(m_firstRow, 0, m_maxFirstRow);
    else
        m_firstRow = m_maxFirstRow = 0;
    if (m_scrollBar)
    {
        m_scrollBar->SetRange(m_maxFirstRow, m_rows, total);
        m_scrollBar->SetPos(m_firstRow);
        m_scrollBar->Invalidate();
    }
}

UICheckBox* CMergeItemWnd::BoxOf(int index) const
{
    for (UICheckBox* box : m_boxes)
        if (box->m_groupValue == index)
            return box;
    return nullptr;
}

void CMergeItemWnd::AddStacks(const uint16_t* indices, int count)
{
    if (!indices || count <= 0)
        return;
    m_stackCount = count;
    for (int i = 0; i < count; ++i)
    {
        auto* box = new UICheckBox;
        box->Create(12, 12);
        box->SetBitmaps(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str());
        box->m_groupValue = indices[i];
        box->m_groupMsg = kMergeClickMsg;
        box->m_id = 0;
        box->SetShow(0);
        m_boxes.push_back(box);
        AddChild(box);
    }
    Layout(m_width, m_height);
    UpdateScroll();
}

int CMergeItemWnd::ItemAt(int x, int y) const
{
    if (m_columns <= 0)
        return -1;
    const int xr = x - kGridX, yr = y - kGridY;
    if (xr < 0 || yr < 0)
        return -1;
    const int position = xr / kCell + (m_firstRow + yr / kCell) * m_columns;
    if (position >= m_stackCount || position >= static_cast<int>(m_boxes.size()))
        return -1;
    const int dx = xr % kCell - 15, dy = yr % kCell - 12;
    if (std::sqrt(static_cast<double>(dx * dx + dy * dy)) >= 10.0)
        return -1;
    return m_boxes[static_cast<size_t>(position)]->m_groupValue;
}

void CMergeItemWnd::SelectSameKind(int index)
{
    if (!s_ctrlHeld || !s_ctrlHeld())
        return;
    const int id = g_sessionMgr.GetInventoryItem(index).GetItemId();
    const UICheckBox* clicked = BoxOf(index);
    bool check = clicked && clicked->GetCheck() != 0;
    for (const UICheckBox* box : m_boxes)
        if (box != clicked && box->GetCheck() == 0 && g_sessionMgr.GetInventoryItem(box->m_groupValue).GetItemId() == id)
            check = true;
    for (UICheckBox* box : m_boxes)
    {
        const bool same = id != 0 && g_sessionMgr.GetInventoryItem(box->m_groupValue).GetItemId() == id;
        box->SetCheckNoNotify(same && check ? 1 : 0);
        box->Invalidate();
    }
}

void CMergeItemWnd::SendMerge()
{
    std::vector<int> checked;
    for (const UICheckBox* box : m_boxes)
        if (box->GetCheck())
            checked.push_back(box->m_groupValue);
    if (checked.size() < 2)
    {
        UIItemBaseWnd::ChatNotice(kMergeTooFewMsg);
        return;
    }
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kMergeRequest);
    UIWindowPackets::Put16(packet, static_cast<int>(4 + 2 * checked.size()));
    for (int index : checked)
        UIWindowPackets::Put16(packet, index);
    UIWindowPackets::Send(packet);
}

void CMergeItemWnd::TakeNewAmount(int index, int amount)
{
    ITEM_RECORD stack = g_sessionMgr.GetInventoryItem(index);
    if (stack.index == 0)
        return; // a stack no longer held gets no entry
    g_sessionMgr.RemoveInventoryItem(index, stack.count);
    stack.count = amount;
    g_sessionMgr.AddInventoryItem(stack, true);
}

int64_t CMergeItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMergeClickMsg:
        SelectSameKind(static_cast<int>(a));
        return 0;
    case 6:
        if (a == kOkId)
        {
            SendMerge();
        }
        else if (a == kCancelId || a == kCloseId)
        {
            SendMergeCancel();
            g_windowMgr.DeleteWindow(WID_MERGE_ITEM);
        }
        return 0;
    case 7:
        if (a != 0)
        {
            m_firstRow += static_cast<int>(a);
            UpdateScroll();
            Invalidate();
        }
        return 0;
    case 14:
        if (a == UIResizer::BOTTOM_RIGHT)
            Layout(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case 34:
        AddStacks(reinterpret_cast<const uint16_t*>(a), static_cast<int>(b));
        return 0;
    case 60:
        TakeNewAmount(static_cast<int>(a), static_cast<int>(b));
        return 0;
    default:
        (void)sender;
        (void)d;
        return 0;
    }
}

void CMergeItemWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int index = ItemAt(x, y);
    if (UICheckBox* box = index >= 0 ? BoxOf(index) : nullptr)
        box->SetCheck(box->GetCheck() ? 0 : 1);
    SelectSameKind(index);
}

void CMergeItemWnd::OnMouseHover(int x, int y)
{
    const int index = ItemAt(x, y);
    if (index < 0)
        return;
    const ITEM_RECORD stack = g_sessionMgr.GetInventoryItem(index);
    if (stack.index == 0)
        return;
    const std::string text = FormatMsgText(MsgStr(kMergeBalloonMsg),
                                           {CSessionMgr::GetItemDisplayName(stack), std::to_string(stack.count)});
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(text.c_str(), m_x + x, m_y + y, CSessionMgr::GetItemNameColor(stack), 0, true);
}

void CMergeItemWnd::OnWheel(int delta)
{
    if (m_maxFirstRow <= 0)
        return;
    const int step = std::min(m_rows - 1, 3);
    SendMsg(m_scrollBar, 7, delta < 0 ? step : -step);
}

void CMergeItemWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(kMergeTitleMsg), 0);
    FillRect(0, 17, m_width, m_height - 17, SkinColorChip(2, 2));
    for (int i = 0; i < m_cells; ++i)
        DrawItemWinMid((i % m_columns) * kCell + kGridX, (i / m_columns) * kCell + kGridY);
    for (UICheckBox* box : m_boxes)
        box->SetShow(0);
    for (int k = 0; m_firstRow * m_columns + k < m_stackCount && k < m_cells; ++k)
    {
        const size_t position = static_cast<size_t>(m_firstRow * m_columns + k);
        if (position >= m_boxes.size())
            break;
        UICheckBox* box = m_boxes[position];
        const ITEM_RECORD stack = g_sessionMgr.GetInventoryItem(box->m_groupValue);
        if (stack.index == 0)
            continue;
        box->Move((k % m_columns) * kCell + kGridX, (k / m_columns) * kCell + 40);
        box->SetShow(1);
        DrawItemIconWithCount((k % m_columns) * kCell + 15, (k / m_columns) * kCell + 22, &stack, stack.identified,
                              false);
    }
    DrawButtonBar(2, 0, 1);
}
