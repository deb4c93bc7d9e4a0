#pragma once

#include "data/achievement/CAchievementMgr.h"
#include "ui/UIFrameWnd.h"

#include <map>
#include <vector>

class UIAchListWnd;
class UIAchSummaryWnd;
class UIAchTab;
class UIAchUpperWnd;
class UIAchViewWnd;

// The player's achievement book: the category column on the left, the header strip, and
// either the overview (top category 0) or the list and the detail page of the selected
// category. The categories are fixed here; the book copies the definitions of the shown
// category and reads the player's progress from the session on every refresh.
class UIAchievementWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 468;
    static constexpr int kTabMsg = 22;
    static constexpr int kRefreshMsg = 60;
    static constexpr int kSelectionMsg = 135;
    static constexpr int kTopCount = 7;

    // The message-table texts of the category tree: top category and its subs.
    struct Category
    {
        int name;
        std::vector<int> subs;
    };
    static const std::vector<Category>& Categories();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SelectTab(int group, int sub);
    // Opens the category that files the achievement and selects it in the list; nothing
    // for an achievement no category files.
    void ShowAchievement(int id);
    void Refresh();

    UIAchUpperWnd* m_upper = nullptr;
    UIAchTab* m_tabs = nullptr;
    UIAchListWnd* m_list = nullptr;
    UIAchViewWnd* m_view = nullptr;
    UIAchSummaryWnd* m_summary = nullptr;
    int m_currentGroup = 0;
    int m_currentSub = -1;
    std::map<int, ACHIEVE_INFO> m_entries;
};
