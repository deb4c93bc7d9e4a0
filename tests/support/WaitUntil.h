#pragma once

#include "platform/time/Clock.h"

#include <chrono>
#include <functional>
#include <thread>

// How long a test waits for something that should happen at once. Generous, because a
// loaded machine running sanitizer builds side by side can stall a thread for seconds;
// a passing wait returns as soon as its condition holds.
constexpr int kWaitMs = 20000;

// Runs step every millisecond of real time until it answers true or the time is up.
inline bool WaitUntil(const std::function<bool()>& step, int timeoutMs = kWaitMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end)
    {
        if (step())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return step();
}
