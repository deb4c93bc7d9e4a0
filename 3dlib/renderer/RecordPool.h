#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

// A pool of records handed out during a frame and taken back all at once. Records never
// move while the pool lives. They are handed out in ascending address order: keyed render
// lists break equal keys by the record's address, so the records of one frame must sort
// in the order they were taken, whatever order the allocator placed them in. A record
// added while a frame takes more than the pool holds comes last in that frame; at the
// next rewind it takes its place by address.
template <typename Record> class RecordPool
{
public:
    explicit RecordPool(std::size_t initial)
    {
        for (std::size_t i = 0; i < initial; ++i)
            m_order.push_back(&m_records.emplace_back());
        SortByAddress();
    }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // The next record, as it was left; the pool grows by one when all are taken.
    Record& Take()
    {
        if (m_cursor == m_order.size())
        {
            m_order.push_back(&m_records.emplace_back());
            m_grown = true;
        }
        return *m_order[m_cursor++];
    }

    // Every record is back.
    void Rewind()
    {
        m_cursor = 0;
        if (m_grown)
            SortByAddress();
        m_grown = false;
    }

    std::size_t Size() const { return m_records.size(); }

private:
    void SortByAddress() { std::sort(m_order.begin(), m_order.end(), std::less<Record*>()); }

    std::deque<Record> m_records;
    std::vector<Record*> m_order;
    std::size_t m_cursor = 0;
    bool m_grown = false;
};
