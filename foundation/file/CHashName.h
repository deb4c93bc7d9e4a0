#pragma once

#include <cstdint>
#include <string_view>

// A file name lower-cased in its ASCII letters, with its djb2 hash: the key of the
// archive tables and of the resource manager. Names are at most 251 bytes; a longer
// name keeps its first 251 bytes.
class CHashName
{
public:
    static constexpr int kCapacity = 252;

    CHashName() { Set(""); }
    explicit CHashName(const char* name) { Set(name); }

    void Set(const char* name);
    void Set(std::string_view name);
    // Hash of the stored bytes as they stand, without lower-casing them again.
    void Rehash();

    uint32_t GetHash() const { return m_hash; }
    const char* GetName() const { return m_name; }

    // djb2 over bytes taken as signed 8-bit values, as the archive tables were sorted.
    static uint32_t Hash(std::string_view bytes);

    friend bool operator==(const CHashName& a, const CHashName& b);
    friend bool operator<(const CHashName& a, const CHashName& b);

private:
    uint32_t m_hash = 0;
    char m_name[kCapacity] = {};
};
