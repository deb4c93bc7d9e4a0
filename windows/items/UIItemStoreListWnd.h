#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <string>

// What the storage window and its companions share: a one-column list of stored items,
// the icon cell at m_iconX with the name beside it; a press in the 32-pixel column from
// m_hitX drags an item out (kind 6) unless its move is unanswered, a right click there
// describes it, or with Alt moves it at once into the open inventory or cart;
// inventory and cart items dropped here go into the storage (the count dialog asks the
// amount of a stack).
class UIItemStoreListWnd : public UIItemBaseWnd
{
public:
    static constexpr int kMsgFollowSort = 359;
    static constexpr int kMsgRebuildAgain = 241;

    UIItemStoreListWnd(int iconX, int hitX, bool dragsWhileReplaying);

    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    // The listed item of the row whose hit column holds the point, or an empty record.
    ITEM_RECORD GetListItemAtPoint(int x, int y) const;

protected:
    // The drop of an inventory or cart item (no guild check): message 38 at once for one
    // piece, else the count dialog.
    void TakeDrop();
    // Message 38: the move into the storage, then the drag ends.
    static void CompleteMove();
    // Icons, composed names (the maker in its own colour, the rest in the enchantment
    // colour) and grade marks of the shown rows.
    void DrawRows(int nameX, int nameWidth);

    int m_iconX;
    int m_hitX;
    bool m_dragsWhileReplaying;
};
