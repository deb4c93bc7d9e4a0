#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIBitmapButton;
class UIOngoingQuestScrollWnd;
class UIRecommededQuestScrollWnd;

// One quest in full (322): an ongoing quest's description, targets, giver and rewards, or
// a recommended quest's texts, picture and giver, on a scrolling page under the title.
// The quest window hands it the quest picked there.
class UIRenewDetailQuestInfoWnd : public UIFrameWnd
{
public:
    static constexpr uint32_t kTitleColour = 0x55321D;
    // The text blocks' paper: white at half opacity.
    static constexpr uint32_t kPaperColour = 0x80FFFFFF;
    static constexpr uint32_t kDeadlineColour = 0x161BD2;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows the quest (nothing for 0); an ongoing quest the manager has no title for
    // shows an error box and leaves the window as it was.
    void SetQuest(int questId, bool recommended);

    UIOngoingQuestScrollWnd* m_ongoingPane = nullptr;
    UIRecommededQuestScrollWnd* m_recommendedPane = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int m_questId = 0;
    std::string m_deadline;
    std::string m_picture;
    bool m_recommended = false;
};
