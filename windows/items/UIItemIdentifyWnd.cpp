#include "windows/items/UIItemIdentifyWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kTitleMsg = 521;
constexpr int kTitleBand = 17;
constexpr int kScrollMsg = 7;
constexpr int kPageUpMsg = 9;
constexpr int kPageDownMsg = 10;
constexpr int kAddItemMsg = 31;
constexpr int kRedrawMsg = 60;
constexpr int kEmptyMsg = 75;
constexpr int kButtonMsg = 6;
constexpr int kMaxWheelStep = 3;
// The replay state: the list as the list packet that fills it, between two empty blocks.

void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

uint32_t ReadU16(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}

} // namespace

void UIItemIdentifyWnd::OnCreate(int cx, int cy)
{
    m_title = MsgStr(kTitleMsg);
    m_firstRow = 0;
    m_selection = -1;
    m_scrollActive = false;
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, kFirstRowY, UIScrollBar::VERTICAL, cy - 55);
    AddChild(m_scrollBar);
    UpdateScrollBar();
    UIDialogParts::AddButton(this, kOk, cx - 92, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, cx - 46, cy - 24, "btn_cancel", "Cancel");
    m_defaultButtonId = kOk;
}

void UIItemIdentifyWnd::UpdateScrollBar()
{
    const int total = (static_cast<int>(m_items.size()) + kColumns - 1) / kColumns;
    const int maxRow = std::max(0, total - kVisibleRows);
    m_scrollActive = maxRow != 0;
    if (!m_scrollBar)
        return;
    if (m_scrollActive)
    {
        m_scrollBar->SetRange(maxRow, kVisibleRows, total);
        m_firstRow = std::clamp(m_firstRow, 0, total - kVisibleRows);
        m_scrollBar->SetPos(m_firstRow);
    }
    else
    {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, kVisibleRows, total);
    }
    m_scrollBar->Invalidate();
}

int UIItemIdentifyWnd::Scroll(int rows)
{
    const int before = m_firstRow;
    m_firstRow += rows;
    UpdateScrollBar();
    if (!m_scrollActive)
        m_firstRow = 0;
    if (m_firstRow != before)
        Invalidate();
    return m_firstRow - before;
}

bool UIItemIdentifyWnd::GetItemAt(int position, ITEM_RECORD& out) const
{
    if (position < 0 || static_cast<size_t>(position) >= m_items.size())
    {
        out = ITEM_RECORD{};
        return false;
    }
    out = m_items[static_cast<size_t>(position)];
    return true;
}

bool UIItemIdentifyWnd::GetSelectedItem(ITEM_RECORD& out) const
{
    return GetItemAt(m_selection, out);
}

void UIItemIdentifyWnd::Press(intptr_t button, intptr_t b, intptr_t c, intptr_t d)
{
    // The event keeps the entry chosen in its selection value; a replay hands it back there.
    const bool fourth = SelectionSlot() == 3;
    RecordUIEvent(static_cast<int>(button), static_cast<int>(b), fourth ? static_cast<int>(c) : m_selection,
                  fourth ? m_selection : static_cast<int>(d));
    if (UIReplayPlaying())
    {
        m_selection = static_cast<int>(fourth ? d : c);
        if (fourth)
            Invalidate();
    }
    if (button == kOk)
        OnOk(m_selection);
    else if (button == kCancel)
        OnCancel();
}

bool UIItemIdentifyWnd::HandleListMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int64_t& answer)
{
    answer = 0;
    switch (msg)
    {
    case kButtonMsg:
        Press(a, b, c, d);
        return true;
    case kScrollMsg:
        answer = Scroll(static_cast<int>(a));
        return true;
    case kPageUpMsg:
        answer = Scroll(-(kVisibleRows - 1));
        return true;
    case kPageDownMsg:
        answer = Scroll(kVisibleRows - 1);
        return true;
    case kAddItemMsg:
        m_items.push_back(g_sessionMgr.GetInventoryItem(static_cast<int>(b)));
        SendMsg(this, kRedrawMsg);
        return true;
    case kRedrawMsg:
        UpdateScrollBar();
        Invalidate();
        return true;
    case kEmptyMsg:
        m_items.clear();
        return true;
    default:
        return false;
    }
}

