#include "platform/cfb/CompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace platform
{
namespace
{

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr size_t kHeaderSize = 512;
constexpr size_t kEntrySize = 128;
constexpr uint32_t kHeaderFatSlots = 109;
// Depth of the directory's sibling trees and storages together: a balanced tree of the
// largest directory a file can hold stays far below it, a degenerate list does not.
constexpr size_t kMaxDirectoryDepth = 1u << 16;

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The sectors of a file and the tables that link them, each bounded by the file's size.
class Layout
{
public:
    explicit Layout(const std::vector<uint8_t>& file) : m_file(file) {}

    bool ReadHeader()
    {
        const uint8_t* h = m_file.data();
        const uint16_t major = U16(h + 0x1A);
        const uint16_t shift = U16(h + 0x1E);
        if (U16(h + 0x1C) != 0xFFFE || U16(h + 0x20) != 6)
            return false;
        if (!((major == 3 && shift == 9) || (major == 4 && shift == 12)))
            return false;
        m_sectorSize = size_t{1} << shift;
        m_major = major;
        if (m_file.size() < m_sectorSize)
            return false;
        // A last sector the file cuts short still counts: its missing bytes are not read.
        m_sectorCount = static_cast<uint32_t>(
            std::min<uint64_t>((m_file.size() - m_sectorSize + m_sectorSize - 1) / m_sectorSize, 0xFFFFFFFAu));
        m_miniCutoff = U32(h + 0x38);
        return ReadFat(h);
    }

    // Walks a chain from start through table (the FAT or the mini FAT) over at most limit
    // entries, each visited once; empty on a loop, a number out of range or a free entry.
    static bool Walk(const std::vector<uint32_t>& table, uint32_t start, uint32_t limit, std::vector<uint32_t>& out)
    {
        out.clear();
        if (start == kEndOfChain)
            return true;
        std::vector<bool> seen(std::min<size_t>(limit, table.size()), false);
        uint32_t at = start;
        while (at != kEndOfChain)
        {
            if (at >= seen.size() || seen[at])
                return false;
            seen[at] = true;
            out.push_back(at);
            at = table[at];
        }
        return true;
    }

    const std::vector<uint32_t>& Fat() const { return m_fat; }
    uint32_t SectorCount() const { return m_sectorCount; }
    size_t SectorSize() const { return m_sectorSize; }
    uint32_t MiniCutoff() const { return m_miniCutoff; }
    uint16_t Major() const { return m_major; }

    // The bytes of a sector, which the end of the file may cut short.
    const uint8_t* Sector(uint32_t n, size_t* length) const
    {
        const uint64_t at = (uint64_t{n} + 1) * m_sectorSize;
        if (at >= m_file.size())
        {
            *length = 0;
            return nullptr;
        }
        *length = std::min<uint64_t>(m_sectorSize, m_file.size() - at);
        return m_file.data() + at;
    }

    // Whether the file holds the first size bytes of a chain.
    bool Present(const std::vector<uint32_t>& chain, uint64_t size) const
    {
        if (size > uint64_t{chain.size()} * m_sectorSize)
            return false;
        for (size_t i = 0; i < chain.size() && uint64_t{i} * m_sectorSize < size; ++i)
        {
            size_t length = 0;
            Sector(chain[i], &length);
            if (length < std::min<uint64_t>(m_sectorSize, size - uint64_t{i} * m_sectorSize))
                return false;
        }
        return true;
    }

    // A chain's bytes in order, cut to size; false when the chain holds fewer.
    bool Gather(const std::vector<uint32_t>& chain, uint64_t size, std::vector<uint8_t>& out) const
    {
        out.clear();
        if (size > uint64_t{chain.size()} * m_sectorSize)
            return false;
        out.reserve(static_cast<size_t>(size));
        for (uint32_t n : chain)
        {
            if (out.size() >= size)
                break;
            size_t length = 0;
            const uint8_t* p = Sector(n, &length);
            const size_t want = static_cast<size_t>(std::min<uint64_t>(m_sectorSize, size - out.size()));
            if (length < want)
                return false;
            out.insert(out.end(), p, p + want);
        }
        return true;
    }

private:
    bool ReadFat(const uint8_t* h)
    {
        const uint32_t fatSectors = U32(h + 0x2C);
        const uint32_t perSector = static_cast<uint32_t>(m_sectorSize / 4);
        // More table sectors than the file has sectors cannot be.
        if (fatSectors == 0 || fatSectors > m_sectorCount)
            return false;
        std::vector<uint32_t> fatList;
        for (uint32_t i = 0; i < kHeaderFatSlots && fatList.size() < fatSectors; ++i)
            fatList.push_back(U32(h + 0x4C + 4 * i));
        // The further table-of-tables sectors, a chain of their own with the next one's
        // number in each last slot.
        uint32_t dif = U32(h + 0x44);
        uint32_t difLeft = U32(h + 0x48);
        std::vector<bool> seen(m_sectorCount, false);
        while (fatList.size() < fatSectors)
        {
            if (difLeft == 0 || dif >= m_sectorCount || seen[dif])
                return false;
            seen[dif] = true;
            --difLeft;
            size_t length = 0;
            const uint8_t* p = Sector(dif, &length);
            if (length < m_sectorSize)
                return false;
            for (uint32_t i = 0; i + 1 < perSector && fatList.size() < fatSectors; ++i)
                fatList.push_back(U32(p + 4 * i));
            dif = U32(p + 4 * (perSector - 1));
        }
        m_fat.reserve(size_t{fatSectors} * perSector);
        std::vector<bool> used(m_sectorCount, false);
        for (uint32_t n : fatList)
        {
            if (n >= m_sectorCount || used[n])
                return false;
            used[n] = true;
            size_t length = 0;
            const uint8_t* p = Sector(n, &length);
            if (length < m_sectorSize)
                return false;
            for (uint32_t i = 0; i < perSector; ++i)
                m_fat.push_back(U32(p + 4 * i));
        }
        // Entries for sectors past the end of the file are never followed.
        if (m_fat.size() > m_sectorCount)
            m_fat.resize(m_sectorCount);
        return true;
    }

    const std::vector<uint8_t>& m_file;
    std::vector<uint32_t> m_fat;
    size_t m_sectorSize = 512;
    uint32_t m_sectorCount = 0;
    uint32_t m_miniCutoff = 4096;
    uint16_t m_major = 3;
};

struct Entry
{
    std::u16string name;
    uint8_t type = 0;
    uint32_t left = kNoEntry;
    uint32_t right = kNoEntry;
    uint32_t child = kNoEntry;
    uint32_t start = kEndOfChain;
    uint64_t size = 0;
};

bool ReadDirectory(const Layout& layout, const uint8_t* header, std::vector<Entry>& entries)
{
    std::vector<uint32_t> chain;
    if (!Layout::Walk(layout.Fat(), U32(header + 0x30), layout.SectorCount(), chain) || chain.empty())
        return false;
    std::vector<uint8_t> bytes;
    if (!layout.Gather(chain, uint64_t{chain.size()} * layout.SectorSize(), bytes))
        return false;
    const size_t count = bytes.size() / kEntrySize;
    entries.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        const uint8_t* p = bytes.data() + i * kEntrySize;
        Entry& e = entries[i];
        const uint16_t nameBytes = U16(p + 0x40);
        e.type = p[0x42];
        if (nameBytes > 64 || nameBytes % 2 != 0)
        {
            if (e.type != 0)
                return false;
        }
        else
        {
            for (size_t c = 0; c + 2 < nameBytes; c += 2)
                e.name.push_back(static_cast<char16_t>(U16(p + c)));
        }
        e.left = U32(p + 0x44);
        e.right = U32(p + 0x48);
        e.child = U32(p + 0x4C);
        e.start = U32(p + 0x74);
        e.size = U32(p + 0x78);
        // Version 3 files leave the high half of the size undefined.
        if (layout.Major() == 4)
            e.size |= uint64_t{U32(p + 0x7C)} << 32;
    }
    return !entries.empty() && entries[0].type == 5;
}

// Visits every entry under the root once; a link out of range, an entry reached twice
// or an unallocated entry in the tree makes the directory damaged. Finds name among the
// root's own children.
bool WalkDirectory(const std::vector<Entry>& entries, std::u16string_view name, uint32_t* found)
{
    *found = kNoEntry;
    std::vector<bool> seen(entries.size(), false);
    seen[0] = true;
    struct Step
    {
        uint32_t id;
        bool underRoot;
    };
    std::vector<Step> pending;
    if (entries[0].child != kNoEntry)
        pending.push_back({entries[0].child, true});
    while (!pending.empty())
    {
        if (pending.size() > kMaxDirectoryDepth)
            return false;
        const Step step = pending.back();
        pending.pop_back();
        if (step.id >= entries.size() || seen[step.id])
            return false;
        seen[step.id] = true;
        const Entry& e = entries[step.id];
        if (e.type != 1 && e.type != 2)
            return false;
        if (step.underRoot && e.type == 2 && e.name == name && *found == kNoEntry)
            *found = step.id;
        if (e.left != kNoEntry)
            pending.push_back({e.left, step.underRoot});
        if (e.right != kNoEntry)
            pending.push_back({e.right, step.underRoot});
        if (e.type == 1 && e.child != kNoEntry)
            pending.push_back({e.child, false});
    }
    return true;
}

// Checks that the stream's chain holds its size: in the mini stream for a small stream,
// in sectors otherwise.
bool CheckStream(const Layout& layout, const uint8_t* header, const Entry& root, const Entry& stream)
{
    std::vector<uint32_t> chain;
    if (stream.size >= layout.MiniCutoff())
        return Layout::Walk(layout.Fat(), stream.start, layout.SectorCount(), chain) &&
               layout.Present(chain, stream.size);
    if (stream.size == 0)
        return true;
    // The mini stream lives in the root entry's chain; the mini FAT in a chain of its own.
    std::vector<uint32_t> rootChain;
    if (!Layout::Walk(layout.Fat(), root.start, layout.SectorCount(), rootChain) ||
        !layout.Present(rootChain, root.size))
        return false;
    std::vector<uint32_t> miniFatChain;
    if (!Layout::Walk(layout.Fat(), U32(header + 0x3C), layout.SectorCount(), miniFatChain) ||
        miniFatChain.size() < U32(header + 0x40) || miniFatChain.empty())
        return false;
    std::vector<uint8_t> miniFatBytes;
    if (!layout.Gather(miniFatChain, uint64_t{miniFatChain.size()} * layout.SectorSize(), miniFatBytes))
        return false;
    std::vector<uint32_t> miniFat(miniFatBytes.size() / 4);
    for (size_t i = 0; i < miniFat.size(); ++i)
        miniFat[i] = U32(miniFatBytes.data() + 4 * i);
    const uint64_t miniSectors = root.size / 64;
    if (!Layout::Walk(miniFat, stream.start, static_cast<uint32_t>(std::min<uint64_t>(miniSectors, 0xFFFFFFFAu)),
                      chain))
        return false;
    return uint64_t{chain.size()} * 64 >= stream.size;
}

void QuietLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       gsf_init();
                       // A damaged file is reported by our result; the library's own
                       // warnings about it would only fill standard error.
                       for (const char* domain : {"libgsf:msole", "libgsf"})
                           g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
                                             [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
                   });
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

