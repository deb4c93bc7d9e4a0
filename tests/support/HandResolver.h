#pragma once

#include "tests/support/HostLookupAccess.h"
#include "tests/support/WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Answers host-name lookups by hand: each lookup waits on its worker until the test
// answers. The state outlives the object, since an abandoned worker may still be waiting.
class HandResolver
{
public:
    HandResolver()
    {
        TestAccess<platform::HostLookup>::SetResolver([state = m_state](const std::string& host, std::string& dotted) {
            std::unique_lock<std::mutex> lock(state->lock);
            state->hosts.push_back(host);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->answered; });
            dotted = state->address;
            return !dotted.empty();
        });
    }
    ~HandResolver()
    {
        Answer("");
        TestAccess<platform::HostLookup>::SetResolver({});
    }
    // An empty address: the name does not resolve.
    void Answer(const std::string& address)
    {
        std::lock_guard<std::mutex> lock(m_state->lock);
        if (m_state->answered)
            return;
        m_state->address = address;
        m_state->answered = true;
        m_state->changed.notify_all();
    }
    bool WaitForQuestion(const std::string& host)
    {
        std::unique_lock<std::mutex> lock(m_state->lock);
        return m_state->changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] {
            return std::find(m_state->hosts.begin(), m_state->hosts.end(), host) != m_state->hosts.end();
        });
    }

private:
    struct State
    {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<std::string> hosts;
        bool answered = false;
        std::string address;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
