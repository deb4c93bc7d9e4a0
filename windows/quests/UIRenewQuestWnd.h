#pragma once

#include "ui/UIFrameWnd.h"
#include "ui/UIRectInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QuilQuest_ItemWnd;
class QuilQuest_ViewWnd;
class UIBitmapButton;
class UICheckBox;
class UIComboBoxV2Wnd;
class UIEditCtrl_OldList;
class UIQuilQuestScrollBar;
class UIQuilQuest_Tab;
class UIStaticText2;

// The quest journal (321): the player's quests on three tabs (active, recommended,
// inactive), filtered by category and by a search text, with tick boxes whose quests the
// active and inactive buttons switch on the server, toggles for the simple quest view and
// the picked quest's details in the pane on the right (below the list in the small
// layout). It keeps only quest ids and tick marks; every text comes from the quest manager.
class UIRenewQuestWnd : public UIFrameWnd
{
public:
    static constexpr int kLargeRows = 9;
    static constexpr int kSmallRows = 5;
    static constexpr int kTabActive = 0;
    static constexpr int kTabRecommended = 1;
    static constexpr int kTabInactive = 2;

    static constexpr int kTabStripId = 22;
    static constexpr int kMiniId = 197;
    static constexpr int kMaxiId = 518;
    static constexpr int kHelpId = 338;
    static constexpr int kActiveId = 567;
    static constexpr int kInactiveId = 568;
    static constexpr int kSelectAllId = 569;
    static constexpr int kSimpleViewId = 320;
    static constexpr int kSearchId = 360;
    static constexpr int kNextTabId = 369;
    static constexpr int kRowTickId = 208;
    static constexpr int kRowSimpleViewId = 566;
    static constexpr int kFirstRowId = 384;

    static constexpr int kRebuildMsg = 23;
    static constexpr int kRecordMsg = 34;
    static constexpr int kCategoryMsg = 39;
    static constexpr int kSelectQuestMsg = 102;
    static constexpr int kRowClickedMsg = 171;
    static constexpr int kSimpleViewStateMsg = 172;

    static constexpr uint16_t kStateRequest = 0x02B6;
    static constexpr size_t kSearchBytes = 30;

    struct Entry
    {
        int questId = 0;
        bool ticked = false;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Whether a quest's category icon passes the combo's choice (0 keeps every quest, 1
    // the quests of no named category).
    static bool CategoryKeeps(int choice, const std::string& iconName);
    // Refills the lists: mode 0 all three, 1 the active and inactive ones (by category and
    // search text), 2 the recommended one (unfiltered).
    void Rebuild(int mode, const std::string& search);

    int Rows() const { return m_rows; }
    int CurrentTab() const { return m_currentTab; }
    const std::vector<Entry>& List(int tab) const { return m_lists[static_cast<size_t>(tab)]; }
    int Selected(int tab) const { return m_selected[static_cast<size_t>(tab)]; }
    int ScrollPos(int tab) const { return m_scrollPos[static_cast<size_t>(tab)]; }

    UIRectInfo* m_info = nullptr;
    UIQuilQuest_Tab* m_tabStrip = nullptr;
    UIQuilQuestScrollBar* m_scrollBar = nullptr;
    UICheckBox* m_selectAll = nullptr;
    UICheckBox* m_simpleViewToggle = nullptr;
    UIBitmapButton* m_miniButton = nullptr;
    UIBitmapButton* m_maxiButton = nullptr;
    UIBitmapButton* m_activeButton = nullptr;
    UIBitmapButton* m_inactiveButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIStaticText2* m_deadlineLabel = nullptr;
    UIStaticText2* m_deadlineText = nullptr;
    UIBitmapButton* m_searchButton = nullptr;
    UIEditCtrl_OldList* m_searchEdit = nullptr;
    UIComboBoxV2Wnd* m_categoryCombo = nullptr;
    std::array<QuilQuest_ItemWnd*, kLargeRows> m_rowWnds{};
    QuilQuest_ViewWnd* m_view = nullptr;

private:
    std::vector<Entry>& Current() { return m_lists[static_cast<size_t>(m_currentTab)]; }
    UIBitmapButton* MakeButton(const char* name, int id, int x, int y);
    void ApplyLayout();
    void Rescroll();
    void RefreshRows();
    void ShowSelection(bool refresh);
    int Scroll(int delta);
    void ChangeTab(int tab);
    void Search();
    void SelectQuest(int questId);
    void RowClicked(UIWindow* row, bool refresh);
    void SendStateChange(int state);
    void UntickAll();
    void OnControl(int control, intptr_t value, intptr_t questId);

    UIRectInfo m_fallback;
    int m_rows = kLargeRows;
    int m_currentTab = kTabActive;
    std::array<int, 3> m_selected{};
    std::array<int, 3> m_scrollPos{};
    std::array<std::vector<Entry>, 3> m_lists;
};
