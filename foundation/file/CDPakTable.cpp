#include "foundation/file/CDPakTable.h"

#include <algorithm>
#include <cstring>

void CDPakTable::Clear()
{
    m_records.clear();
    m_names.clear();
}

void CDPakTable::Reserve(size_t entries, size_t nameBytes)
{
    m_records.reserve(entries);
    m_names.reserve(nameBytes);
}

void CDPakTable::Add(std::string_view name, const DPakEntry& fields)
{
    // The name as CHashName keeps it: at most its capacity, up to a zero, lower-cased.
    name = name.substr(0, std::min<size_t>(name.size(), CHashName::kCapacity - 1));
    if (const size_t zero = name.find('\0'); zero != std::string_view::npos)
        name = name.substr(0, zero);
    Record r;
    r.nameAt = static_cast<uint32_t>(m_names.size());
    for (const char c : name)
        m_names.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c);
    m_names.push_back('\0');
    r.hash = CHashName::Hash(std::string_view(Name(r), name.size()));
    r.alignedSize = fields.alignedSize;
    r.compressedSize = fields.compressedSize;
    r.realSize = fields.realSize;
    r.offset = fields.offset;
    r.flags = fields.flags;
    m_records.push_back(r);
}

void CDPakTable::Sort()
{
    std::sort(m_records.begin(), m_records.end(), [this](const Record& a, const Record& b) {
        if (a.hash != b.hash)
            return a.hash < b.hash;
        // strcmp compares as unsigned char, as CHashName orders.
        return std::strcmp(Name(a), Name(b)) < 0;
    });
}

DPakEntry CDPakTable::At(size_t index) const
{
    const Record& r = m_records[index];
    DPakEntry e;
    e.alignedSize = r.alignedSize;
    e.compressedSize = r.compressedSize;
    e.realSize = r.realSize;
    e.offset = r.offset;
    e.flags = r.flags;
    e.key.Set(Name(r));
    return e;
}

std::string_view CDPakTable::NameAt(size_t index) const
{
    return Name(m_records[index]);
}

size_t CDPakTable::LowerBound(const CHashName& key) const
{
    const uint32_t hash = key.GetHash();
    const char* name = key.GetName();
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), 0, [&](const Record& r, int) {
        if (r.hash != hash)
            return r.hash < hash;
        return std::strcmp(Name(r), name) < 0;
    });
    return static_cast<size_t>(it - m_records.begin());
}

size_t CDPakTable::IndexOf(const CHashName& key) const
{
    const size_t at = LowerBound(key);
    if (at == m_records.size() || m_records[at].hash != key.GetHash() ||
        std::strcmp(Name(m_records[at]), key.GetName()) != 0)
        return kNone;
    return at;
}

bool CDPakTable::Find(const CHashName& key, DPakEntry* out) const
{
    const size_t at = IndexOf(key);
    if (at == kNone)
        return false;
    if (out)
        *out = At(at);
    return true;
}

bool CDPakTable::Put(const DPakEntry& entry)
{
    const size_t at = IndexOf(entry.key);
    if (at == kNone)
        return false;
    Record& r = m_records[at];
    r.alignedSize = entry.alignedSize;
    r.compressedSize = entry.compressedSize;
    r.realSize = entry.realSize;
    r.offset = entry.offset;
    r.flags = entry.flags;
    return true;
}

bool CDPakTable::Remove(const CHashName& key)
{
    const size_t at = IndexOf(key);
    if (at == kNone)
        return false;
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}
