#include "windows/items/UIItemStoreWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UIItemStoreComboBoxWnd.h"
#include "controls/lists/UITab.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/items/ItemStoreList.h"
#include "windows/items/UIItemStoreFindWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace UIItemStoreParts
{
constexpr int kStoreMsgCloseStorage = 57;
constexpr int kStoreGuildTitle = 2500;
constexpr int kStoreTitle = 169;
constexpr int kStoreBusyMsg = 2498;
constexpr int kStoreNoRightMsg = 2501;
constexpr int kStoreSortNames[3] = {3276, 3274, 3275};
constexpr int kStoreTopChrome = 74;
constexpr uint32_t kStoreGripColour = 0xFFFF00FF;
constexpr uint32_t kStoreCountColour = 0x232323;
constexpr uint32_t kStoreRed = 0x0000FF;
// The tab boxes' picture stems, in the client's code page.
const char* const kStoreStems[ItemStoreList::kCategoryCount] = {"소비", "캐시", "방어구", "무기",
                                                           "의상", "투사체", "카드", "기타"};

std::string StoreBoxPicture(int category, const char* suffix)
{
    return UIPath(("basic_interface\\" + platform::AcpLiteral(kStoreStems[category]) + suffix).c_str());
}

int StoreControlToTab(int controlId)
{
    return ItemStoreList::CategoryOfWindow(controlId);
}

} // namespace UIItemStoreParts

using namespace UIItemStoreParts;

UIItemStoreWnd::UIItemStoreWnd() : UIItemStoreListWnd(kGridX, kGridX, false)
{
    m_showAmounts = 1;
    m_buttonBarStyle = 1;
    // The loading notice stays until the server's list of this opening has ended.
    g_itemSession.storageListComplete = 0;
}

UIItemStoreWnd::~UIItemStoreWnd()
{
    g_itemSession.guildStorageOpen = 0;
}

bool UIItemStoreWnd::Loaded() const
{
    return g_itemSession.storageListComplete != 0;
}

void UIItemStoreWnd::OnCreate(int cx, int cy)
{
    m_title = new UIStaticText;
    m_title->Create(70, 15);
    m_title->Move(16, 2);
    m_title->m_shadow = 1;
    m_title->SetText(MsgStr(g_itemSession.guildStorageOpen ? kStoreGuildTitle : kStoreTitle), 0);
    AddChild(m_title);

    m_resizeGrip = new UIResizer;
    m_resizeGrip->Create(16, 16);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    m_resizeGrip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_resizeGrip->SetColors(kStoreGripColour, kStoreGripColour);
    m_resizeGrip->Move(cx - 15, cy - 15);
    AddChild(m_resizeGrip);

    // The strip's tabs are slices of its height: it stands upright in the column left of
    // the grid, one 29-pixel tab per category, clear of the item rows.
    m_tabStrip = new UITab;
    m_tabStrip->Create(kTabStripWidth, kTabStripHeight);
    m_tabStrip->Move(0, 18);
    m_tabStrip->m_tabCount = ItemStoreList::kCategoryCount;
    m_tabStrip->m_pictureSet = 3;
    AddChild(m_tabStrip);
    m_tabStrip->SendMsg(this, UITab::kSelectMsg, 0);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 14, UIScrollBar::VERTICAL, cy - 69);
    AddChild(m_scrollBar);

    m_searchEdit = new UIBitmapEditCtrl;
    m_searchEdit->Create(122, 18);
    m_searchEdit->SetBackBitmap(UIPath("bg_search.bmp").c_str());
    m_searchEdit->Move(65, cy - 23);
    m_searchEdit->m_maxLength = 20;
    AddChild(m_searchEdit);

    auto button = [this](int id, int x, int y, const char* normal, const char* over, const char* pressed) {
        auto* b = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, b, id, x, y, {UIPath(normal), UIPath(over), UIPath(pressed)},
                                   UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);
        return b;
    };
    m_controls[0] = button(kCloseId, 220, cy - 23, "btn_close.bmp", "btn_close_a.bmp", "btn_close_b.bmp");
    m_controls[1] = button(kSearchId, 185, cy - 23, "bt_search_normal.bmp", "bt_search_over.bmp",
                           "bt_search_press.bmp");
    for (int i = 0; i < ItemStoreList::kCategoryCount; ++i)
    {
        auto* box = new UICheckBox;
        box->Create(23, 23);
        box->SetBitmaps(StoreBoxPicture(i, "-1.bmp").c_str(), StoreBoxPicture(i, "-2.bmp").c_str());
        box->Move(5 + 26 * i, cy - 52);
        box->m_id = ItemStoreList::SubWindowId(i);
        box->SetCheckNoNotify(0);
        box->SetToolTip(MsgStr(ItemStoreList::CategoryNameMsg(i)));
        AddChild(box);
        m_tabBoxes[static_cast<size_t>(i)] = box;
    }
    AddCloseButton("", cx);
    m_sortCombo = new UIItemStoreComboBoxWnd;
    m_sortCombo->Create(62, 18);
    m_sortCombo->Move(214, cy - 52);
    AddChild(m_sortCombo);
    for (int name : kStoreSortNames)
        m_sortCombo->AddItem(MsgStr(name), 0);
    m_defaultButtonId = kSearchId;
    m_columns = 1;
    m_visibleRows = (cy - kStoreTopChrome) / kCell;
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (g_itemSession.storageSort[static_cast<size_t>(i)] == 1)
        {
            chosen = i;
            break;
        }
    m_sortCombo->SetCurSel(chosen);
    SendMsg(m_sortCombo, kMsgSort, chosen);
}

void UIItemStoreWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIItemStoreWnd::Rebuild()
{
    m_itemList = ItemStoreList::StoredItems(m_category);
    ItemStoreList::ApplySortChoice(m_itemList);
    for (int i = 0; i < ItemStoreList::kCategoryCount; ++i)
        if (UIWindow* sub = g_windowMgr.GetWindow(ItemStoreList::SubWindowId(i)))
            sub->SendMsg(this, kMsgRefresh);
    if (UIWindow* find = g_windowMgr.GetWindow(WID_ITEM_STORE_FIND))
        find->SendMsg(this, kMsgRefresh);
    Invalidate();
    UpdateScrollBar();
}

void UIItemStoreWnd::ChooseSort(int index)
{
    for (int i = 0; i < 3; ++i)
        g_itemSession.storageSort[static_cast<size_t>(i)] = i == index ? 1 : 0;
    if (index == 0)
    {
        SendMsg(this, kMsgRefresh);
        return;
    }
    if (index == 1)
        ItemStoreList::SortAscending(m_itemList);
    else if (index == 2)
        ItemStoreList::SortDescending(m_itemList);
    for (UIWindow* sub : m_subWnds)
        if (sub)
            sub->SendMsg(this, kMsgFollowSort);
    // The search can go without its close button (Escape, a delete by id): only the window
    // that is still there follows the choice.
    m_findWnd = g_windowMgr.GetWindow(WID_ITEM_STORE_FIND);
    if (m_findWnd)
        m_findWnd->SendMsg(this, kMsgFollowSort);
    Invalidate();
    UpdateScrollBar();
}

void UIItemStoreWnd::Search()
{
    if (!m_searchEdit)
        return;
    const std::string text = m_searchEdit->GetText();
    if (text.empty())
        return;
    m_findWnd = g_windowMgr.MakeWindow(WID_ITEM_STORE_FIND);
    if (auto* find = dynamic_cast<UIItemStoreFindWnd*>(m_findWnd))
    {
        find->SetSearchText(text);
        find->SendMsg(this, kMsgRefresh, kSearchId);
        find->SendMsg(this, kMsgSearch);
    }
    m_searchEdit->SetText("");
}

