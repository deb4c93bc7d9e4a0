#include "foundation/file/CHashName.h"

#include <cstring>

void CHashName::Set(const char* name)
{
    Set(std::string_view(name ? name : ""));
}

void CHashName::Set(std::string_view name)
{
    const size_t length = name.size() < kCapacity - 1 ? name.size() : kCapacity - 1;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = name[i];
        if (c == 0)
        {
            std::memset(m_name + i, 0, kCapacity - i);
            Rehash();
            return;
        }
        m_name[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    std::memset(m_name + length, 0, kCapacity - length);
    Rehash();
}

void CHashName::Rehash()
{
    m_hash = Hash(std::string_view(m_name, strnlen(m_name, kCapacity)));
}

uint32_t CHashName::Hash(std::string_view bytes)
{
    uint32_t h = 5381;
    for (char c : bytes)
        h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
    return h;
}

bool operator==(const CHashName& a, const CHashName& b)
{
    return a.m_hash == b.m_hash && std::strcmp(a.m_name, b.m_name) == 0;
}

bool operator<(const CHashName& a, const CHashName& b)
{
    if (a.m_hash != b.m_hash)
        return a.m_hash < b.m_hash;
    // strcmp compares as unsigned char, which is the order the tables were sorted by.
    return std::strcmp(a.m_name, b.m_name) < 0;
}
