#include "windows/items/UIItemBaseWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "game/mode/CGameMode.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SDragState.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "windows/mail/UIRodexComposeWnd.h"
#include "windows/npc/UINpcTextEditDialogWnd.h"

#include <algorithm>
#include <cstdio>

namespace UIItemBaseParts
{

constexpr int kBaseGripSize = 16;
constexpr int kBaseBarInset = 15;
constexpr int kBaseEdgeStep = 8;
constexpr int kBaseButtonBarForm = 2;
constexpr uint32_t kBaseGripColour = 0xFFFF00FF;
constexpr uint32_t kBaseNoticeRed = 0x0000FF;
constexpr int kBaseMsgPurpose = 13;
constexpr int kBaseMsgDescribe = 24;
// The chat edit controls that take an item link themselves, and the chat window's own
// line, which takes it through the chat window.
constexpr int kBaseChatEditA = 485, kBaseChatEditB = 489, kBaseChatWindowLine = 488;
// The grip's snapping: widths 248 to 312 (6 to 8 columns), heights of 2 to 6 rows.
constexpr int kBaseMinWidth = 232, kBaseMaxWidth = 320, kBaseMinHeight = 102, kBaseMaxHeight = 240, kBaseBaseWidth = 280;

} // namespace UIItemBaseParts

using namespace UIItemBaseParts;

UIItemBaseWnd::~UIItemBaseWnd()
{
    m_itemList.clear();
}

bool UIItemBaseWnd::IsHiddenItem(const ITEM_RECORD& item)
{
    return CSessionMgr::IsPetEgg(item.GetItemId()) && item.damaged != 0;
}

int UIItemBaseWnd::ListIndexOfDisplay(int number) const
{
    int found = -1;
    ForEachShown([&](int index, int shown, const ITEM_RECORD&) {
        if (shown != number)
            return true;
        found = index;
        return false;
    });
    return found;
}

int UIItemBaseWnd::HitTestItem(int x, int y) const
{
    if (x < kGridX || y < kGridY || y >= m_visibleRows * kCell + kGridY || m_columns <= 0)
        return -1;
    const int column = std::min((x - kGridX) / kCell, m_columns - 1);
    const int row = (y - kGridY) / kCell;
    return ListIndexOfDisplay(row * m_columns + column);
}

ITEM_RECORD UIItemBaseWnd::GetItemAt(int listIndex) const
{
    if (listIndex < 0 || listIndex >= static_cast<int>(m_itemList.size()))
        return ITEM_RECORD();
    return m_itemList[static_cast<size_t>(listIndex)];
}

ITEM_RECORD UIItemBaseWnd::GetItemAtPoint(int x, int y) const
{
    if (x < kGridX || x >= m_width - 20 || y < kGridY || y >= m_visibleRows * kCell + kGridY)
        return ITEM_RECORD();
    const int column = (x - kGridX) / kCell;
    if (column >= m_columns)
        return ITEM_RECORD();
    return GetItemAt(ListIndexOfDisplay((y - kGridY) / kCell * m_columns + column));
}

void UIItemBaseWnd::UpdateScrollBar()
{
    if (!m_scrollBar)
        return;
    const int count = static_cast<int>(m_itemList.size());
    const int totalRows = m_columns > 0 ? (count + m_columns - 1) / m_columns : 0;
    const int maxFirst = std::max(totalRows - m_visibleRows, 0);
    m_scrollable = maxFirst != 0 ? 1 : 0;
    if (m_scrollable)
    {
        m_scrollBar->SetRange(maxFirst, m_visibleRows, totalRows);
        m_firstRow = std::clamp(m_firstRow, 0, totalRows - m_visibleRows);
        m_scrollBar->SetPos(m_firstRow);
    }
    else
    {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, m_visibleRows, totalRows);
    }
    m_scrollBar->Invalidate();
}

int UIItemBaseWnd::Scroll(int rows)
{
    const int old = m_firstRow;
    m_firstRow = old + rows;
    if (m_firstRow == old)
        return 0;
    UpdateScrollBar();
    // Paging past the top or the bottom is clamped back: nothing moved, nothing to redraw.
    if (m_firstRow == old)
        return 0;
    Invalidate();
    return m_firstRow - old;
}

void UIItemBaseWnd::OnWheel(int delta)
{
    if (!m_scrollable)
        return;
    const int step = std::min(m_visibleRows - 1, 3);
    if (step <= 0 || delta == 0)
        return;
    SendMsg(m_scrollBar, kMsgScroll, delta < 0 ? step : -step);
}

void UIItemBaseWnd::SetGridFromSize(int width, int height)
{
    m_columns = (width - kGridX) / kCell;
    m_visibleRows = (height - kChromeHeight) / kCell;
}