void UIItemStoreWnd::TabBoxChanged(int controlId)
{
    const int tab = StoreControlToTab(controlId);
    if (tab < 0)
        return;
    UICheckBox* box = m_tabBoxes[static_cast<size_t>(tab)];
    if (!box)
        return;
    UIWindow*& sub = m_subWnds[static_cast<size_t>(tab)];
    if (box->GetCheck())
    {
        sub = g_windowMgr.MakeWindow(controlId);
        if (sub)
            sub->SendMsg(this, kMsgRefresh);
        if (m_savedInfo)
            m_savedInfo->extras[0] |= 1 << tab;
        return;
    }
    // Deleting the window unchecks this box again through the manager: only a window
    // that is still there is deleted, so that comes back once.
    if (g_windowMgr.GetWindow(controlId))
        g_windowMgr.DeleteWindow(controlId);
    if (sub)
    {
        if (m_savedInfo)
            m_savedInfo->extras[0] ^= 1 << tab;
        sub = nullptr;
    }
}

void UIItemStoreWnd::SetTabCheck(int tab, int checked)
{
    if (tab < 0 || tab >= ItemStoreList::kCategoryCount || !m_tabBoxes[static_cast<size_t>(tab)])
        return;
    UICheckBox* box = m_tabBoxes[static_cast<size_t>(tab)];
    if (box->GetCheck() != checked)
        box->SetCheck(checked);
}

void UIItemStoreWnd::Close()
{
    // The open sub-windows are what the next opening brings back: their closing here
    // unchecks the boxes and clears the bits, so the mask is put back afterwards.
    const int mask = m_savedInfo ? m_savedInfo->extras[0] : 0;
    for (int i = 0; i < ItemStoreList::kCategoryCount; ++i)
        g_windowMgr.DeleteWindow(ItemStoreList::SubWindowId(i));
    if (m_savedInfo)
        m_savedInfo->extras[0] = mask;
    g_windowMgr.DeleteWindow(WID_ITEM_STORE_FIND);
    m_findWnd = nullptr;
    ModeMsg(kStoreMsgCloseStorage);
}

void UIItemStoreWnd::ResizeByHeight(int height)
{
    int h = std::min(height, 7 * g_windowMgr.m_screenHeight / 10);
    h = std::max(h, kHeight);
    h = kHeight + kCell * ((h - kHeight) / kCell);
    if (h != m_height)
    {
        UIWindow::Resize(m_width, h);
        m_columns = 1;
        m_visibleRows = (h - kStoreTopChrome) / kCell;
        if (m_controls[0])
            m_controls[0]->Move(220, h - 23);
        if (m_controls[1])
            m_controls[1]->Move(185, h - 23);
        for (int i = 0; i < ItemStoreList::kCategoryCount; ++i)
            if (UICheckBox* box = m_tabBoxes[static_cast<size_t>(i)])
                box->Move(5 + 26 * i, h - 52);
        if (m_sortCombo)
            m_sortCombo->Move(214, h - 52);
        if (m_searchEdit)
            m_searchEdit->Move(77, h - 23);
        if (m_resizeGrip)
            m_resizeGrip->Move(m_width - 15, h - 15);
        PlaceScrollBar(m_width - 15, 14, h - kStoreTopChrome);
        UpdateScrollBar();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIItemStoreWnd::ApplyLayout(intptr_t record)
{
    UIRectInfo* info = m_savedInfo = AcceptLayout(record);
    if (!info)
        return;
    Move(info->x, info->y);
    SendMsg(nullptr, kMsgResize, kGripBottom, info->width, info->height);
    const int mask = info->extras[0];
    for (int i = 0; i < ItemStoreList::kCategoryCount; ++i)
        if ((mask & (1 << i)) && m_tabBoxes[static_cast<size_t>(i)])
            m_tabBoxes[static_cast<size_t>(i)]->SetCheck(1);
    Invalidate();
}

bool UIItemStoreWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, kStateTag, &blocks))
        return false;
    for (const ItemReplayBlocks::Block& block : blocks)
        if (block.tag == kStateEndTag)
        {
            SendMsg(this, kMsgRefresh);
            break;
        }
    return true;
}

