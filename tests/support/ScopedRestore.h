#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

// Puts a variable back to the value it had when the guard was made, whichever way the
// test leaves the scope: a failed ASSERT_ returns early and would skip a restore by hand,
// leaving the change to the next test.
//
//     ScopedRestore serviceType(g_serviceType, 1); // g_serviceType is 1 until the scope ends
template <typename T>
class ScopedRestore
{
public:
    explicit ScopedRestore(T& target)
        : m_target(target)
        , m_saved(target)
    {
    }
    ScopedRestore(T& target, std::type_identity_t<T> value)
        : ScopedRestore(target)
    {
        m_target = std::move(value);
    }
    ~ScopedRestore() { m_target = std::move(m_saved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

    const T& Saved() const { return m_saved; }

private:
    T& m_target;
    T m_saved;
};

// Fixed-size buffers (the C-string fields of the process globals) are copied whole.
template <typename T, size_t N>
class ScopedRestore<T[N]>
{
public:
    explicit ScopedRestore(T (&target)[N])
        : m_target(target)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(m_saved, target, sizeof m_saved);
    }
    ~ScopedRestore() { std::memcpy(m_target, m_saved, sizeof m_saved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T (&m_target)[N];
    T m_saved[N];
};
