#pragma once

#include <functional>
#include <utility>

// Runs a step when the scope ends, however it ends. For test seams that are set through a
// call (a hook setter, a fake source) rather than a variable ScopedRestore could hold.
//
//     TestAccess<platform::Shell>::SetOpener(fake);
//     ScopeExit restoreOpener([] { TestAccess<platform::Shell>::SetOpener(nullptr); });
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> step)
        : m_step(std::move(step))
    {
    }
    ~ScopeExit()
    {
        if (m_step)
            m_step();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> m_step;
};
