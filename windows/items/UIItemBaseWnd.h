#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <string>
#include <vector>

class CGameMode;
struct SDragState;
class UIResizer;
class UIScrollBar;
struct UIRectInfo;

// The base of every window that shows a list of items as a grid of 32-pixel cells: the
// list (the window's own copies), the grid geometry below a 17-pixel title bar from
// x = 40, the scroll bar and the corner grip a subclass may build, the default drawing,
// the hit tests, scrolling and resizing by the grip. It also carries the frame of the
// drag and drop between item windows: a window that refuses a drop, and every path that
// ends a move, ends the game mode's one drag.
class UIItemBaseWnd : public UIFrameWnd
{
public:
    static constexpr int kGridX = 40;
    static constexpr int kGridY = 17;
    static constexpr int kCell = 32;
    // Title bar above and button bar below the grid.
    static constexpr int kChromeHeight = 38;
    static constexpr int kMsgPageUp = 3;
    static constexpr int kMsgPageDown = 4;
    static constexpr int kMsgControl = 6;
    static constexpr int kMsgScroll = 7;
    static constexpr int kMsgScrollPageUp = 9;
    static constexpr int kMsgScrollPageDown = 10;
    static constexpr int kMsgResize = 14;
    static constexpr int kMsgRefresh = 23;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgCompleteMove = 38;
    static constexpr int kGripCorner = 7;

    // Where a drag started (the drag record's source kind).
    enum SourceKind
    {
        SOURCE_NONE = 0,
        SOURCE_INVENTORY = 1,
        SOURCE_EQUIPMENT = 2,
        SOURCE_SHOP_LIST = 3,
        SOURCE_SHOP_PURCHASE = 4,
        SOURCE_SHOP_SELL = 5,
        SOURCE_STORAGE = 6,
        SOURCE_SHORTCUT = 7,
        SOURCE_SKILL = 8,
        SOURCE_CART = 9,
        SOURCE_VENDING_SETUP = 10,
        SOURCE_VENDING_MIRROR = 11,
        SOURCE_OTHER_SHOP = 12,
        SOURCE_VENDING_PURCHASE = 13,
        SOURCE_CRAFT_MATERIAL = 14,
        SOURCE_MAIL_ATTACHMENT = 15,
        SOURCE_QUICK_SLOT = 16,
        SOURCE_SWAP_EQUIPMENT = 17,
        SOURCE_BUYING_SETUP = 19,
        SOURCE_BUYING_MIRROR = 20,
        SOURCE_BUYING_SELL_LIST = 21,
        SOURCE_BUYING_SELL_MIRROR = 22,
        SOURCE_SECOND_EQUIPMENT = 24,
        SOURCE_RANDOM_BOX = 26,
        SOURCE_BOX_INGREDIENT = 27,
        SOURCE_REFINING = 28,
        SOURCE_BARTER = 31,
        SOURCE_BARTER_PURCHASE = 32,
        SOURCE_GRADE_ENCHANT = 33,
    };

    ~UIItemBaseWnd() override;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The list index (hidden entries counted) of the item under a window point, -1 for
    // none; a point right of the last column hits the last column.
    int HitTestItem(int x, int y) const;
    // A copy of the entry at a list index, or an empty record.
    ITEM_RECORD GetItemAt(int listIndex) const;
    // A copy of the visible item under the point; the scroll-bar strip and a point right
    // of the last column hit nothing.
    ITEM_RECORD GetItemAtPoint(int x, int y) const;
    // Recomputes the scroll state from the list and the geometry (nothing without a bar).
    void UpdateScrollBar();

    // The pet egg of the pet that is out: kept in the list, never shown, hit or counted.
    static bool IsHiddenItem(const ITEM_RECORD& item);
    // Walks the shown entries in display order: fn(list index, display number, record);
    // the first m_firstRow x m_columns entries are skipped, hidden ones among them.
    template <typename Fn>
    void ForEachShown(Fn fn) const
    {
        if (m_columns <= 0)
            return;
        const int skip = m_firstRow * m_columns;
        const int cap = m_visibleRows * m_columns;
        int index = 0, shown = 0;
        for (const ITEM_RECORD& item : m_itemList)
        {
            if (shown >= cap)
                return;
            if (index++ < skip || IsHiddenItem(item))
                continue;
            if (!fn(index - 1, shown, item))
                return;
            ++shown;
        }
    }
    // The list index of the entry with a display number, -1 for none.
    int ListIndexOfDisplay(int number) const;

