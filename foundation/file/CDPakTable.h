#pragma once

#include "foundation/file/DPakEntry.h"

#include <cstdint>
#include <string_view>
#include <vector>

// An archive's entry table as the reader keeps it: for each entry its hash, sizes,
// offset and flags in a small record, the lower-cased names one after another in one
// block of characters. An archive of tens of thousands of entries so takes a few
// hundred kilobytes rather than a name buffer of 252 bytes per entry.
//
// The records are kept in the order of CHashName (hash, then the name's bytes) once
// Sort has run; Find and Put expect that order.
class CDPakTable
{
public:
    void Clear();
    void Reserve(size_t entries, size_t nameBytes);
    // Adds an entry named by the given bytes (lower-cased here, as CHashName does); the
    // key of the entry is not read. Sort restores the order afterwards.
    void Add(std::string_view name, const DPakEntry& fields);
    void Sort();

    size_t Size() const { return m_records.size(); }
    bool Empty() const { return m_records.empty(); }
    // The entry at a place of the order, with its key.
    DPakEntry At(size_t index) const;
    // Its name (lower-cased, ended by a zero in the block).
    std::string_view NameAt(size_t index) const;
    uint32_t OffsetAt(size_t index) const { return m_records[index].offset; }
    uint32_t AlignedSizeAt(size_t index) const { return m_records[index].alignedSize; }
    uint8_t FlagsAt(size_t index) const { return m_records[index].flags; }

    bool Find(const CHashName& key, DPakEntry* out) const;
    // Replaces the fields of the entry of the key's name; false when there is none.
    bool Put(const DPakEntry& entry);
    // Takes the entry of the key's name out; false when there is none. Its name stays
    // in the block until the table is cleared.
    bool Remove(const CHashName& key);

private:
    struct Record
    {
        uint32_t hash = 0;
        uint32_t alignedSize = 0;
        uint32_t compressedSize = 0;
        uint32_t realSize = 0;
        uint32_t offset = 0;
        uint32_t nameAt = 0; // into m_names
        uint8_t flags = 0;
    };

    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The place of the first record not ordered before the key.
    size_t LowerBound(const CHashName& key) const;
    // The place of the key's entry, kNone without one.
    size_t IndexOf(const CHashName& key) const;
    const char* Name(const Record& r) const { return m_names.data() + r.nameAt; }

    std::vector<Record> m_records;
    std::vector<char> m_names;
};
