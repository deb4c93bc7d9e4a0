#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/hud/UIShortcutSlots.h"

#include <array>
#include <string>

class UIBitmapButton;
class UICheckBox;
struct UIRectInfo;

// The shortcut bar (window 36): one to four rows of nine slots over the session's two
// shortcut tables. What the bar shows at a display index is the stored slot the tab's
// rotation puts there; slots are used by double click or hotkey, filled by dropping a
// skill or item on them and emptied by dragging a skill off the bar. Running cooldowns
// draw over the skill icons and follow the rows when they rotate. The plus button (and
// the "F12" hotkey) shows one more row per press and hides the bar after four.
class UIShortCutWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 290;
    static constexpr int kRowHeight = 33;
    static constexpr int kTabCheck = 544;
    static constexpr int kMinusButton = 212;
    static constexpr int kPlusButton = 211;
    static constexpr int kMsgRows = 14;
    static constexpr int kMsgRefresh = 23;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgUse = 41;
    static constexpr int kMsgRotate = 143;
    static constexpr uint32_t kHoverColour = 0xB4FFB4;
    static constexpr uint32_t kRowNumberColour = 0x2F4A4A;

    UIShortCutWnd();

    bool WantsCharacterRefresh() override { return true; }
    void Move(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void SetShow(int show) override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The column under a point of the window, -1 for none; sets the hovered row and the
    // session's current row.
    int HitTestSlot(int x, int y);
    int RowsShown() const { return m_rowsShown; }
    int HoveredColumn() const { return m_hoverColumn; }
    int HoveredRow() const { return m_hoverRow; }
    // The stored slot shown at a display index (null before the first refresh).
    const UIShortcutSlots::Slot* SlotAt(int displayIndex) const;
    // The skill shown in the first row's slot of the column (the mouse wheel uses the
    // eighth and the seventh, the right button the ninth); 0 when it holds no skill.
    int SlotSkill(int column) const;
    UIBitmapButton* PlusButton() const { return m_plus; }
    UIBitmapButton* MinusButton() const { return m_minus; }
    // The balloon text of a display index as the hover would show it.
    std::string BalloonText(int displayIndex) const;

private:
    void FitRows();
    void PlaceButtons();
    void Refresh();
    void Use(int column, int row);
    void Rotate(int steps, int tab);
    void SwitchTab();
    void LoadLayout(UIRectInfo* info);
    int CurrentRow() const;
    // The tab the bar shows (state flag 10).
    static int ShownTab();

    UICheckBox* m_tabCheck = nullptr;
    UIRectInfo* m_info = nullptr;
    UIBitmapButton* m_minus = nullptr;
    UIBitmapButton* m_plus = nullptr;
    std::array<UIShortcutSlots::Slot*, UIShortcutSlots::kSlots> m_slots{};
    int m_hoverColumn = -1;
    int m_hoverRow = -1;
    int m_rowsShown = 1;
    // The key of what the bar showed when it was last asked to draw (UIShortcutSlots).
    uint64_t m_shownLook = 0;
};