void UIItemBaseWnd::AddGripAndScrollBar(int width, int height)
{
    m_resizeGrip = new UIResizer;
    m_resizeGrip->Create(kBaseGripSize, kBaseGripSize);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_resizeGrip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_resizeGrip->SetColors(kBaseGripColour, kBaseGripColour);
    AddChild(m_resizeGrip);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(width - kBaseBarInset, kGridY, UIScrollBar::VERTICAL, height - kChromeHeight);
    AddChild(m_scrollBar);
    PlaceGripAndScrollBar(width, height, height - kChromeHeight);
}

void UIItemBaseWnd::PlaceGripAndScrollBar(int width, int height, int barLength)
{
    if (m_resizeGrip)
        m_resizeGrip->Move(width - kBaseBarInset, height - kBaseBarInset);
    PlaceScrollBar(width - kBaseBarInset, kGridY, barLength);
}

void UIItemBaseWnd::PlaceScrollBar(int x, int y, int length)
{
    if (!m_scrollBar)
        return;
    m_scrollBar->Move(x, y);
    m_scrollBar->Resize(m_scrollBar->m_width, length);
}

void UIItemBaseWnd::SaveRectTo(UIRectInfo* info) const
{
    if (!info)
        return;
    info->x = m_x;
    info->y = m_y;
    info->width = m_width;
    info->height = m_height;
}

UIRectInfo* UIItemBaseWnd::AcceptLayout(intptr_t record)
{
    auto* info = g_windowMgr.LayoutAt(record);
    if (info && !info->IsValid())
        info->SetDefault();
    return info;
}

void UIItemBaseWnd::ResizeByGrip(int width, int height)
{
    width = std::clamp(width, kBaseMinWidth, kBaseMaxWidth);
    height = std::clamp(height, kBaseMinHeight, kBaseMaxHeight);
    const int w = (width - kBaseBaseWidth) / kCell * kCell + kBaseBaseWidth;
    const int h = (height - kChromeHeight) / kCell * kCell + kChromeHeight;
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        SetGridFromSize(w, h);
        PlaceGripAndScrollBar(w, h, h - kChromeHeight);
        UpdateScrollBar();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIItemBaseWnd::ResizeOneColumn(int width, int height, int chrome)
{
    if (width == m_width && height == m_height)
        return;
    Resize(width, height);
    m_columns = 1;
    m_visibleRows = (height - chrome) / kCell;
    PlaceGripAndScrollBar(width, height, height - chrome);
    PlaceScrollBar(width - kBaseBarInset, 14, height - chrome);
    UpdateScrollBar();
}

int64_t UIItemBaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgPageUp:
    case kMsgPageDown:
        if (m_scrollable == 1)
            SendMsg(m_scrollBar, kMsgScroll, msg == kMsgPageUp ? -m_visibleRows : m_visibleRows);
        return 0;
    case kMsgControl:
    case kMsgRefresh:
        return 0;
    case kMsgScroll:
        return Scroll(static_cast<int>(a));
    case kMsgScrollPageUp:
        return Scroll(-m_visibleRows + 1);
    case kMsgScrollPageDown:
        return Scroll(m_visibleRows - 1);
    case kMsgResize:
        if (a == kGripCorner)
            ResizeByGrip(static_cast<int>(b), static_cast<int>(c));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

CGameMode* UIItemBaseWnd::GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
}

SDragState* UIItemBaseWnd::Drag()
{
    CGameMode* mode = GameMode();
    return mode ? &mode->m_drag : nullptr;
}

void UIItemBaseWnd::CancelDrag()
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(CGameMode::MSG_CANCEL_DRAG);
}

void UIItemBaseWnd::AskCount(int purpose)
{
    UIWindow* count = g_windowMgr.MakeWindow(WID_ITEM_DROP_CNT);
    g_windowMgr.ShowWindow(WID_ITEM_DROP_CNT, 1);
    if (count)
        count->SendMsg(nullptr, kBaseMsgPurpose, purpose);
}

bool UIItemBaseWnd::TakeMoveReady()
{
    CGameMode* mode = GameMode();
    if (!mode || !mode->m_items.itemMovedFlag)
        return false;
    mode->m_items.itemMovedFlag = 0;
    return true;
}

int UIItemBaseWnd::ModeMsg(int msg, intptr_t a, intptr_t b, intptr_t c)
{
    CMode* mode = g_modeMgr.GetCurMode();
    return mode ? mode->SendMsg(msg, a, b, c, 0) : 0;
}

bool UIItemBaseWnd::WindowOpen(int windowId)
{
    return g_windowMgr.GetWindow(windowId) != nullptr;
}

void UIItemBaseWnd::ChatNotice(int msgId)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kBaseNoticeRed, 0, 0);
}

