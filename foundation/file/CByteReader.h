#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Bounded little-endian reads over a block held in memory: the one way the client reads
// fixed-width integers from files and packets. A read past the end fails, leaves the
// output untouched and marks the reader failed for good, so a loader can read a whole
// record and check once. The At reads take a field at an offset instead, without moving
// or failing the reader.
class CByteReader
{
public:
    CByteReader(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0)
    {
    }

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
    bool U16(uint16_t& out) { return Decode(Raw(2), out); }
    bool I16(int16_t& out) { return Decode(Raw(2), out); }
    bool U32(uint32_t& out) { return Decode(Raw(4), out); }
    bool I32(int32_t& out) { return Decode(Raw(4), out); }
    bool F32(float& out) { return Decode(Raw(4), out); }
    bool U64(uint64_t& out) { return Decode(Raw(8), out); }
    bool I64(int64_t& out) { return Decode(Raw(8), out); }

    bool U8At(size_t at, uint8_t& out) const { return Decode(At(at, 1), out); }
    bool U16At(size_t at, uint16_t& out) const { return Decode(At(at, 2), out); }
    bool I16At(size_t at, int16_t& out) const { return Decode(At(at, 2), out); }
    bool U32At(size_t at, uint32_t& out) const { return Decode(At(at, 4), out); }
    bool I32At(size_t at, int32_t& out) const { return Decode(At(at, 4), out); }
    bool F32At(size_t at, float& out) const { return Decode(At(at, 4), out); }
    bool U64At(size_t at, uint64_t& out) const { return Decode(At(at, 8), out); }
    bool I64At(size_t at, int64_t& out) const { return Decode(At(at, 8), out); }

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
    // The count bytes at an offset, or null when they do not all lie in the block.
    const uint8_t* At(size_t at, size_t count) const
    {
        return at <= m_size && count <= m_size - at ? m_data + at : nullptr;
    }

    // The little-endian value at p (sizeof out bytes) into out; false for a null p.
    template <class T> static bool Decode(const uint8_t* p, T& out)
    {
        if (!p)
            return false;
        if constexpr (sizeof(T) == 1)
            out = static_cast<T>(p[0]);
        else if constexpr (sizeof(T) == 2)
            out = static_cast<T>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
        else if constexpr (sizeof(T) == 4)
        {
            const uint32_t v = Le32(p);
            std::memcpy(&out, &v, sizeof out); // int32_t and float keep their bits
        }
        else
        {
            static_assert(sizeof(T) == 8);
            const uint64_t v = Le32(p) | (uint64_t{Le32(p + 4)} << 32);
            std::memcpy(&out, &v, sizeof out);
        }
        return true;
    }
    static uint32_t Le32(const uint8_t* p)
    {
        return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    }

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
