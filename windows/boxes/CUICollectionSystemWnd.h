#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class CActRes;
class CSprRes;

// The collection slot machine (196): an animation that spins while the window is open; a
// click sends the play request once, the server's result slows the spin down to stop on
// the result's frame, and two seconds after it stops the window closes.
class CUICollectionSystemWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgResult = 80;
    static constexpr int kFastDelay = 15;
    static constexpr int kSlowDelay = 200;
    static constexpr uint32_t kCloseAfterMs = 2000;

    CUICollectionSystemWnd();

    void OnLBtnDown(int x, int y) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Moves the animation on when its frame time has passed (the drawing does this).
    void Advance();
    int Frame() const { return m_frame; }
    // The frame the spin stops on; -1 until the result is known.
    int FinalFrame() const;
    int Action() const { return m_action; }
    bool Stopped() const { return m_stopped; }

    // The motions of the current action (read from the animation when it loads).
    int m_motionCount = 0;

private:
    int m_frameDelay = kFastDelay;
    int m_playValue = -1;
    int m_action = 0;
    int m_frame = 0;
    int m_finalFrame = -1;
    bool m_stopped = false;
    uint32_t m_time = 0;
    CActRes* m_act = nullptr;
    CSprRes* m_spr = nullptr;
};