    // The game mode's drag record, null outside the game mode.
    static CGameMode* GameMode();
    static SDragState* Drag();
    // Ends the drag (game-mode message 18).
    static void CancelDrag();
    // Shows the count dialog (15) with the purpose of the move this window takes.
    static void AskCount(int purpose);
    // The quick-move throttle: true (and the game mode's move-ready flag cleared) while
    // no move is unanswered.
    static bool TakeMoveReady();
    // A game-mode message; 0 outside a mode.
    static int ModeMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0);
    static bool WindowOpen(int windowId);
    // A chat line of a message-string in red, the chat window brought up first.
    static void ChatNotice(int msgId);
    // Shift with a press on an item: a link to it into the focused text field (chat edits
    // 485 and 489 themselves, the chat window's chat line for 488, the mail body 486, the
    // megaphone line 487 of the text-input dialog).
    static void LinkIntoFocusedEdit(const ITEM_RECORD& item);
    // The item description window (12) with the item. A describe that keeps the window
    // (a press beside a list's icon) shows the item again; otherwise the same item a
    // second time closes the window.
    void Describe(const ITEM_RECORD& item, bool keepOpen = false);
    // The mode's balloon at a window point, converted to the screen.
    void ShowBalloonAt(const std::string& text, int x, int y, uint32_t colour);
    // The balloon over the cell under a window point (its left edge, one pixel below the
    // top of its row).
    void ShowBalloonOverCell(const std::string& text, int x, int y, uint32_t colour);
    // Message 34: keeps the saved record (put back to its defaults when it does not hold),
    // sends the window message 14 with the grip kind and the record's size and moves it to
    // the record's place; the record, null for none.
    UIRectInfo* ApplyLayout(intptr_t record, int gripKind);
    // Refills the list with the entries at(0 .. count - 1) whose index is not 0.
    template <typename At>
    void RefillList(int count, At at)
    {
        m_itemList.clear();
        for (int i = 0; i < count; ++i)
        {
            ITEM_RECORD item = at(i);
            if (item.index != 0)
                m_itemList.push_back(std::move(item));
        }
    }
    // An item's enchant-grade picture over its icon drawn at (x, y).
    static void DrawGradeMark(UIFrameWnd* window, int x, int y, const ITEM_RECORD& item);

    int m_showAmounts = 1;
    int m_buttonBarStyle = 0;
    UIResizer* m_resizeGrip = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    std::array<UIWindow*, 5> m_controls{};
    int m_firstRow = 0;
    int m_visibleRows = 0;
    int m_columns = 0;
    int m_scrollable = 0;
    std::vector<ITEM_RECORD> m_itemList;

protected:
    // The grip and the bar of the usual layout: grip at (w - 15, h - 15), bar at
    // (w - 15, 17) of length h - 38.
    void AddGripAndScrollBar(int width, int height);
    void PlaceGripAndScrollBar(int width, int height, int barLength);
    void PlaceScrollBar(int x, int y, int length);
    // The window's place and size into its saved record (nothing without one).
    void SaveRectTo(UIRectInfo* info) const;
    // The record of message 34, put back to its defaults when it does not hold; null stays
    // null.
    static UIRectInfo* AcceptLayout(intptr_t record);
    // The grid rectangle's columns and rows for a size.
    void SetGridFromSize(int width, int height);
    // A one-column list taking a size already snapped: the rows below the title bar less
    // chrome pixels, the grip in the corner and the bar from y 14 down the rows.
    void ResizeOneColumn(int width, int height, int chrome);
    // Message 14 with the corner grip: the base's snapping to 6-8 columns and 2-6 rows.
    void ResizeByGrip(int width, int height);
    // The cells and the shown items, as the default drawing does them.
    void DrawGridItems();
    // Edges and background of the default drawing.
    void DrawItemFrame(bool leftEdge);
    int Scroll(int rows);
};