int64_t UIItemIdentifyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    int64_t answer = 0;
    if (HandleListMsg(msg, a, b, c, d, answer))
        return answer;
    switch (msg)
    {
    case kMsgLayout:
        ApplyLayout(a);
        return 0;
    case kMsgRestore:
        RestoreReplayState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemIdentifyWnd::OnLBtnDown(int x, int y)
{
    if (y < kTitleBand)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (UIReplayPlaying())
        return;
    int chosen = -1;
    if (x >= 4 && x <= m_width - 14 && y >= kFirstRowY && y < kFirstRowY + kRowHeight * kVisibleRows)
    {
        const int position = m_firstRow + (y - kFirstRowY) / kRowHeight;
        if (position < static_cast<int>(m_items.size()))
            chosen = position;
    }
    if (chosen != m_selection)
    {
        m_selection = chosen;
        Invalidate();
    }
}

void UIItemIdentifyWnd::OnLBtnDblClk(int x, int y)
{
    OnLBtnDown(x, y);
    SendMsg(this, kButtonMsg, kOk);
}

void UIItemIdentifyWnd::OnWheel(int delta)
{
    if (!m_scrollActive)
        return;
    const int step = std::min(kVisibleRows - 1, kMaxWheelStep);
    SendMsg(m_scrollBar, kScrollMsg, delta < 0 ? step : -step);
}

void UIItemIdentifyWnd::DrawEntry(size_t position, int y)
{
    const ITEM_RECORD& item = m_items[position];
    DrawItemIcon(8, y, &item, false);
    DrawItemNameWrapped(40, y, &item, 0, false);
    if (item.grade >= 1)
    {
        char name[64];
        std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", item.grade);
        DrawBitmap(8, y + 12, GetUIBitmap(UIPath(name)), 1);
    }
}

void UIItemIdentifyWnd::OnDraw()
{
    const int bar = DrawTitleBar(false, DrawnTitle().c_str(), 0);
    DrawBody(bar, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    int drawn = 0;
    for (size_t n = static_cast<size_t>(m_firstRow) * kColumns; n < m_items.size(); ++n)
    {
        if (drawn >= kVisibleRows * kColumns)
            break;
        const int y = kFirstRowY + kRowHeight * (drawn / kColumns);
        if (static_cast<int>(n) == m_selection)
            FillRect(5, y - 3, m_width - 24, 30, SkinColorChip(6, 2));
        DrawEntry(n, y);
        ++drawn;
    }
}

std::vector<uint8_t> UIItemIdentifyWnd::MakeTlvRecord(uint16_t tag, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, static_cast<int16_t>(tag), data);
    return out;
}

std::vector<uint8_t> UIItemIdentifyWnd::GetReplayState()
{
    const ReplayForm form = Form();
    // A list longer than one packet can say is cut to what the length field holds.
    const size_t count = std::min<size_t>(m_items.size(), (0xFFFF - 4) / 2);
    std::vector<uint8_t> list;
    PutU16(list, form.packet);
    PutU16(list, static_cast<uint32_t>(4 + 2 * count));
    for (size_t i = 0; i < count; ++i)
        PutU16(list, static_cast<uint32_t>(m_items[i].index));
    std::vector<uint8_t> out = MakeTlvRecord(form.begin, {});
    const std::vector<uint8_t> listBlock = MakeTlvRecord(form.list, list);
    out.insert(out.end(), listBlock.begin(), listBlock.end());
    const std::vector<uint8_t> end = MakeTlvRecord(form.end, {});
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

bool UIItemIdentifyWnd::RestoreReplayState(const uint8_t* data, size_t size)
{
    const ReplayForm form = Form();
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, static_cast<int16_t>(form.begin), &blocks))
        return false;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        const auto tag = static_cast<uint16_t>(block.tag);
        if (tag == form.end)
            return true;
        if (!RestoreBlock(tag, data + block.offset, block.length))
            return false;
    }
    return true;
}

bool UIItemIdentifyWnd::RestoreBlock(uint16_t tag, const uint8_t* data, size_t size)
{
    const ReplayForm form = Form();
    if (tag != form.list)
        return true;
    // The list packet: id, length, then 16-bit inventory indexes up to its own length,
    // which may not run past the block.
    if (size < 4 || ReadU16(data) != form.packet)
        return false;
    const size_t length = ReadU16(data + 2);
    if (length < 4 || length > size)
        return false;
    std::vector<int> indexes;
    for (size_t at = 4; at + 2 <= length; at += 2)
        indexes.push_back(static_cast<int16_t>(ReadU16(data + at)));
    FillFromIndexes(indexes);
    return true;
}

void UIItemIdentifyWnd::FillFromIndexes(const std::vector<int>& indexes)
{
    SendMsg(this, 75);
    for (int index : indexes)
    {
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
        if (item.index != 0)
            SendMsg(this, 31, 0, item.index);
    }
    SendMsg(this, 60);
}

void UIItemIdentifyWnd::ApplyLayout(intptr_t record)
{
    m_windowInfo = g_windowMgr.LayoutAt(record);
    if (!m_windowInfo)
        return;
    UIRectInfo& r = *m_windowInfo;
    const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
    if (r.width != kSize || r.height != kSize || r.x < 0 || r.y < 0 || r.x + r.width > sw || r.y + r.height > sh)
    {
        r.x = (sw - 640) / 2 + 200;
        r.y = sh * 200 / 480;
        r.width = kSize;
        r.height = kSize;
    }
    Move(r.x, r.y);
}

void UIItemIdentifyWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
}

void UIItemIdentifyWnd::Request(int msg, intptr_t a, intptr_t b)
{
    if (CMode* game = g_modeMgr.GetGameMode())
        game->SendMsg(msg, a, b);
}

void UIItemIdentifyWnd::OnOk(int selection)
{
    if (selection < 0)
        return;
    ITEM_RECORD item;
    if (GetItemAt(selection, item))
        Request(kIdentifyMsg, item.index);
    g_windowMgr.DeleteWindow(WindowId());
}

void UIItemIdentifyWnd::OnCancel()
{
    Request(kIdentifyMsg, -1);
    g_windowMgr.DeleteWindow(WindowId());
}
