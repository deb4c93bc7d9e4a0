#pragma once

#include <cstdint>

// The slot-machine reel of the pet taming window: which frame of which motion shows,
// how many draws each frame lasts, where it must come to rest and when the window may
// close. It spins (motion 0, a frame a draw) until the click; then it runs toward frame
// 7 of motion 1; the server's answer gives the result frame and slows it to a frame
// every 7 draws, each completed pass one draw slower. It rests on its target frame and
// the window closes two seconds after that.
//
// A reel that completes a pass after the answer before meeting the result frame rests
// on the result frame when it next meets it, and a reel that never comes to rest (a
// motion without the target frame) closes a while after the click, so the window never
// stays up by itself.
class CPetTamingReel
{
public:
    static constexpr int kClickedFrame = 7;
    static constexpr int kAnswerDivisor = 7;
    static constexpr uint32_t kCloseDelayMs = 2000;
    static constexpr uint32_t kGiveUpMs = 15000;

    // The frame shown at this draw.
    int Frame() const { return m_counter / m_divisor; }
    int Motion() const { return m_motion; }
    int Divisor() const { return m_divisor; }
    int Target() const { return m_target; }
    bool Clicked() const { return m_clicked; }

    // After a draw of a motion of frameCount frames: on to the next draw unless resting.
    void AfterDraw(int frameCount);
    // The player's click; false (and nothing changes) after the first one.
    bool Click(uint32_t now);
    // The server's answer: the frame to rest on.
    void Answer(int frame);
    // Every frame: true once the window should close.
    bool ShouldClose(uint32_t now);

private:
    bool Resting() const;

    int m_divisor = 1;
    int m_motion = 0;
    int m_counter = 0;
    int m_target = -1;
    int m_limit = 10000;
    bool m_answered = false;
    bool m_stopped = false;
    uint32_t m_stopTime = 0;
    bool m_clicked = false;
    uint32_t m_clickTime = 0;
};
