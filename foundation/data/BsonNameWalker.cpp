#include "foundation/data/BsonNameWalker.h"

#include <cstring>

bool BsonNameWalker::NamesOf(const char* key, std::vector<std::string>& out) const
{
    size_t end = 0;
    if (!DocumentEnd(0, end))
        return false;
    size_t at = 4;
    while (at < end - 1)
    {
        const uint8_t type = m_data[at++];
        std::string name;
        if (!CString(at, name))
            return false;
        if (name == key && type == 0x03)
            return ListNames(at, out);
        if (!Skip(type, at))
            return false;
    }
    return false;
}

bool BsonNameWalker::Int32(size_t at, int32_t& out) const
{
    if (at > m_size || m_size - at < 4)
        return false;
    out = static_cast<int32_t>(uint32_t{m_data[at]} | uint32_t{m_data[at + 1]} << 8 |
                               uint32_t{m_data[at + 2]} << 16 | uint32_t{m_data[at + 3]} << 24);
    return true;
}

bool BsonNameWalker::DocumentEnd(size_t at, size_t& end) const
{
    int32_t length = 0;
    if (!Int32(at, length) || length < 5 || static_cast<size_t>(length) > m_size - at)
        return false;
    end = at + static_cast<size_t>(length);
    return true;
}

bool BsonNameWalker::CString(size_t& at, std::string& out) const
{
    const void* zero = at < m_size ? std::memchr(m_data + at, 0, m_size - at) : nullptr;
    if (!zero)
        return false;
    const size_t length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - (m_data + at));
    out.assign(reinterpret_cast<const char*>(m_data + at), length);
    at += length + 1;
    return true;
}

bool BsonNameWalker::Advance(size_t& at, size_t count) const
{
    if (at > m_size || m_size - at < count)
        return false;
    at += count;
    return true;
}

bool BsonNameWalker::Skip(uint8_t type, size_t& at) const
{
    int32_t length = 0;
    std::string ignored;
    switch (type)
    {
    case 0x01: case 0x09: case 0x11: case 0x12: return Advance(at, 8);
    case 0x02: case 0x0D: case 0x0E:
        return Int32(at, length) && length >= 0 && Advance(at, 4 + static_cast<size_t>(length));
    case 0x03: case 0x04: case 0x0F:
    {
        size_t end = 0;
        if (!DocumentEnd(at, end))
            return false;
        at = end;
        return true;
    }
    case 0x05: return Int32(at, length) && length >= 0 && Advance(at, 5 + static_cast<size_t>(length));
    case 0x06: case 0x0A: case 0x7F: case 0xFF: return true;
    case 0x07: return Advance(at, 12);
    case 0x08: return Advance(at, 1);
    case 0x0B: return CString(at, ignored) && CString(at, ignored);
    case 0x10: return Advance(at, 4);
    case 0x13: return Advance(at, 16);
    default: return false;
    }
}

bool BsonNameWalker::ListNames(size_t at, std::vector<std::string>& out) const
{
    size_t end = 0;
    if (!DocumentEnd(at, end))
        return false;
    at += 4;
    while (at < end - 1)
    {
        const uint8_t type = m_data[at++];
        std::string name;
        if (!CString(at, name) || !Skip(type, at))
            return false;
        out.push_back(std::move(name));
    }
    return true;
}
