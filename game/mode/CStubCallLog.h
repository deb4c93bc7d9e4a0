#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The latest calls that reached work not built yet, oldest first, and how many there were.
template <typename Call, size_t Size>
class CStubCallLog
{
public:
    void Note(const Call& call)
    {
        m_calls[m_count % Size] = call;
        ++m_count;
    }
    std::vector<Call> Calls() const
    {
        std::vector<Call> calls;
        for (uint64_t i = m_count > Size ? m_count - Size : 0; i < m_count; ++i)
            calls.push_back(m_calls[i % Size]);
        return calls;
    }
    uint64_t Count() const { return m_count; }
    void Clear() { m_count = 0; }

private:
    std::array<Call, Size> m_calls{};
    uint64_t m_count = 0;
};
