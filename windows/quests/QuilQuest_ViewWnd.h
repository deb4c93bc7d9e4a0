#pragma once

#include "ui/UIWindow.h"

class QuilQuest_View;
class UIQuilQuestScrollBar;
class UIStaticText3;

// The quest detail pane of the renewal quest window (280 x 373 there): the quest's title
// over a scrolling view of its ongoing or recommended page, with a scroll bar on the right
// that shows only while the page is taller than the view. The host makes it with Create,
// places it, adds it and calls ShowQuest with the quest the player picked.
class QuilQuest_ViewWnd : public UIWindow
{
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 373;
    static constexpr int kBarWidth = 9;
    static constexpr int kTitleHeight = 35;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    // 7 (a steps), 9 (one step up) and 10 (one step down) scroll while the bar shows,
    // answering whether the position changed.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows the quest (0: none) from its recommended or ongoing entry, back at the top;
    // the same quest again only when forced.
    void ShowQuest(int questId, bool recommended, bool force);
    bool ScrollBy(int steps);
    void UpdateScrollBar();

    int m_questId = 0;
    UIStaticText3* m_title = nullptr;
    UIQuilQuestScrollBar* m_scrollBar = nullptr;
    QuilQuest_View* m_view = nullptr;
};
