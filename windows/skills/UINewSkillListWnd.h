#pragma once

#include "session/CSkillInfo.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class UIBitmapButton;
class UICheckBox;
struct UIRectInfo;
class UIResizer;
class UIScrollBar;
class UITabControl;

// The player's skill window (37). Job tabs and a last tab of the other skills; two views
// switched by the minimise button: the tree (560 x 400, 7 columns by 6 rows of cells at
// the skill-tree positions, the player's figure lower left) and the simple list (330
// wide, rows of 32 pixels, its height snapping to 400 - 32k). Points spent are kept in the
// window until Apply sends one raise request per level; Reset drops them. Double click
// uses a skill; a press starts its drag to the shortcut bars. The other skills are shown
// but never raised here: they have no working copy and no place in the tree.
class UINewSkillListWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 37;
    static constexpr int kTreeWidth = 560;
    static constexpr int kTreeHeight = 400;
    static constexpr int kSimpleWidth = 330;
    static constexpr int kColumns = 7;
    static constexpr int kTreeRows = 6;
    static constexpr int kCells = kColumns * kTreeRows;
    static constexpr int kCellWidth = 68;
    static constexpr int kCellHeight = 56;
    static constexpr int kRowHeight = 32;
    static constexpr int kTitleHeight = 20;
    static constexpr int kBottomHeight = 32;
    static constexpr int kSkillUpRows = 10;
    // Control ids.
    static constexpr int kLeftArrowFirst = 0;
    static constexpr int kRightArrowFirst = 42;
    static constexpr int kDescriptionBox = 208;
    static constexpr int kTabKey = 211;
    static constexpr int kSkillUpFirst = 234;
    static constexpr int kApply = 266;
    static constexpr int kReset = 358;
    // Messages.
    static constexpr int kRefreshMsg = 23;
    static constexpr int kUseSkillMsg = 58;
    static constexpr int kRebuildTabsMsg = 60;
    static constexpr int kOtherNewsMsg = 161;
    static constexpr int kRaiseModeMsg = 67;
    static constexpr int kUseModeMsg = 113;

    using Mark = std::pair<int, int>; // skill id, level

    // Shows the player's own data: repainted when equipment or stats change.
    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Spends points on a skill as the view does (see the class comment); false when nothing
    // was spent. The tree view raises the marked prerequisites first, as far as the points
    // reach, and spends nothing when any of them cannot be learned.
    bool RaiseSkill(int skillId);
    void ApplyRaises();
    void ResetWorkingCopies();
    void RebuildTabs();
    void BuildPrerequisiteMarks();
    void UpdateScrollRange();
    void PlaceControls();
    bool IsInSkillArea(int x, int y) const;
    // The view index under a point (a list row or a tree position); -1 for none.
    int HitTestSkill(int x, int y) const;
    // The skill of a view index in the current tab's list; null when none sits there.
    CSkillInfo* SkillAt(int viewIndex);
    // The live record (the bundle's) of the same skill, null when none.
    const CSkillInfo* LiveSkill(int skillId) const;

    // The first job of a job line, as the tab names are asked for; others unchanged.
    static int FirstJobOf(int job);
    // The job tab a prerequisite lives on, by its id range.
    static int PrerequisiteTab(int skillId);
    // The simple view's height for a requested one: 400 - 32k, the nearest not below it.
    static int SnapSimpleHeight(int height, int minimum);

    bool Simple() const;
    int CurrentTab() const { return m_curTab; }
    bool OnOtherTab() const;
    int PointsLeft() const { return m_pointsLeft; }
    bool Pending() const { return m_pending; }
    int ScrollRow() const { return m_scrollRow; }
    int VisibleRows() const { return m_visibleRows; }
    int Selected() const { return m_selected; }
    bool Pinned() const { return m_pinned; }
    const std::vector<Mark>& Marks() const { return m_marks; }
    const std::vector<Mark>& PendingRaises() const { return m_pendingRaises; }
    // The pending target of a skill, 0 when none.
    int PendingTarget(int skillId) const;
    UITabControl* Tabs() const { return m_tabs; }
    UIBitmapButton* SkillUpButton(int row) const { return m_skillUp[static_cast<size_t>(row)]; }
    UIBitmapButton* LeftArrow(int cell) const { return m_leftArrows[static_cast<size_t>(cell)]; }
    UIBitmapButton* ApplyButton() const { return m_apply; }
    UIBitmapButton* ResetButton() const { return m_reset; }
    // The bundle tab a strip tab shows; -1 for the other skills.
    int BundleTabOf(int stripTab) const;
    // The current tab's list: the working copy of a job tab, a copy of the other skills.
    std::vector<CSkillInfo>& CurrentList();

private:
    void ResizeTo(int width, int height);
    void ApplyViewSize();
    void ChangeTab(int index);
    void PressUseArrow(int id);
    void ShowDescription(int x, int y);
    void ResetTabHighlights();
    bool RaiseInTree(int skillId);
    void DrawList();
    void DrawTree();
    void DrawCharacter();
    void DrawSkillIcon(int x, int y, const CSkillInfo& skill, int tint);

    UITabControl* m_tabs = nullptr;
    UIScrollBar* m_scroll = nullptr;
    UIBitmapButton* m_systemButton = nullptr;
    UIBitmapButton* m_miniButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    std::array<UIBitmapButton*, kSkillUpRows> m_skillUp{};
    std::array<UIBitmapButton*, kCells> m_leftArrows{};
    std::array<UIBitmapButton*, kCells> m_rightArrows{};
    UIBitmapButton* m_apply = nullptr;
    UIBitmapButton* m_reset = nullptr;
    UICheckBox* m_description = nullptr;
    UIResizer* m_resizer = nullptr;
    UIRectInfo* m_record = nullptr;
    int m_selected = -1;
    int m_curTab = 0;
    int m_scrollRow = 0;
    int m_columns = kColumns;
    int m_visibleRows = kTreeRows;
    int m_pointsLeft = 0;
    bool m_canScroll = false;
    bool m_pending = false;
    uint32_t m_animStart = 0;
    // Strip tab -> bundle tab (-1: the other skills).
    std::vector<int> m_tabBundle;
    std::array<std::vector<CSkillInfo>, 4> m_work;
    std::vector<CSkillInfo> m_other;
    std::vector<Mark> m_marks;
    std::vector<Mark> m_pendingRaises;
    bool m_pinned = false;
    int m_pinnedIndex = -1;
};
