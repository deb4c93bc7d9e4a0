#include "windows/companions/CPetTamingReel.h"

bool CPetTamingReel::Resting() const
{
    // After the answer the reel rests on the result frame however slow it has become.
    return m_target >= 0 && Frame() == m_target && (m_answered || m_divisor <= m_limit);
}

void CPetTamingReel::AfterDraw(int frameCount)
{
    if (!Resting())
        ++m_counter;
    if (Frame() >= frameCount)
    {
        m_counter = 0;
        // Each pass after the click is slower than the one before.
        if (m_target >= 0)
            ++m_divisor;
    }
}

bool CPetTamingReel::Click(uint32_t now)
{
    if (m_clicked)
        return false;
    m_clicked = true;
    m_clickTime = now;
    m_motion = 1;
    m_target = kClickedFrame;
    return true;
}

void CPetTamingReel::Answer(int frame)
{
    m_target = frame;
    m_divisor = kAnswerDivisor;
    m_limit = kAnswerDivisor;
    m_answered = true;
}

bool CPetTamingReel::ShouldClose(uint32_t now)
{
    if (m_clicked && now - m_clickTime >= kGiveUpMs)
        return true;
    if (!Resting())
        return false;
    if (!m_stopped)
    {
        m_stopped = true;
        m_stopTime = now;
    }
    return now - m_stopTime >= kCloseDelayMs;
}
