#pragma once

#include "ui/UIWindow.h"

#include <string>
#include <vector>

class UINaviBtnWnd;
class UIQuilQuest_RewarditemWnd;
class UITagTextViewer;
struct ONGOING_QUEST_INFO;

// The quest pane's page of a quest the player has taken on: its description, a line per
// hunting objective with its count, the experience rewards and a line per reward item,
// with the quest NPC's picture beside the rewards. The page grows with its content (at
// least as high as the pane's view) and scrolls inside the view.
class QuilQuest_OnWnd : public UIWindow
{
public:
    static constexpr int kMinHeight = 338;
    static constexpr int kCompleteMsg = 2030;
    static constexpr int kCountMsg = 182;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;

    void SetQuest(int questId);
    // The line of one hunting objective (name, level bounds, then the count when one is
    // asked for).
    static std::string HuntingLine(const ONGOING_QUEST_INFO& quest, int slot);

    int m_monsterY = 0;
    int m_rewardY = 0;
    int m_pageHeight = 0;
    UITagTextViewer* m_description = nullptr;
    std::vector<std::string> m_huntingLines;
    UINaviBtnWnd* m_npcButton = nullptr;
    std::string m_expText;
    std::string m_jobExpText;
    std::vector<UIQuilQuest_RewarditemWnd*> m_rewardLines;
};