void UIItemBaseWnd::LinkIntoFocusedEdit(const ITEM_RECORD& item)
{
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    if (!focus || !item.identified)
        return;
    switch (focus->m_id)
    {
    case kBaseChatEditA:
    case kBaseChatEditB:
        if (auto* edit = dynamic_cast<UIChatEditCtrl*>(focus))
            edit->InsertItemLink(&item);
        break;
    case UIRodexComposeWnd::kBodyId:
        if (auto* composer = dynamic_cast<UIRodexComposeWnd*>(g_windowMgr.GetWindow(WID_RODEX_COMPOSE)))
            composer->InsertItemLink(&item);
        break;
    case UINpcTextEditDialogWnd::kEditId:
        // The megaphone message, typed into the text-input dialog.
        if (auto* dialog = dynamic_cast<UINpcTextEditDialogWnd*>(g_windowMgr.GetWindow(WID_NPC_TEXT_EDIT_DIALOG)))
            dialog->InsertItemLink(&item);
        break;
    case kBaseChatWindowLine:
        // The line the player types chat into: the focused one of the chat window (the
        // whisper-name box next to it never takes a link).
        if (auto* chat = dynamic_cast<IUIChatWindow*>(g_windowMgr.GetWindow(WID_NEW_CHAT)))
            if (auto* edit = dynamic_cast<UIChatEditCtrl*>(chat->InputLine()); edit && edit == focus)
                edit->InsertItemLink(&item);
        break;
    default:
        break;
    }
}

void UIItemBaseWnd::Describe(const ITEM_RECORD& item, bool keepOpen)
{
    UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!description)
        return;
    g_windowMgr.BringToTop(description);
    ITEM_RECORD copy = item;
    description->SendMsg(this, kBaseMsgDescribe, reinterpret_cast<intptr_t>(&copy), keepOpen ? 1 : 0);
}

void UIItemBaseWnd::ShowBalloonAt(const std::string& text, int x, int y, uint32_t colour)
{
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + x, ay + y, colour, 0, true);
}

void UIItemBaseWnd::ShowBalloonOverCell(const std::string& text, int x, int y, uint32_t colour)
{
    ShowBalloonAt(text, kGridX + kCell * ((x - kGridX) / kCell), 1 + kCell * ((y - kGridY) / kCell), colour);
}

UIRectInfo* UIItemBaseWnd::ApplyLayout(intptr_t record, int gripKind)
{
    UIRectInfo* info = AcceptLayout(record);
    if (!info)
        return nullptr;
    SendMsg(nullptr, kMsgResize, gripKind, info->width, info->height);
    Move(info->x, info->y);
    return info;
}

void UIItemBaseWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    CancelDrag();
}

void UIItemBaseWnd::DrawItemFrame(bool leftEdge)
{
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    const int gridHeight = m_height - kChromeHeight;
    const int pieces = gridHeight > 0 ? (gridHeight + kBaseEdgeStep - 1) / kBaseEdgeStep : 0;
    const int rightX = m_width - (right ? right->GetWidth() : 0);
    for (int i = 0; i < pieces; ++i)
    {
        if (leftEdge)
            DrawBitmap(0, kGridY + kBaseEdgeStep * i, left, 0);
        DrawBitmap(rightX, kGridY + kBaseEdgeStep * i, right, 0);
    }
    const uint32_t background = SkinColorChip(2, 2);
    if (gridHeight <= 0)
        return;
    FillRect(20, kGridY, (m_width - 60) % kCell, gridHeight, background);
    FillRect(20, kGridY + kCell * (gridHeight / kCell), m_width - 24, gridHeight % kCell, background);
}

void UIItemBaseWnd::DrawGradeMark(UIFrameWnd* window, int x, int y, const ITEM_RECORD& item)
{
    if (item.grade <= 0)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", static_cast<int>(item.grade));
    window->DrawBitmap(x, y + 12, GetUIBitmap(UIPath(name)), 1);
}

void UIItemBaseWnd::DrawGridItems()
{
    const int columns = (m_width - kGridX) / kCell, rows = (m_height - kChromeHeight) / kCell;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            DrawItemWinMid(kGridX + kCell * c, kGridY + kCell * r);
    ForEachShown([&](int, int shown, const ITEM_RECORD& item) {
        const int x = kGridX + 4 + kCell * (shown % m_columns), y = kGridY + 4 + kCell * (shown / m_columns);
        if (m_showAmounts == 1)
            DrawItemIconWithCount(x, y, &item, item.identified, false);
        else
            DrawItemIcon(x, y, &item, item.identified);
        DrawGradeMark(this, x, y, item);
        return true;
    });
}

void UIItemBaseWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(m_buttonBarStyle != 0 ? kBaseButtonBarForm : 0, 0, 1);
    DrawGridItems();
}
