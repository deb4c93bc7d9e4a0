#include "windows/chat/UIBattleMsgOptionWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatLayoutStore.h"

#include <algorithm>

namespace UIBattleMsgOptionWndParts
{

constexpr int kBattleMsgLabels[UIBattleMsgOptionWnd::kLabelCount] = {
    1291, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286,
    1287, 1288, 1331, 1549, 1618, 1619, 1620, 1622, 1623, 2365, 2980};
constexpr int kBattleMsgTitle = 1289;
constexpr int kBattleMsgTitleSuffix = 1777;
constexpr int kBattleMsgFirstRowY = 17;

} // namespace UIBattleMsgOptionWndParts

int UIBattleMsgOptionWnd::LabelId(int kind)
{
    return kind >= 0 && kind < kLabelCount ? UIBattleMsgOptionWndParts::kBattleMsgLabels[kind] : 0;
}

void UIBattleMsgOptionWnd::OnCreate(int cx, int cy)
{
    m_title = MsgStr(UIBattleMsgOptionWndParts::kBattleMsgTitle);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 14, UIScrollBar::VERTICAL, cy - 38);
    AddChild(m_scrollBar);
    AddSystemButton();
    AddCloseButton("ESC", 0);
    m_allOnBox = new UICheckBox;
    m_allOnBox->Create(70, 12);
    m_allOnBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                   " all on");
    m_allOnBox->Move(20, cy - 16);
    m_allOnBox->SetCheckNoNotify(m_allOn ? 1 : 0);
    AddChild(m_allOnBox);
    m_visibleRows = (cy - 38) / kRowHeight;
    UpdateScrollBar();
}

void UIBattleMsgOptionWnd::UpdateScrollBar()
{
    m_canScroll = kLabelCount > m_visibleRows;
    if (!m_scrollBar)
        return;
    if (!m_canScroll)
    {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, m_visibleRows, kLabelCount);
    }
    else
    {
        const int maxRow = kLabelCount - m_visibleRows;
        m_scrollBar->SetRange(maxRow, m_visibleRows, kLabelCount);
        m_firstRow = std::clamp(m_firstRow, 0, maxRow);
        m_scrollBar->SetPos(m_firstRow);
    }
    m_scrollBar->Invalidate();
}

int UIBattleMsgOptionWnd::RowAt(int x, int y) const
{
    const int top = UIBattleMsgOptionWndParts::kBattleMsgFirstRowY;
    if (x < 0 || y <= 16 || y >= m_visibleRows * kRowHeight + top)
        return -1;
    int row = (y - top) / kRowHeight;
    for (int kind = m_firstRow; kind < kLabelCount; ++kind)
    {
        if (kind == kHiddenLabel)
            continue;
        if (row-- == 0)
            return kind;
    }
    return -1;
}

void UIBattleMsgOptionWnd::ShowTarget(int index, bool tab, int mode)
{
    if (index == m_targetIndex && tab == m_targetIsTab && mode != 2)
    {
        g_windowMgr.DeleteWindow(kWindowId);
        return;
    }
    if (mode == 1)
        return;
    m_targetIndex = index;
    m_targetIsTab = tab;
    // Looking up never adds a record: a missing target leaves the window as it was.
    if (const SubChatWndRecord* record = ChatLayoutStore::Find(tab, index); record && !record->name.empty())
    {
        bool all = true;
        for (int k = 0; k < kLabelCount; ++k)
        {
            m_filters[static_cast<size_t>(k)] = record->options[k] ? 1 : 0;
            all = all && record->options[k];
        }
        m_allOn = all;
        if (m_allOnBox)
        {
            m_allOnBox->SetCheckNoNotify(m_allOn ? 1 : 0);
            m_allOnBox->Invalidate();
        }
        m_title = record->name + MsgStr(UIBattleMsgOptionWndParts::kBattleMsgTitleSuffix);
        Invalidate();
    }
    UpdateScrollBar();
}

void UIBattleMsgOptionWnd::Scroll(int delta)
{
    const int before = m_firstRow;
    m_firstRow += delta;
    if (m_canScroll)
        m_firstRow = std::clamp(m_firstRow, 0, kLabelCount - m_visibleRows);
    else
        m_firstRow = 0;
    if (m_firstRow != before)
    {
        UpdateScrollBar();
        Invalidate();
    }
}