CompoundFile::Result CompoundFile::Check(const std::vector<uint8_t>& file, std::u16string_view name,
                                         uint64_t* streamSize)
{
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0)
        return Result::NotCompound;
    Layout layout(file);
    if (!layout.ReadHeader())
        return Result::Damaged;
    std::vector<Entry> entries;
    if (!ReadDirectory(layout, file.data(), entries))
        return Result::Damaged;
    uint32_t found = kNoEntry;
    if (!WalkDirectory(entries, name, &found))
        return Result::Damaged;
    if (found == kNoEntry)
        return Result::NoStream;
    if (!CheckStream(layout, file.data(), entries[0], entries[found]))
        return Result::Damaged;
    if (streamSize)
        *streamSize = entries[found].size;
    return Result::Ok;
}

CompoundFile::Result CompoundFile::ReadRootStream(const std::vector<uint8_t>& file, std::u16string_view name,
                                                  std::vector<uint8_t>& out)
{
    out.clear();
    uint64_t size = 0;
    const Result checked = Check(file, name, &size);
    if (checked != Result::Ok)
        return checked;
    QuietLibrary();
    GsfInput* input = gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE);
    if (!input)
        return Result::Damaged;
    GError* error = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(input, &error);
    g_object_unref(input);
    if (error)
        g_error_free(error);
    if (!ole)
        return Result::Damaged;
    const std::string wanted = Utf8(name);
    Result result = Result::NoStream;
    const int children = gsf_infile_num_children(ole);
    for (int i = 0; i < children; ++i)
    {
        const char* childName = gsf_infile_name_by_index(ole, i);
        if (!childName || wanted != childName)
            continue;
        GsfInput* stream = gsf_infile_child_by_index(ole, i);
        if (!stream)
        {
            result = Result::Damaged;
            break;
        }
        const gsf_off_t length = gsf_input_size(stream);
        result = Result::Damaged;
        if (length >= 0 && static_cast<uint64_t>(length) == size)
        {
            out.resize(static_cast<size_t>(length));
            if (length == 0 || gsf_input_read(stream, static_cast<size_t>(length), out.data()))
                result = Result::Ok;
            else
                out.clear();
        }
        g_object_unref(stream);
        break;
    }
    g_object_unref(ole);
    return result;
}

bool CompoundFile::Build(std::string_view name, const std::vector<uint8_t>& stream, std::vector<uint8_t>& file)
{
    file.clear();
    QuietLibrary();
    GsfOutput* sink = gsf_output_memory_new();
    if (!sink)
        return false;
    bool ok = false;
    GsfOutfile* ole = gsf_outfile_msole_new_full(sink, 512, 64);
    if (ole)
    {
        const std::string childName(name);
        GsfOutput* child = gsf_outfile_new_child(ole, childName.c_str(), FALSE);
        if (child)
        {
            ok = stream.empty() || gsf_output_write(child, stream.size(), stream.data());
            ok = gsf_output_close(child) && ok;
            g_object_unref(child);
        }
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        g_object_unref(ole);
    }
    if (ok)
    {
        const gsf_off_t length = gsf_output_size(sink);
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
        if (length > 0 && bytes)
            file.assign(bytes, bytes + length);
        else
            ok = false;
    }
    g_object_unref(sink);
    return ok;
}

} // namespace platform
