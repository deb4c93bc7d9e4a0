#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UIScrollBar;

// The reform window's list of candidates: one 32-pixel row per inventory item a reform of
// the tool accepts, its icon and name on the row picture. A click chooses a row and tells
// the parent (message 6 with 331 and the row's record), a right click shows the item's
// information, and the wheel or the scroll bar moves a row at a time. The list keeps
// copies of the items; a rebuild finds the chosen item again by its inventory index and
// item id, or drops the choice when it is no candidate any more.
class UIItemReformList : public UIFrameWnd
{
public:
    static constexpr int kRowHeight = 32;
    static constexpr int kChosenMsg = 331;
    static constexpr int kRebuildMsg = 23;

    // A plain move: the list sits inside its window and is never clamped to the screen.
    void Move(int x, int y) override { UIWindow::Move(x, y); }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int /*x*/, int /*y*/) override {}
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    // 9 and 10: a row up or down; 7: a rows; each answers the change made. 23 (a = tool
    // item id): the list rebuilt, answering -1 when it is empty.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void UpdateScroll();
    // The row under a point, -1 when the list is empty.
    int RowAt(int y) const;
    // Chooses the row of the item at that inventory index with that item id and answers
    // its record; with no such row the choice is dropped and the answer is null.
    const ITEM_RECORD* Reselect(int inventoryIndex, int itemId);
    const ITEM_RECORD* SelectedItem() const;

    const std::vector<ITEM_RECORD>& Candidates() const { return m_candidates; }
    int VisibleRows() const { return m_visibleRows; }
    int SelectedRow() const { return m_selectedRow; }
    int ScrollOffset() const { return m_scrollOffset; }
    const UIScrollBar* ScrollBar() const { return m_scrollBar; }

private:
    int64_t ScrollBy(int64_t rows);

    int m_visibleRows = 0;
    int m_selectedRow = -1;
    int m_hoverRow = 0;
    int m_scrollOffset = 0;
    UIScrollBar* m_scrollBar = nullptr;
    std::vector<ITEM_RECORD> m_candidates;
};
