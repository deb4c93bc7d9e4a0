#pragma once

#include <cstdint>
#include <vector>

// A growable byte queue: bytes are appended at the back and read from the front. The
// storage only grows (doubling) and is compacted when its tail is full; Reset sets it.
// Bytes read or skipped are cleared from the storage, and so is every copy the queue
// leaves behind, so nothing that went through it stays in memory. A queue set to wipe in
// batches (the receive queue, which frames many small packets a frame) clears what was
// read when WipeConsumed is called, once a poll, instead of on every read.
class CPacketQueue
{
public:
    // The largest number of bytes a queue may hold; appends past it are refused.
    static constexpr int kMaxCapacity = 1 << 28;

    CPacketQueue() = default;
    explicit CPacketQueue(int capacity) { Reset(capacity); }
    ~CPacketQueue();
    CPacketQueue(const CPacketQueue&) = delete;
    CPacketQueue& operator=(const CPacketQueue&) = delete;

    void Reset(int capacity);
    // False (nothing added) when len is negative, src is null or the queue would pass
    // kMaxCapacity.
    bool Append(int len, const void* src);
    bool Peek(int len, void* dst) const;
    bool Read(int len, void* dst);
    bool Skip(int len)
    {
        if (len < 0 || len > GetSize())
            return false;
        if (!m_batchedWipe)
            return SkipAndWipe(len);
        m_read += len;
        return true;
    }
    // Skip of len bytes the caller has checked are there (0 <= len <= GetSize()).
    void Consume(int len)
    {
        if (!m_batchedWipe)
            SkipAndWipe(len);
        else
            m_read += len;
    }
    bool PushFront(int len, const void* src);

    // When on, reads and skips leave the consumed bytes for WipeConsumed to clear.
    void SetBatchedWipe(bool batched);
    // Clears the bytes read since the last call (a no-op for a queue that wipes at once).
    void WipeConsumed();

    int GetSize() const { return m_write - m_read; }
    int GetCapacity() const { return static_cast<int>(m_storage.size()); }
    // The first unread byte (valid while the queue is not changed).
    const uint8_t* Front() const { return m_storage.data() + m_read; }
    // The whole storage, the room before and after the unread bytes included.
    const std::vector<uint8_t>& Storage() const { return m_storage; }

private:
    bool SkipAndWipe(int len);
    // Takes storage in place of the present one, which is cleared first.
    void Replace(std::vector<uint8_t>& storage);

    std::vector<uint8_t> m_storage;
    int m_read = 0;
    int m_write = 0;
    // Batched wipe: the bytes in [m_wiped, m_read) were consumed and not cleared yet.
    int m_wiped = 0;
    bool m_batchedWipe = false;
};
