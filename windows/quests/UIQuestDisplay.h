#pragma once

#include "data/quest/ONGOING_QUEST_INFO.h"
#include "ui/UIWindow.h"

#include <string>
#include <vector>

// The quest tracker at the right edge of the game screen: for up to five active quests
// marked for tracking, the title, a one-line summary and up to three objectives with
// their counts, drawn from the quest manager on every invalidation. A right click on an
// entry opens the quest in the quest window (renewal interface) or a menu of "show" and
// "delete" (classic); delete asks the server to deactivate the quest. The entry clicked
// is remembered by its quest id, so quest packets arriving in between cannot make a
// choice act on another quest.
class UIQuestDisplay : public UIWindow
{
public:
    static constexpr int kMaxShown = 5;
    static constexpr int kShowEntry = 49;
    static constexpr int kDeleteEntry = 48;
    static constexpr int kCompleteMsg = 2030;

    bool IsClickThrough() override { return true; }
    void SaveInfo() override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The quest id whose band holds y (with the layout of the last draw's data), -1 for none.
    int HitTestQuest(int y) const;
    // The line of one objective: "" when its required count is 0 or less.
    static std::string ObjectiveLine(const ONGOING_QUEST_INFO& quest, int slot);
    // An objective's target: the condition text, or the name with its level bounds.
    static std::string ObjectiveLabel(const ONGOING_QUEST_INFO::Objective& o);
    // The height an entry takes: 50 with one objective, 80 with two or three, else 40.
    static int EntryHeight(const ONGOING_QUEST_INFO& quest);

    int m_highlightedQuestId = -1;
    int m_hoveredQuestId = -1;
    struct MenuEntry
    {
        std::string text;
        int id;
    };
    std::vector<MenuEntry> m_menuEntries;
    int* m_savedShow = nullptr;
    int m_drawnHeight = 0;

private:
    void OpenQuestWindow(int questId);
    void OpenMenu();
};
