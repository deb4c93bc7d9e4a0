#include "foundation/file/CDPakUpdate.h"

#include "foundation/file/DPakFormat.h"
#include "foundation/file/LittleEndian.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace myDPack
{

namespace
{

constexpr size_t kTableBytesPerEntry = 97;

void AppendRecord(std::vector<uint8_t>& table, const DPakEntry& entry, uint32_t aligned,
                  uint8_t flags, uint32_t offset)
{
    const char* name = entry.key.GetName();
    table.insert(table.end(), name, name + std::strlen(name) + 1);
    le::Append32(table, entry.compressedSize);
    le::Append32(table, aligned);
    le::Append32(table, entry.realSize);
    table.push_back(flags);
    le::Append32(table, offset);
}

// The table as one zlib stream behind its two lengths.
bool PackTable(const std::vector<uint8_t>& table, std::vector<uint8_t>& out)
{
    uLongf packedLength = compressBound(static_cast<uLong>(table.size()));
    out.assign(8 + packedLength, 0);
    if (compress(out.data() + 8, &packedLength, table.data(), static_cast<uLong>(table.size())) != Z_OK)
        return false;
    out.resize(8 + packedLength);
    le::Write32(out.data(), static_cast<uint32_t>(packedLength));
    le::Write32(out.data() + 4, static_cast<uint32_t>(table.size()));
    return true;
}

bool WriteHeaderFields(CMemWriteFile& file, uint32_t tablePos, uint32_t count)
{
    uint8_t fields[16];
    le::Write32(fields, tablePos - dpak::kHeaderSize);
    le::Write32(fields + 4, 0);
    le::Write32(fields + 8, count + dpak::kCountBias);
    le::Write32(fields + 12, dpak::kVersionCurrent);
    return file.Write(dpak::kTableOffsetPos, fields, sizeof(fields));
}

} // namespace

CDPakUpdate::~CDPakUpdate()
{
    Reset();
}

bool CDPakUpdate::Open(const char* path, const platform::Path::Options& where)
{
    Reset();
    if (!m_writeFile.Open(path, false, where))
        return Fail("archive cannot be opened for update");
    return CDPak::Open(&m_writeFile);
}

bool CDPakUpdate::OpenHost(const std::string& hostPath)
{
    Reset();
    if (!m_writeFile.OpenHost(hostPath, false))
        return Fail("archive cannot be opened for update");
    return CDPak::Open(&m_writeFile);
}

void CDPakUpdate::AddSource(CDPak* source)
{
    if (!source)
        return;
    m_sources.push_back(source);
    source->CollectNames(m_names);
}

void CDPakUpdate::Reset()
{
    m_writeFile.Close();
    ResetReader();
    m_sources.clear();
    m_names.clear();
    m_removals.clear();
    m_added.clear();
    m_free.clear();
}

bool CDPakUpdate::RemoveListed()
{
    bool removed = false;
    for (const std::string& name : m_removals)
    {
        if (m_table.Remove(CHashName(name.c_str())))
            removed = true;
    }
    m_removals.clear();
    m_count = static_cast<uint32_t>(m_table.Size());
    return removed;
}

void CDPakUpdate::BuildFreeMap()
{
    m_free.clear();
    // Every entry's bytes are in use, whatever its name looks like.
    std::vector<std::pair<uint64_t, uint64_t>> used; // start, end
    used.reserve(m_table.Size() + m_added.size() + 2);
    used.emplace_back(0, dpak::kHeaderSize);
    used.emplace_back(m_tablePos, uint64_t{m_tablePos} + m_tableLength);
    const auto use = [&used](uint32_t offset, uint32_t alignedSize)
    {
        const uint64_t start = uint64_t{offset} + dpak::kHeaderSize;
        used.emplace_back(start, start + alignedSize);
    };
    for (size_t i = 0; i < m_table.Size(); ++i)
        use(m_table.OffsetAt(i), m_table.AlignedSizeAt(i));
    for (const DPakEntry& e : m_added)
        use(e.offset, e.alignedSize);
    std::sort(used.begin(), used.end());
    uint64_t mark = 0;
    for (const auto& [start, end] : used)
    {
        if (start > mark)
            m_free.emplace(static_cast<uint32_t>(start - mark), static_cast<uint32_t>(mark));
        // Stretches may nest; the mark never moves back into a used stretch.
        mark = std::max(mark, end);
    }
    const uint64_t size = m_writeFile.GetSize();
    if (size > mark)
        m_free.emplace(static_cast<uint32_t>(size - mark), static_cast<uint32_t>(mark));
}

uint32_t CDPakUpdate::Allocate(uint32_t length)
{
    if (length == 0)
        return m_writeFile.GetSize();
    const auto it = m_free.lower_bound(length);
    if (it == m_free.end())
        return m_writeFile.GetSize();
    const uint32_t gapLength = it->first;
    const uint32_t start = it->second;
    m_free.erase(it);
    if (gapLength > length)
        m_free.emplace(gapLength - length, start + length);
    return start;
}

uint64_t CDPakUpdate::FreeTotal() const
{
    uint64_t total = 0;
    for (const auto& gap : m_free)
        total += gap.first;
    return total;
}

void CDPakUpdate::PutEntry(const DPakEntry& entry)
{
    // The old bytes of an entry replaced stay where they are, unreferenced.
    if (m_table.Put(entry))
        return;
    for (DPakEntry& added : m_added)
    {
        if (added.key == entry.key)
        {
            added = entry;
            return;
        }
    }
    m_added.push_back(entry);
}

bool CDPakUpdate::WriteEntry(DPakEntry& entry, const void* data)
{
    if (!m_writeFile.IsOpen() || (!data && entry.alignedSize > 0))
        return false;
    const uint32_t pos = Allocate(entry.alignedSize);
    if (pos < dpak::kHeaderSize || !m_writeFile.Write(pos, data, entry.alignedSize))
        return false;
    entry.offset = pos - dpak::kHeaderSize;
    PutEntry(entry);
    return true;
}

bool CDPakUpdate::CopyEntry(const CHashName& key)
{
    for (CDPak* source : m_sources)
    {
        DPakEntry entry;
        if (!source->Find(key, &entry))
            continue;
        std::vector<uint8_t> bytes(entry.compressedSize);
        if (!source->ReadRaw(entry, bytes.data()))
            return false;
        return WriteEntry(entry, bytes.data());
    }
    return false;
}

bool CDPakUpdate::Merge(CNotifyer* notifier)
{
    if (!notifier)
        notifier = &m_defaultNotifier;
    if (!m_file)
        return false;
    if (!RemoveListed())
        return true;
    BuildFreeMap();
    const auto total = static_cast<int64_t>(m_names.size());
    int64_t done = 0;
    for (const std::string& name : m_names)
    {
        if (!CopyEntry(CHashName(name.c_str())))
            return false;
        notifier->OnProgress(++done, total);
    }
    return WriteTable();
}

bool CDPakUpdate::WriteTable()
{
    if (!m_writeFile.IsOpen())
        return false;
    for (const DPakEntry& e : m_added)
        m_table.Add(e.key.GetName(), e);
    m_added.clear();
    SortAndSizeScratch();
    m_count = static_cast<uint32_t>(m_table.Size());

    std::vector<uint8_t> table;
    table.reserve(m_table.Size() * kTableBytesPerEntry);
    for (const DPakEntry& e : GetEntries())
        AppendRecord(table, e, e.alignedSize, e.flags, e.offset);
    std::vector<uint8_t> packed;
    if (!PackTable(table, packed))
        return false;
    const auto packedLength = static_cast<uint32_t>(packed.size());
    const uint32_t pos = Allocate(packedLength);
    if (!m_writeFile.Write(pos, packed.data(), packedLength))
        return false;
    if (!WriteHeaderFields(m_writeFile, pos, m_count))
        return false;
    m_version = dpak::kVersionCurrent;
    m_tablePos = pos;
    m_tableLength = packedLength;
    return true;
}

bool CDPakUpdate::Rebuild(const std::string& hostPath, CNotifyer* notifier)
{
    if (!notifier)
        notifier = &m_defaultNotifier;
    if (!m_file)
        return false;
    // Rebuilding onto the archive being read would empty it before it is copied.
    std::error_code error;
    if (m_writeFile.IsOpen() && std::filesystem::exists(hostPath, error) &&
        std::filesystem::equivalent(hostPath, m_writeFile.HostPath(), error))
        return false;
    CMemWriteFile target;
    if (!target.OpenHost(hostPath, true))
        return false;
    uint8_t header[dpak::kHeaderSize] = {};
    std::memcpy(header, dpak::kMagic.data(), dpak::kMagic.size());
    if (!target.Write(0, header, sizeof(header)))
        return false;

    // Every entry is copied, also one without a '.' in its name.
    const std::vector<DPakEntry> entries = GetEntries();
    int64_t total = 0;
    for (const DPakEntry& e : entries)
        total += e.compressedSize;
    std::vector<const DPakEntry*> order;
    order.reserve(entries.size());
    for (const DPakEntry& e : entries)
        order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const DPakEntry* a, const DPakEntry* b) {
        return std::strcmp(a->key.GetName(), b->key.GetName()) < 0;
    });

    std::vector<uint8_t> table;
    table.reserve(entries.size() * kTableBytesPerEntry);
    std::vector<uint8_t> bytes;
    uint64_t writePos = dpak::kHeaderSize;
    int64_t done = 0;
    for (const DPakEntry* original : order)
    {
        DPakEntry entry = *original;
        bytes.resize(entry.compressedSize);
        if (!ReadRaw(entry, bytes.data()))
            return false;
        if (writePos + entry.compressedSize > UINT32_MAX)
            return false;
        const auto pos = static_cast<uint32_t>(writePos);
        AppendRecord(table, entry, entry.compressedSize, entry.flags & dpak::kFlagCompressed,
                     pos - dpak::kHeaderSize);
        if (!target.Write(pos, bytes.data(), entry.compressedSize))
            return false;
        done += entry.compressedSize;
        notifier->OnProgress(done, total);
        writePos += entry.compressedSize;
    }
    std::vector<uint8_t> packed;
    if (!PackTable(table, packed) || writePos + packed.size() > UINT32_MAX)
        return false;
    const auto tablePos = static_cast<uint32_t>(writePos);
    return target.Write(tablePos, packed.data(), static_cast<uint32_t>(packed.size())) &&
           WriteHeaderFields(target, tablePos, static_cast<uint32_t>(order.size()));
}

} // namespace myDPack
