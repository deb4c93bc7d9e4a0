#pragma once

#include <array>
#include <cstdint>

// The countdown overlay of one icon: where the icon is drawn (the three place values its
// window keeps), how long the countdown runs, when it started and how much of it had run
// already then. The windows that draw icons draw it until the time has run.
class CCoolTimeGauge
{
public:
    CCoolTimeGauge() = default;
    CCoolTimeGauge(const std::array<int, 3>& place, int totalMs, uint32_t startMs, int elapsedMs, int flag)
        : m_place(place), m_totalMs(totalMs), m_startMs(startMs), m_elapsedMs(elapsedMs), m_flag(flag)
    {
    }

    const std::array<int, 3>& GetPlace() const { return m_place; }
    int GetTotalMs() const { return m_totalMs; }
    uint32_t GetStartMs() const { return m_startMs; }
    int GetElapsedMs() const { return m_elapsedMs; }
    int GetFlag() const { return m_flag; }
    // The milliseconds left at a tick, never below 0.
    int GetRemainingMs(uint32_t nowMs) const
    {
        const int64_t left = int64_t{m_totalMs} - m_elapsedMs - static_cast<int64_t>(nowMs - m_startMs);
        return left > 0 ? static_cast<int>(left) : 0;
    }

    // Where a status icon last placed the gauge on the screen, in pixels.
    void SetScreenPosition(int x, int y)
    {
        m_screenX = x;
        m_screenY = y;
    }
    int GetScreenX() const { return m_screenX; }
    int GetScreenY() const { return m_screenY; }

private:
    std::array<int, 3> m_place{};
    int m_screenX = 0;
    int m_screenY = 0;
    int m_totalMs = 0;
    uint32_t m_startMs = 0;
    int m_elapsedMs = 0;
    int m_flag = 0;
};
