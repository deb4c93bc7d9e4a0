#pragma once

#include "ui/UIWindow.h"

#include <string>

class UINaviBtnWnd;
class UITagTextViewer;

// The quest pane's page of a recommended quest: three stacked text views of the quest's
// information lines (plain, bold outlined, red), each at least its own minimum height,
// the quest's background picture behind them and the NPC's picture in the bottom-right
// corner.
class QuilQuest_NewsCWnd : public UIWindow
{
public:
    static constexpr int kMinHeight = 338;
    static constexpr int kViews = 3;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;

    void SetQuest(int questId);

    std::string m_background;
    UINaviBtnWnd* m_npcButton = nullptr;
    UITagTextViewer* m_views[kViews] = {};
};
