#pragma once

#include "ui/UIWindow.h"

class QuilQuest_NewsCWnd;
class QuilQuest_OnWnd;

// The scrolling part of the quest pane: it holds the ongoing and the recommended page,
// shows one of them over its background and moves it up in 25-pixel steps.
class QuilQuest_View : public UIWindow
{
public:
    static constexpr int kStep = 25;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;

    // The page shown (the recommended one in recommended mode).
    UIWindow* ActivePage() const;
    // Back to the top, with the steps the active page needs.
    void UpdateScrollRange();
    // Moves the active page to the current step, never showing past its bottom.
    void ApplyScroll();

    int m_totalSteps = 0;
    int m_visibleSteps = 0;
    int m_step = kStep;
    int m_position = 0;
    uint8_t m_recommended = 0;
    QuilQuest_OnWnd* m_ongoing = nullptr;
    QuilQuest_NewsCWnd* m_news = nullptr;

private:
    void DrawNewsFrames();
};
