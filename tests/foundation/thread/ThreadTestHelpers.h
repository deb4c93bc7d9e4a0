#pragma once

#include "tests/support/WaitUntil.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace threadtest
{

// Real threads need a moment, never this long.
inline bool WaitUntil(const std::function<bool()>& condition)
{
    return ::WaitUntil(condition, 5000);
}

// A door a test holds shut while it looks at what the threads did so far.
class Gate
{
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_open = true;
        }
        m_cv.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_cv.wait(guard, [this] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Events in the order threads reported them.
class EventLog
{
public:
    void Add(std::string event)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(std::move(event));
    }
    std::vector<std::string> Get()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_events;
    }
    bool Has(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& e : m_events)
            if (e == event)
                return true;
        return false;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_events;
};

} // namespace threadtest
