#include "windows/items/UIItemStoreSubWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/ItemSessionValues.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemStoreList.h"

#include <algorithm>

namespace UIItemStoreSubParts
{
constexpr int kSubMinWidth = 140, kSubMaxWidth = 320, kSubMinHeight = 145, kSubMaxHeight = 336;
constexpr uint32_t kSubGripColour = 0xFFFF00FF;
} // namespace UIItemStoreSubParts

using namespace UIItemStoreSubParts;

UIItemStoreSubWnd::UIItemStoreSubWnd() : UIItemStoreListWnd(kIconX, kHitX, true) {}

int UIItemStoreSubWnd::SnapWidth(int width)
{
    return width >= kSubMinWidth ? kSubMinWidth + kCell * ((std::min(width, kSubMaxWidth) - kSubMinWidth) / kCell) : kSubMinWidth;
}

int UIItemStoreSubWnd::SnapHeight(int height)
{
    // The quotient drops its fraction towards 0, so every height below 192 gives 145.
    const int k = (std::min(std::max(height, kSubMinHeight), kSubMaxHeight) - 160) / kCell;
    return kSubMinHeight + kCell * k;
}

void UIItemStoreSubWnd::BuildChildren(int cx, int cy)
{
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 14, UIScrollBar::VERTICAL, cy - kChromeHeight);
    AddChild(m_scrollBar);
    m_title = new UIStaticText;
    m_title->Create(cx - 32, 15);
    m_title->Move(16, 2);
    m_title->m_shadow = 1;
    m_title->SetText(ClientText::Get(ClientText::SubStorageTitle), 0);
    AddChild(m_title);
    m_grip = new UIResizer;
    m_grip->Create(16, 16);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_grip->SetColors(kSubGripColour, kSubGripColour);
    m_grip->Move(cx - 15, cy - 15);
    AddChild(m_grip);
}

void UIItemStoreSubWnd::OnCreate(int cx, int cy)
{
    BuildChildren(cx, cy);
    SetTitle(MsgStr(ItemStoreList::CategoryNameMsg(m_category)));
}

void UIItemStoreSubWnd::SetTitle(const char* text)
{
    if (m_title)
        m_title->SetTextEllipsis(text);
}

void UIItemStoreSubWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIItemStoreSubWnd::Rebuild()
{
    m_itemList = ItemStoreList::StoredItems(m_category);
    ItemStoreList::ApplySortChoice(m_itemList);
    Invalidate();
    UpdateScrollBar();
}

void UIItemStoreSubWnd::FollowSort()
{
    if (g_itemSession.storageSort[0] == 1)
    {
        SendMsg(this, kMsgRebuildAgain);
        return;
    }
    if (g_itemSession.storageSort[1] == 1)
        ItemStoreList::SortAscending(m_itemList);
    else if (g_itemSession.storageSort[2] == 1)
        ItemStoreList::SortDescending(m_itemList);
    Invalidate();
    UpdateScrollBar();
}

void UIItemStoreSubWnd::ResizeByGrip(int width, int height)
{
    const int w = SnapWidth(width), h = SnapHeight(height);
    if (w != m_width || h != m_height)
    {
        m_firstRow = 0;
        UIWindow::Resize(w, h);
        if (m_grip)
            m_grip->Move(w - 15, h - 15);
        PlaceScrollBar(w - 15, 14, h - kChromeHeight);
        m_visibleRows = (h - kChromeHeight) / kCell;
        if (m_closeButton)
            m_closeButton->Move(w - 16, 3);
        UpdateScrollBar();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIItemStoreSubWnd::ApplyLayout(intptr_t record)
{
    UIRectInfo* info = m_savedInfo = AcceptLayout(record);
    if (!info)
        return;
    Move(info->x, info->y);
    ResizeByGrip(info->width, info->height);
}

int64_t UIItemStoreSubWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgResize:
        if (a == kGripCorner)
            ResizeByGrip(static_cast<int>(b), static_cast<int>(c));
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
    case kMsgRebuildAgain:
        SendMsg(this, kMsgRefresh);
        return 0;
    case kMsgFollowSort:
        FollowSort();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemStoreSubWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    TakeDrop();
}

void UIItemStoreSubWnd::DrawList()
{
    DrawTitleBar(true, "", 0);
    if (m_height == kGridY)
        return;
    const uint32_t background = SkinColorChip(2, 2);
    FillRect(0, kGridY, m_width, m_height - kChromeHeight, background);
    DrawButtonBar(0, 0, 1);
    const int rows = (m_height - kChromeHeight) / kCell;
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(kIconX, kGridY + kCell * r);
    FillRect(72, kGridY, kCell * ((m_width - kGridX) / kCell) - kCell, kCell * rows, background);
    DrawRows(50, m_width - 76);
}

void UIItemStoreSubWnd::OnDraw()
{
    DrawList();
}
