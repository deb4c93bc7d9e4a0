#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UICheckBox;
class UIScrollBar;

// The chat filter window (132): the labels of the chat line kinds with an on/off mark
// each, an " all on" box and a scroll bar, for one target at a time, a tab of the chat
// window or a floating chat window. A click flips the kind in the target's record at
// once. The label of kind 14 is never shown. The target is shown by message 6 with 188
// (b index, c 1 for a tab, d mode: 0 show or close when shown, 1 close when it is the one
// removed, 2 show and refresh); a target without a record is never created.
class UIBattleMsgOptionWnd : public UIFrameWnd
{
public:
    static constexpr int kLabelCount = 22;
    static constexpr int kHiddenLabel = 14;
    static constexpr int kShowTarget = 188;
    static constexpr int kClose = 196;
    static constexpr int kAllOn = 208;
    static constexpr int kRowHeight = 20;
    static constexpr int kWindowId = 132;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    virtual void UpdateScrollBar();

    // The kind of the label row under a point, -1 for none.
    int RowAt(int x, int y) const;
    // The message-table id of each kind's label.
    static int LabelId(int kind);

    int TargetIndex() const { return m_targetIndex; }
    bool TargetIsTab() const { return m_targetIsTab; }
    int FirstRow() const { return m_firstRow; }
    int VisibleRows() const { return m_visibleRows; }
    bool AllOn() const { return m_allOn; }
    const std::array<uint8_t, kLabelCount>& Filters() const { return m_filters; }
    const std::string& Title() const { return m_title; }
    UICheckBox* AllOnBox() const { return m_allOnBox; }

private:
    void ShowTarget(int index, bool tab, int mode);
    void Scroll(int delta);

    UIScrollBar* m_scrollBar = nullptr;
    int m_visibleRows = 0;
    bool m_canScroll = false;
    int m_firstRow = 0;
    std::string m_title;
    std::array<uint8_t, kLabelCount> m_filters{};
    int m_targetIndex = -1;
    bool m_allOn = false;
    bool m_targetIsTab = true;
    UICheckBox* m_allOnBox = nullptr;
    int m_hoveredRow = -1;
};
