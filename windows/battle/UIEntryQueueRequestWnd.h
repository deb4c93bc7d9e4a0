#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIStaticText;
class UITextViewer;

// The ready dialog of the entry queue (210): the place in the battle is ready; OK takes
// it, Cancel declines, and 20 counted seconds decline by themselves. The seconds are
// counted once a frame from the system tick, the first one as soon as the dialog runs.
// The answer leaves exactly once, however many frames pass before the window is gone.
// Its frame close button, Enter and Escape do nothing.
class UIEntryQueueRequestWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 0;
    static constexpr int kCancelId = 1;
    static constexpr int kSeconds = 20;
    static constexpr uint32_t kTickInterval = 1000;

    // Sizes, places and fills the dialog; the window factory calls it as it makes it.
    void Build();
    void OnProcess() override;
    void OnDraw() override;
    // 6: a button. Every message answers 0.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The seconds left to answer, 0 or less once the time is up.
    int Remaining() const;
    const UIStaticText* CountdownLabel() const { return m_countdownLabel; }
    const UITextViewer* Viewer() const { return m_viewer; }

private:
    void Answer(uint8_t answer);
    void ShowCountdown();

    UITextViewer* m_viewer = nullptr;
    uint32_t m_tickInterval = kTickInterval;
    uint32_t m_elapsed = 0;
    uint32_t m_lastTick = 0;
    UIStaticText* m_countdownLabel = nullptr;
    bool m_answered = false;
};