std::vector<uint8_t> UIItemStoreWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, kStateTag);
    ItemReplayBlocks::Append(out, kStateEndTag);
    return out;
}
void UIItemStoreWnd::SetTitle(const char* title)
{
    if (m_title && title)
        m_title->SetTextEllipsis(title);
}

int64_t UIItemStoreWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (a == kCloseId)
            Close();
        else if (a == kSearchId)
            Search();
        else if (StoreControlToTab(static_cast<int>(a)) >= 0)
            TabBoxChanged(static_cast<int>(a));
        return 0;
    case kMsgResize:
        if (a == kGripBottom)
            ResizeByHeight(static_cast<int>(c));
        return 0;
    case kMsgTab:
        m_category = std::clamp(static_cast<int>(a), 0, ItemStoreList::kCategoryCount - 1);
        Invalidate();
        SendMsg(this, kMsgRefresh);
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
    case kMsgSort:
        if (sender == m_sortCombo)
            ChooseSort(static_cast<int>(a));
        return 0;
    case kMsgCounts:
        m_storedCount = static_cast<int>(a);
        m_capacity = static_cast<int>(b);
        Invalidate();
        return 0;
    case kMsgRestore:
        if (b > 0)
            RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    case kMsgTitle:
        SetTitle(reinterpret_cast<const char*>(a));
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemStoreWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    if (g_itemSession.guildStorageOpen)
    {
        // The drag stays: the player may drop it elsewhere.
        if (g_itemSession.guildStorageBusy == 1)
        {
            ChatNotice(kStoreBusyMsg);
            return;
        }
        if (g_itemSession.guildStoragePermission == 0 && g_itemSession.guildStorageBusy == 0)
        {
            ChatNotice(kStoreNoRightMsg);
            return;
        }
    }
    TakeDrop();
}

void UIItemStoreWnd::DrawLoading()
{
    if (m_scrollBar)
        m_scrollBar->SetShow(0);
    const uint32_t background = SkinColorChip(2, 2);
    FillRect(kGridX, kGridY, kCell * ((m_width - kGridX) / kCell), kCell * ((m_height - kStoreTopChrome) / kCell),
             background);
    DrawRoundRect(55, 131, 187, 139, 0xCE9484);
    FillRoundRect(56, 132, 185, 137, 0xFFE7DE);
    FillRoundRect(61, 137, 175, 127, 0xFFFFFF);
    DrawBitmap(116, 151, GetUIBitmap(UIPath("basic_interface\\notice_ruroze.bmp")), 1);
    TextOutCentered(20, 210, MsgStr(3540), 257, 0, 12, 0, false);
    TextOutCentered(20, 236, MsgStr(3191), 257, 0, 15, 0xC89482, true);
    TextOutCentered(20, 272, MsgStr(3603), 257, 0, 12, 0x6464DC, true);
}

void UIItemStoreWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(m_buttonBarStyle ? 3 : 0, 0, 1);
    if (!Loaded())
    {
        DrawLoading();
        return;
    }
    if (m_scrollBar)
        m_scrollBar->SetShow(1);
    const int rows = (m_height - kStoreTopChrome) / kCell;
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    FillRect(72, kGridY, kCell * ((m_width - kGridX) / kCell) - kCell, kCell * rows, SkinColorChip(2, 2));
    DrawRows(80, 180);
    DrawBitmap(6, m_height - 21, GetUIBitmap(UIPath("inventory\\icon_num.bmp")), 1);
    char shown[16], limit[16];
    std::snprintf(shown, sizeof shown, "%d", m_storedCount);
    std::snprintf(limit, sizeof limit, "/%d", m_capacity);
    const int n = static_cast<int>(std::strlen(shown));
    TextOutA(22, m_height - 19, shown, n, 0, 11, m_storedCount < m_capacity ? kStoreCountColour : kStoreRed, false, false);
    TextOutA(23 + GetTextWidth(shown, n, 0, 11, false, false), m_height - 19, limit,
             static_cast<int>(std::strlen(limit)), 0, 11, 0, false, false);
}
