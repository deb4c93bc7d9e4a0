#include "ui/windows/UIItemIdentifyWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/windows/UIDialogParts.h"

#include <algorithm>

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
constexpr uint16_t kStateBegin = 22300;
constexpr uint16_t kStateEnd = 22301;
constexpr uint16_t kStateList = 22303;
constexpr uint16_t kListPacket = 0x0177;

void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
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
    // The event keeps the entry chosen in the third value; a replay hands it back there.
    RecordUIEvent(static_cast<int>(button), static_cast<int>(b), m_selection, static_cast<int>(d));
    if (UIReplayPlaying())
        m_selection = static_cast<int>(c);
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
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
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

void UIItemIdentifyWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(18, 3, DrawnTitle().c_str(), -1, 0, 12, 0x000000, false, false);
    int drawn = 0;
    for (size_t n = static_cast<size_t>(m_firstRow) * kColumns; n < m_items.size(); ++n)
    {
        if (drawn >= kVisibleRows * kColumns)
            break;
        const int y = kFirstRowY + kRowHeight * (drawn / kColumns);
        const ITEM_RECORD& item = m_items[n];
        if (static_cast<int>(n) == m_selection)
            FillRect(5, y - 3, m_width - 24, 30, SkinColorChip(6, 2));
        DrawItemIcon(8, y, &item, false);
        const std::string name = CSessionMgr::GetItemDisplayName(item);
        TextOutA(40, y, name.c_str(), -1, 0, 12, 0x000000, false, false);
        ++drawn;
    }
}

std::vector<uint8_t> UIItemIdentifyWnd::MakeTlvRecord(uint16_t tag, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    PutU16(out, tag);
    const auto length = static_cast<uint32_t>(data.size());
    PutU16(out, length & 0xFFFF);
    PutU16(out, length >> 16);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> UIItemIdentifyWnd::GetReplayState()
{
    // A list longer than one packet can say is cut to what the length field holds.
    const size_t count = std::min<size_t>(m_items.size(), (0xFFFF - 4) / 2);
    std::vector<uint8_t> list;
    PutU16(list, kListPacket);
    PutU16(list, static_cast<uint32_t>(4 + 2 * count));
    for (size_t i = 0; i < count; ++i)
        PutU16(list, static_cast<uint32_t>(m_items[i].index));
    std::vector<uint8_t> out = MakeTlvRecord(kStateBegin, {});
    const std::vector<uint8_t> listBlock = MakeTlvRecord(kStateList, list);
    out.insert(out.end(), listBlock.begin(), listBlock.end());
    const std::vector<uint8_t> end = MakeTlvRecord(kStateEnd, {});
    out.insert(out.end(), end.begin(), end.end());
    return out;
}
