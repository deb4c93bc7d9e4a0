#pragma once

#include "ui/UIWindow.h"

#include <string>

class UICustomGageBar;
class UIRadioBtn;

// The strip above the achievement book's pages: score, grade and the progress to the next
// grade; on a category page also the category's name, its completion and the two list
// filters "all" and "incomplete" (a choice asks the book to list again with message 22).
class UIAchUpperWnd : public UIWindow
{
public:
    static constexpr int kFilterAll = 0;
    static constexpr int kFilterIncomplete = 1;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SetScore(int points, int needed);
    void SetTabProgress(int completed, int total);
    void SetLabel(const std::string& label);
    // The overview shows no category name, completion or filters.
    bool IsOverview() const;

    std::string m_label;
    int m_gradePoints = 0;
    int m_gradePointsNeeded = 0;
    int m_tabCompleted = 0;
    int m_tabTotal = 0;
    UICustomGageBar* m_gradeGauge = nullptr;
    UICustomGageBar* m_tabGauge = nullptr;
    UIRadioBtn* m_filterButtons[2] = {};
    int m_filter = kFilterAll;
};
