#pragma once

#include "foundation/file/CDPakTable.h"
#include "foundation/file/DPakEntry.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CMemFile;

// Reader of a packed archive: the header, the entry table sorted by name key, and the
// decoding of one entry (decipher, then inflate). Every count, size and offset read
// from the file is checked against the file before it is used; an archive that fails a
// check does not open and GetError says why.
//
// Find may run on any thread. Extract holds this archive's own lock while it reads and
// decodes an entry, so two threads may read from two archives at once.
class CDPak
{
public:
    CDPak();
    virtual ~CDPak();
    CDPak(const CDPak&) = delete;
    CDPak& operator=(const CDPak&) = delete;

    // Reads header and table. The file is not owned and must outlive the reader.
    bool Open(CMemFile* file);

    bool Find(const CHashName& key, DPakEntry* out) const;

    // Decodes an entry into dst. A compressed entry needs dst to hold its real size and
    // fails unless it inflates to exactly that size. A stored entry is copied as it is
    // stored, at most its real size (and at most its aligned size) bytes.
    bool Extract(const DPakEntry& entry, void* dst);

    // Copies the deciphered stored bytes (compressed-size bytes) to dst and rewrites the
    // entry as a plain one: aligned size = compressed size, cipher flags cleared,
    // offset 0.
    bool ReadRaw(DPakEntry& entry, void* dst);

    // Every entry name that contains a '.'.
    void CollectNames(std::set<std::string>& names) const;

    // ".gnd", ".gat", ".act" or ".str", letters of any case.
    static bool IsHeaderCipherExtension(const char* name);

    uint32_t GetVersion() const { return m_version; }
    uint32_t GetEntryCount() const { return m_count; }
    uint32_t GetTablePos() const { return m_tablePos; }
    uint32_t GetTableLength() const { return m_tableLength; }
    // Every entry in the table's order (made on each call: for tools and checks).
    std::vector<DPakEntry> GetEntries() const;
    const CDPakTable& GetTable() const { return m_table; }
    const std::string& GetError() const { return m_error; }

protected:
    void ResetReader();
    bool Fail(std::string reason);
    // Deciphers the stored bytes of an entry; the result stays valid until the next
    // read. Null when they cannot be read. Call with the lock held.
    const uint8_t* ReadStored(const DPakEntry& entry, uint32_t* dataLength);
    void SortAndSizeScratch();

    uint32_t m_version = 0;
    uint32_t m_count = 0;
    uint32_t m_tablePos = 0;
    uint32_t m_tableLength = 0;
    CDPakTable m_table;
    std::vector<uint8_t> m_scratch;
    CMemFile* m_file = nullptr;
    std::string m_error;
    std::mutex m_lock;

private:
    bool ReadCurrentTable();
    bool ReadLegacyTable();
    // Checks the fields of the entry just added to the table against the file.
    bool CheckLastEntry(const DPakEntry& entry);
};
