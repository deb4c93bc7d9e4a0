#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Bounded little-endian reads over a block held in memory. A read past the end fails,
// leaves the output untouched and marks the reader failed for good, so a loader can
// read a whole record and check once.
class CByteReader
{
public:
    CByteReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}

    bool Ok() const { return !m_failed; }
    size_t Position() const { return m_position; }
    size_t Size() const { return m_size; }
    size_t Remaining() const { return m_position <= m_size ? m_size - m_position : 0; }

    bool Seek(size_t position)
    {
        if (position > m_size)
            return Fail();
        m_position = position;
        return true;
    }
    bool Skip(size_t count) { return Raw(count) != nullptr; }

    // The next count bytes, advancing past them; null (and failed) when fewer remain.
    const uint8_t* Raw(size_t count)
    {
        if (m_failed || count > Remaining())
        {
            Fail();
            return nullptr;
        }
        const uint8_t* p = m_data + m_position;
        m_position += count;
        return p;
    }
    bool Bytes(void* out, size_t count)
    {
        const uint8_t* p = Raw(count);
        if (p && count)
            std::memcpy(out, p, count);
        return p != nullptr;
    }
    bool U8(uint8_t& out) { return Bytes(&out, 1); }
    bool U16(uint16_t& out)
    {
        const uint8_t* p = Raw(2);
        if (p)
            out = static_cast<uint16_t>(p[0] | (p[1] << 8));
        return p != nullptr;
    }
    bool I16(int16_t& out)
    {
        uint16_t v = 0;
        if (!U16(v))
            return false;
        out = static_cast<int16_t>(v);
        return true;
    }
    bool U32(uint32_t& out)
    {
        const uint8_t* p = Raw(4);
        if (p)
            out = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
        return p != nullptr;
    }
    bool I32(int32_t& out)
    {
        uint32_t v = 0;
        if (!U32(v))
            return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    bool F32(float& out)
    {
        uint32_t v = 0;
        if (!U32(v))
            return false;
        std::memcpy(&out, &v, 4);
        return true;
    }

    // A stored key track: a 32-bit count, then count records of keyBytes each, appended
    // through readKey. A count of 0 or less reads nothing more; false (nothing appended)
    // when the records announced do not fit in what is left.
    template <class Key, class ReadKey>
    bool ReadCountedKeys(size_t keyBytes, std::vector<Key>& out, ReadKey readKey)
    {
        int32_t count = 0;
        if (!I32(count))
            return false;
        if (count <= 0)
            return true;
        if (static_cast<uint64_t>(count) > Remaining() / keyBytes)
            return false;
        out.reserve(out.size() + static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            Key key;
            readKey(*this, key);
            out.push_back(key);
        }
        return Ok();
    }

private:
    bool Fail()
    {
        m_failed = true;
        return false;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
    bool m_failed = false;
};
