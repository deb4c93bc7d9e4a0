#pragma once

#include "foundation/thread/NCriticalSection.h"

#include <cstddef>
#include <map>
#include <memory>
#include <thread>

// One zero-filled text buffer per calling thread. A buffer never moves and lives as long
// as the map, so a thread may keep using the pointer it was given.
class ThreadSafeBuffer
{
public:
    explicit ThreadSafeBuffer(size_t size = kDefaultSize) : m_size(size) {}
    virtual ~ThreadSafeBuffer() = default;
    ThreadSafeBuffer(const ThreadSafeBuffer&) = delete;
    ThreadSafeBuffer& operator=(const ThreadSafeBuffer&) = delete;

    static constexpr size_t kDefaultSize = 2048;

    char* GetBuffer();
    size_t GetSize() const { return m_size; }

private:
    NCriticalSection m_lock;
    size_t m_size;
    std::map<std::thread::id, std::unique_ptr<char[]>> m_buffers;
};
