#pragma once

#include "ui/UIWindow.h"

// The quest window's vertical tab strip (29 x 358): active quests at the top, recommended
// quests in the middle, inactive quests below. A click that changes the tab tells the
// parent with message 22.
class UIQuilQuest_Tab : public UIWindow
{
public:
    static constexpr int kTabMsg = 22;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;

    // The tab (clamped to 0..2) without telling the parent.
    void SetTab(int tab);
    int GetTab() const { return m_tab; }
    // The tab a click at height y picks: 1..120 the first, 121..240 the second, any other
    // height (the top pixel row too) the third.
    static int TabAt(int y);

    int m_tab = 0;
};
