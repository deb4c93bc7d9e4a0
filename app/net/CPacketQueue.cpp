#include "app/net/CPacketQueue.h"

#include "foundation/crypto/SecureWipe.h"

#include <algorithm>
#include <cstring>

// Every byte that leaves the queue, and every copy left behind when bytes move or the
// storage is replaced, is cleared at once: what passed through a send queue (a sealed
// password, a code, a token) must not stay in memory after it went out.

CPacketQueue::~CPacketQueue()
{
    SecureWipe(m_storage.data(), m_storage.size());
}

void CPacketQueue::Reset(int capacity)
{
    if (capacity < 0)
        capacity = 0;
    SecureWipe(m_storage.data(), m_storage.size());
    std::vector<uint8_t>(static_cast<size_t>(capacity), 0).swap(m_storage);
    m_read = 0;
    m_write = 0;
    m_wiped = 0;
}

void CPacketQueue::SetBatchedWipe(bool batched)
{
    WipeConsumed();
    m_batchedWipe = batched;
}

void CPacketQueue::WipeConsumed()
{
    if (m_read > m_wiped)
        SecureWipe(m_storage.data() + m_wiped, static_cast<size_t>(m_read - m_wiped));
    m_wiped = m_read;
}

void CPacketQueue::Replace(std::vector<uint8_t>& storage)
{
    SecureWipe(m_storage.data(), m_storage.size());
    m_storage.swap(storage);
}

bool CPacketQueue::Append(int len, const void* src)
{
    if (len < 0 || (len > 0 && !src))
        return false;
    if (len == 0)
        return true;
    const int64_t unread = GetSize();
    if (unread + len > kMaxCapacity)
        return false;
    int64_t capacity = GetCapacity();
    if (static_cast<int64_t>(m_write) + len <= capacity)
    {
        std::memcpy(m_storage.data() + m_write, src, static_cast<size_t>(len));
        m_write += len;
        return true;
    }
    if (unread + len > capacity)
    {
        if (capacity <= 0)
            capacity = 1;
        while (unread + len > capacity)
            capacity *= 2;
        std::vector<uint8_t> grown(static_cast<size_t>(capacity), 0);
        if (unread > 0)
            std::memcpy(grown.data(), m_storage.data() + m_read, static_cast<size_t>(unread));
        Replace(grown);
    }
    else if (m_read > 0)
    {
        if (unread > 0)
            std::memmove(m_storage.data(), m_storage.data() + m_read, static_cast<size_t>(unread));
        // The bytes before m_wiped are clear already unless the move wrote over them.
        const int64_t from = std::max<int64_t>(unread, m_wiped);
        SecureWipe(m_storage.data() + from, static_cast<size_t>(m_write - from));
    }
    m_read = 0;
    m_wiped = 0;
    m_write = static_cast<int>(unread);
    std::memcpy(m_storage.data() + m_write, src, static_cast<size_t>(len));
    m_write += len;
    return true;
}

bool CPacketQueue::Peek(int len, void* dst) const
{
    if (len < 0 || len > GetSize() || (len > 0 && !dst))
        return false;
    if (len > 0)
        std::memcpy(dst, m_storage.data() + m_read, static_cast<size_t>(len));
    return true;
}

bool CPacketQueue::Read(int len, void* dst)
{
    return Peek(len, dst) && Skip(len);
}

bool CPacketQueue::SkipAndWipe(int len)
{
    SecureWipe(m_storage.data() + m_read, static_cast<size_t>(len));
    m_read += len;
    m_wiped = m_read;
    return true;
}

bool CPacketQueue::PushFront(int len, const void* src)
{
    if (len < 0 || (len > 0 && !src))
        return false;
    const int unread = GetSize();
    if (static_cast<int64_t>(unread) + len > kMaxCapacity)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(src);
    const uintptr_t at = reinterpret_cast<uintptr_t>(bytes);
    const uintptr_t begin = reinterpret_cast<uintptr_t>(m_storage.data());
    const bool fromInside = len > 0 && at >= begin && at < begin + m_storage.size();
    if (static_cast<int64_t>(unread) + len <= GetCapacity() && !fromInside)
    {
        // The bytes fit: the unread ones move back behind them in place, so injecting
        // packets again and again does not grow the storage.
        if (unread > 0)
            std::memmove(m_storage.data() + len, m_storage.data() + m_read, static_cast<size_t>(unread));
        if (len > 0)
            std::memcpy(m_storage.data(), bytes, static_cast<size_t>(len));
        if (m_write > len + unread)
            SecureWipe(m_storage.data() + len + unread, static_cast<size_t>(m_write - (len + unread)));
    }
    else
    {
        std::vector<uint8_t> storage(static_cast<size_t>(GetCapacity()) + static_cast<size_t>(len), 0);
        if (len > 0)
            std::memcpy(storage.data(), bytes, static_cast<size_t>(len));
        if (unread > 0)
            std::memcpy(storage.data() + len, m_storage.data() + m_read, static_cast<size_t>(unread));
        Replace(storage);
    }
    m_read = 0;
    m_wiped = 0;
    m_write = len + unread;
    return true;
}
