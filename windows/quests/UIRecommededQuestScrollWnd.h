#pragma once

#include "windows/quests/UIQuestDetailPane.h"

// The quest detail window's page of a recommended quest: its three text blocks and the
// quest giver's picture.
class UIRecommededQuestScrollWnd : public UIQuestDetailPane
{
public:
    void Fill(int questId);
};
