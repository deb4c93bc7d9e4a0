#pragma once

#include "platform/time/Clock.h"

#include <chrono>
#include <functional>
#include <thread>

// Runs step every millisecond of real time until it answers true or the time is up.
inline bool WaitUntil(const std::function<bool()>& step, int timeoutMs = 3000)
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
