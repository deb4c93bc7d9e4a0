#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;

// The item merge window (227): the stacks the server offers to merge as a grid of icons
// in 35-pixel cells, each with a check box; Ctrl with a press checks every stack of that
// item and unchecks the others. OK sends the checked stacks (two or more), Cancel and
// close end the merge. The grip snaps the grid to 5-10 columns and 3-6 rows.
class CMergeItemWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kCloseId = 196;
    static constexpr int kCell = 35;
    static constexpr int kGridX = 10, kGridY = 20;

    ~CMergeItemWnd() override;
    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Snaps a wanted size to whole cells and resizes when it changed.
    void Layout(int width, int height);
    void UpdateScroll();
    // The inventory index of the stack whose icon circle holds the point, -1 for none.
    int ItemAt(int x, int y) const;
    // With Ctrl held: the stacks of the clicked one's item all take the new state, every
    // other box is unchecked.
    void SelectSameKind(int index);
    void SendMerge();

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    int FirstRow() const { return m_firstRow; }
    int MaxFirstRow() const { return m_maxFirstRow; }
    const std::vector<UICheckBox*>& Boxes() const { return m_boxes; }
    // Whether Ctrl is held (the platform's key state); tests set their own.
    static bool (*s_ctrlHeld)();

private:
    void CreateControls();
    void AddStacks(const uint16_t* indices, int count);
    void TakeNewAmount(int index, int amount);
    UICheckBox* BoxOf(int index) const;

    UIBitmapButton* m_ok = nullptr;
    UIBitmapButton* m_cancel = nullptr;
    UIBitmapButton* m_close = nullptr;
    std::vector<UICheckBox*> m_boxes;
    UIResizer* m_grip = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    int m_stackCount = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_cells = 0;
    int m_firstRow = 0;
    int m_maxFirstRow = 0;
};
