#pragma once

#include "foundation/file/CDPakRead.h"
#include "foundation/file/CMemWriteFile.h"
#include "foundation/file/CNotifyer.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace myDPack
{

// Changes an archive in place (merge) or writes a compacted copy of it (rebuild).
//
// A merge writes new bytes only into unused stretches of the file or past its end and
// rewrites the header last, so until that final write the old header and table still
// describe a complete archive.
class CDPakUpdate : public CDPakRead
{
public:
    CDPakUpdate() = default;
    ~CDPakUpdate() override;

    // Opens an existing archive for update; a missing file is not created.
    bool Open(const char* path, const platform::Path::Options& where = {});
    bool OpenHost(const std::string& hostPath);

    // The source's entries (named with a '.') are copied by the next merge.
    void AddSource(CDPak* source);

    // Removes the listed entries, then copies every source name in. A merge that
    // removes nothing changes nothing and succeeds.
    bool Merge(CNotifyer* notifier = nullptr);

    // Writes a compacted copy of every entry to another file: plain zlib streams (no
    // cipher), data packed from the header on in name order, version 0x200.
    bool Rebuild(const std::string& hostPath, CNotifyer* notifier = nullptr);

    // Places bytes the caller already holds (entry.alignedSize of them) for an entry,
    // in a gap of the file or at its end, and adds the entry or replaces the one of the
    // same name. The table on the disk changes only with WriteTable.
    bool WriteEntry(DPakEntry& entry, const void* data);
    // Writes the table of the current entries and then the header.
    bool WriteTable();

    // Finds the unused stretches of the file: everything that is not the header, the
    // table or the stored bytes of an entry.
    void BuildFreeMap();
    // Smallest gap that holds length bytes (the earliest of equal ones), else the end
    // of the file. Returns an absolute position.
    uint32_t Allocate(uint32_t length);
    uint64_t FreeTotal() const;

    void Reset();

    const std::multimap<uint32_t, uint32_t>& GetFreeMap() const { return m_free; }

private:
    template <class> friend struct ::TestAccess;

    bool CopyEntry(const CHashName& key);
    void PutEntry(const DPakEntry& entry);
    bool RemoveListed();

    std::list<CDPak*> m_sources;
    std::set<std::string> m_names;
    std::set<std::string> m_removals; // entries the next merge removes from the table first
    std::vector<DPakEntry> m_added;
    std::multimap<uint32_t, uint32_t> m_free; // gap length -> gap start
    CMemWriteFile m_writeFile;
    CNotifyer m_defaultNotifier;
};

} // namespace myDPack
