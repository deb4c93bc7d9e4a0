#pragma once

#include "data/achievement/CAchievementMgr.h"
#include "ui/UIWindow.h"

#include <vector>

class UICustomGageBar;
class UITextButton;

// The achievement book's overview: the completion of all achievements and of each of the
// six categories as gauges, and the two latest completed achievements, whose titles jump
// to them in the book.
class UIAchSummaryWnd : public UIWindow
{
public:
    static constexpr int kGaugeCount = 7;

    struct Recent
    {
        int id = 0;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SetShow(int show) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void Refresh();

    std::vector<UICustomGageBar*> m_gauges;
    // Second latest first, the latest last (drawn from the last).
    std::vector<Recent> m_recent;
    // Left: the latest; right: the second latest.
    UITextButton* m_recentButtons[2] = {};

private:
    void FillRecent(int id, UITextButton* button);
};