int64_t UIBattleMsgOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                      intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kShowTarget)
        {
            ShowTarget(static_cast<int>(b), c != 0, static_cast<int>(d));
            return 0;
        }
        if (a == kClose)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        if (a == kAllOn)
        {
            m_allOn = b != 0;
            m_filters.fill(m_allOn ? 1 : 0);
            if (SubChatWndRecord* record = ChatLayoutStore::Find(m_targetIsTab, m_targetIndex))
                for (int k = 0; k < kLabelCount; ++k)
                    record->options[k] = m_allOn;
            Invalidate();
            return 0;
        }
        break;
    case 7:
    case 9:
    case 10:
    {
        const int before = m_firstRow;
        Scroll(msg == 7 ? static_cast<int>(a) : msg == 9 ? -(m_visibleRows - 1) : m_visibleRows - 1);
        return m_firstRow - before;
    }
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIBattleMsgOptionWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int row = RowAt(x, y);
    if (row != m_hoveredRow)
    {
        m_hoveredRow = row;
        Invalidate();
    }
    if (row == -1)
        return;
    uint8_t& filter = m_filters[static_cast<size_t>(row)];
    filter = filter ? 0 : 1;
    if (SubChatWndRecord* record = ChatLayoutStore::Find(m_targetIsTab, m_targetIndex))
        record->options[row] = filter != 0;
    m_allOn = std::all_of(m_filters.begin(), m_filters.end(), [](uint8_t f) { return f == 1; });
    if (m_allOnBox)
    {
        m_allOnBox->SetCheckNoNotify(m_allOn ? 1 : 0);
        m_allOnBox->Invalidate();
    }
    Invalidate();
}

void UIBattleMsgOptionWnd::OnLBtnDblClk(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIBattleMsgOptionWnd::OnMouseHover(int x, int y)
{
    const int row = RowAt(x, y);
    if (row != m_hoveredRow)
    {
        m_hoveredRow = row;
        Invalidate();
    }
}

void UIBattleMsgOptionWnd::OnWheel(int delta)
{
    if (!m_canScroll)
        return;
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(this, 7, delta < 0 ? step : -step);
}

void UIBattleMsgOptionWnd::OnDraw()
{
    DrawBody(DrawTitleBar(true, m_title.c_str(), 0), 0, nullptr);
    const std::string basic = "basic_interface\\";
    if (const CBitmapRes* left = GetUIBitmap(UIPath((basic + "itemwin_left.bmp").c_str())))
        for (int y = 19; y < 19 + m_height - 42; y += 8)
            DrawBitmap(0, y, left, 0);
    if (const CBitmapRes* right = GetUIBitmap(UIPath((basic + "itemwin_right.bmp").c_str())))
        for (int y = 17; y < 17 + m_height - 38; y += 8)
            DrawBitmap(m_width - right->GetWidth(), y, right, 0);
    FillRect(18, 17, 1, m_height - 21, SkinColorChip(14, 6));
    DrawButtonBar(0, 0, 1);
    const CBitmapRes* on = GetUIBitmap(UIPath((basic + "grp_online.bmp").c_str()));
    const CBitmapRes* off = GetUIBitmap(UIPath((basic + "grp_offline.bmp").c_str()));
    int y = 22;
    int shown = 0;
    for (int kind = m_firstRow; kind < kLabelCount && shown < m_visibleRows; ++kind)
    {
        if (kind == kHiddenLabel)
            continue;
        if (kind == m_hoveredRow)
        {
            FillRect(25, y - 3, m_width - 40, 20, SkinColorChip(6, 2));
            FillRect(26, y - 2, m_width - 42, 18, 0xFFFFFF);
        }
        TextOutA(50, y, MsgStr(LabelId(kind)), -1, 0, 12, 0x000000, false, false);
        if (const CBitmapRes* mark = m_filters[static_cast<size_t>(kind)] ? on : off)
            DrawBitmap(27, y, mark, 0);
        else
            FillRect(29, y + 2, 8, 8, m_filters[static_cast<size_t>(kind)] ? 0x00C000 : 0x808080);
        y += kRowHeight;
        ++shown;
    }
}
