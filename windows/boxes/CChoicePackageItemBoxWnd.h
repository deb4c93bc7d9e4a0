#pragma once

#include "foundation/data/CChoicePackageMgr.h"
#include "ui/UIFrameWnd.h"

class UIScrollBar;

// The package box choice (357): the box's sets on the left, the items of the selected
// set on the right, seven rows of 34 pixels each with its own scroll bar. Select asks
// whether the set is the right one and then has the game mode send the choice; close
// ends it without a request.
class CChoicePackageItemBoxWnd : public UIFrameWnd
{
public:
    static constexpr int kSelectId = 179;
    static constexpr int kCloseId = 196;
    static constexpr int kResetItemsId = 565;
    static constexpr int kTakeMsg = 171;
    static constexpr int kConfirmMsg = 3975;
    static constexpr int kModeChoose = 325;
    static constexpr int kRows = 7;
    static constexpr int kRowHeight = 34;
    static constexpr int kTop = 17;

    ~CChoicePackageItemBoxWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void ResetItemScroll();
    int SelectedSet() const { return m_selectedSet; }
    int FirstSetRow() const { return m_firstSetRow; }
    int FirstItemRow() const { return m_firstItemRow; }
    UIScrollBar* SetBar() const { return m_setBar; }
    UIScrollBar* ItemBar() const { return m_itemBar; }
    bool WheelOnSets() const { return m_wheelOnSets; }
    // The x at which an amount's text starts so that its last digit ends near 203.
    static int AmountX(int amount);

private:
    int SetCount() const;
    const CChoicePackageMgr::Set* SelectedSetData() const;
    int Scroll(UIWindow* bar, int rows);
    void Choose();

    bool m_wheelOnSets = true;
    int m_inventoryIndex = 0;
    int m_boxItemId = 0;
    const CChoicePackageMgr::Sets* m_sets = nullptr;
    UIScrollBar* m_setBar = nullptr;
    int m_selectedSet = -1;
    int m_firstSetRow = 0;
    int m_firstItemRow = -1;
    UIScrollBar* m_itemBar = nullptr;
};
