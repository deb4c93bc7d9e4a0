#pragma once

#include <mutex>

// A recursive lock for the library's shared containers, entered through NSyncObject.
class NCriticalSection
{
public:
    NCriticalSection() = default;
    NCriticalSection(const NCriticalSection&) = delete;
    NCriticalSection& operator=(const NCriticalSection&) = delete;

    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
