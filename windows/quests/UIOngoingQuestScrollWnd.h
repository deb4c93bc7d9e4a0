#pragma once

#include "windows/quests/UIQuestDetailPane.h"

#include <vector>

class UIStaticText;

// The quest detail window's page of a quest the player is doing: its description, its
// hunting targets with their counters, the quest giver's picture (a click starts the walk
// there), the experience rewards and the reward items, all scrolling together.
class UIOngoingQuestScrollWnd : public UIQuestDetailPane
{
public:
    static constexpr int kLineHeight = 18;
    static constexpr int kCounterMsg = 23;

    // 23 refreshes the counters.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Rebuilds the page for the quest.
    void Fill(int questId);
    // The counter lines of the quest's hunting targets, from the quest manager's counts.
    void RefreshCounters();

    int m_questId = 0;
    std::vector<UIStaticText*> m_counters;
};
