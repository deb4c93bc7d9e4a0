#pragma once

#include "platform/sound/AudioDriver.h"

#include <cstddef>
#include <mutex>

// What the tests read of the mixer's state.
template <>
struct TestAccess<platform::AudioDriver>
{
    using AudioDriver = platform::AudioDriver;

    static int Rate(const AudioDriver& driver) { return driver.m_state->rate; }
    static int ActiveSampleCount(const AudioDriver& driver)
    {
        std::lock_guard<std::mutex> guard(driver.m_state->lock);
        int n = 0;
        for (const AudioDriver::Voice& v : driver.m_state->voices)
            n += v.playing ? 1 : 0;
        return n;
    }
    // The listener's front as the pan uses it (unit length, x right, z front).
    static void GetListenerFront(const AudioDriver& driver, float* x, float* z)
    {
        std::lock_guard<std::mutex> guard(driver.m_state->lock);
        if (x)
            *x = driver.m_state->frontX;
        if (z)
            *z = driver.m_state->frontZ;
    }
    static bool HasStream(const AudioDriver& driver)
    {
        std::lock_guard<std::mutex> guard(driver.m_state->lock);
        return driver.m_state->hasStream;
    }
    // Output frames queued in a feed and not yet mixed.
    static size_t FeedQueuedFrames(const AudioDriver& driver, int handle)
    {
        if (handle < 0 || handle >= AudioDriver::kMaxFeeds)
            return 0;
        std::lock_guard<std::mutex> guard(driver.m_state->lock);
        return driver.m_state->feeds[handle].samples.size() / static_cast<size_t>(driver.m_state->channels);
    }
};
