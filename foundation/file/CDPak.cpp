#include "foundation/file/CDPak.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CEntryCipher.h"
#include "foundation/file/CMemFile.h"
#include "foundation/file/DPakFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

uint8_t SwapNibbles(uint8_t b)
{
    return static_cast<uint8_t>((b << 4) | (b >> 4));
}

bool EqualsNoCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
    {
        char x = *a;
        char y = *b;
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return *a == *b;
}

} // namespace

CDPak::CDPak() = default;

CDPak::~CDPak() = default;

void CDPak::ResetReader()
{
    m_version = 0;
    m_count = 0;
    m_tablePos = 0;
    m_tableLength = 0;
    m_table.Clear();
    m_scratch.clear();
    m_file = nullptr;
}

bool CDPak::Fail(std::string reason)
{
    ResetReader();
    m_error = std::move(reason);
    return false;
}

bool CDPak::Open(CMemFile* file)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ResetReader();
    m_error.clear();
    if (!file)
        return Fail("archive file cannot be opened");
    m_file = file;
    const auto* header = static_cast<const uint8_t*>(file->Read(0, dpak::kHeaderSize));
    if (!header)
        return Fail("archive is shorter than its header");
    if (std::memcmp(header, dpak::kMagic.data(), dpak::kMagic.size()) != 0)
        return Fail("not an archive (wrong magic)");
    const CByteReader fields(header, dpak::kHeaderSize);
    uint32_t count = 0, seed = 0, tableOffset = 0;
    fields.U32At(dpak::kVersionPos, m_version);
    fields.U32At(dpak::kCountPos, count);
    fields.U32At(dpak::kCountSeedPos, seed);
    fields.U32At(dpak::kTableOffsetPos, tableOffset);
    m_count = count - seed - dpak::kCountBias;
    const uint64_t tablePos = uint64_t{tableOffset} + dpak::kHeaderSize;
    if (tablePos > file->GetSize())
        return Fail("table position lies past the end of the archive");
    m_tablePos = static_cast<uint32_t>(tablePos);

    bool ok = false;
    switch (m_version & 0xFF00)
    {
    case 0x100:
        ok = ReadLegacyTable();
        break;
    case 0x200:
        ok = ReadCurrentTable();
        break;
    default:
        return Fail("unknown archive version " + std::to_string(m_version));
    }
    if (!ok)
        return false;
    SortAndSizeScratch();
    return true;
}

bool CDPak::CheckLastEntry(const DPakEntry& entry)
{
    const auto named = [&](const char* what)
    { return "entry '" + std::string(m_table.NameAt(m_table.Size() - 1)) + "' " + what; };
    if (uint64_t{entry.offset} + dpak::kHeaderSize + entry.alignedSize > m_file->GetSize())
        return Fail(named("lies past the end of the archive"));
    if (entry.compressedSize > entry.alignedSize)
        return Fail(named("is larger than its stored bytes"));
    if ((entry.flags & dpak::kFlagCompressed) &&
        !dpak::PlausibleInflatedSize(entry.alignedSize, entry.realSize))
        return Fail(named("claims an impossible size"));
    return true;
}

bool CDPak::ReadCurrentTable()
{
    const auto* sizes = static_cast<const uint8_t*>(m_file->Read(m_tablePos, 8));
    if (!sizes)
        return Fail("table header lies past the end of the archive");
    const CByteReader sizeFields(sizes, 8);
    uint32_t packed = 0, unpacked = 0;
    sizeFields.U32At(0, packed);
    sizeFields.U32At(4, unpacked);
    if (uint64_t{m_tablePos} + 8 + packed > m_file->GetSize())
        return Fail("table lies past the end of the archive");
    if (!dpak::PlausibleInflatedSize(packed, unpacked))
        return Fail("table claims an impossible size");
    // Every entry takes at least its name's zero and the fixed fields.
    if (uint64_t{m_count} * (1 + dpak::kEntryFieldsSize) > unpacked)
        return Fail("entry count does not fit the table");
    m_tableLength = packed + 8;

    const auto* source = static_cast<const uint8_t*>(m_file->Read(m_tablePos + 8, packed));
    if (!source)
        return Fail("table cannot be read");
    std::vector<uint8_t> table(size_t{unpacked} + 8);
    uLongf tableLength = static_cast<uLongf>(table.size());
    if (uncompress(table.data(), &tableLength, source, packed) != Z_OK)
        return Fail("table does not inflate");
    const size_t end = std::min<size_t>(tableLength, unpacked);

    m_table.Reserve(m_count, end);
    // One record read into again and again: its key is not used.
    DPakEntry entry;
    size_t pos = 0;
    for (uint32_t i = 0; i < m_count; ++i)
    {
        const auto* nameStart = table.data() + pos;
        const auto* zero = static_cast<const uint8_t*>(std::memchr(nameStart, 0, end - pos));
        if (!zero)
            return Fail("entry name runs past the end of the table");
        const size_t nameLength = static_cast<size_t>(zero - nameStart);
        if (nameLength > dpak::kMaxNameLength)
            return Fail("entry name is longer than 251 bytes");
        pos += nameLength + 1;
        if (end - pos < dpak::kEntryFieldsSize)
            return Fail("entry runs past the end of the table");
        CByteReader f(table.data() + pos, dpak::kEntryFieldsSize);
        f.U32(entry.compressedSize);
        f.U32(entry.alignedSize);
        f.U32(entry.realSize);
        f.U8(entry.flags);
        f.U32(entry.offset);
        pos += dpak::kEntryFieldsSize;
        m_table.Add(std::string_view(reinterpret_cast<const char*>(nameStart), nameLength), entry);
        if (!CheckLastEntry(entry))
            return false;
    }
    return true;
}

bool CDPak::ReadLegacyTable()
{
    const uint32_t length = m_file->GetSize() - m_tablePos;
    m_tableLength = length;
    // Length field, empty name, two sizes, real size, flags, offset.
    constexpr uint32_t kMinEntry = 4 + 4 + 4 + 4 + 1 + 4;
    if (uint64_t{m_count} * kMinEntry > length)
        return Fail("entry count does not fit the table");
    const auto* source = static_cast<const uint8_t*>(m_file->Read(m_tablePos, length));
    if (!source)
        return Fail("table cannot be read");
    const std::vector<uint8_t> table(source, source + length);

    m_table.Reserve(m_count, 0);
    std::vector<uint8_t> field;
    std::vector<uint8_t> name;
    size_t pos = 0;
    for (uint32_t i = 0; i < m_count; ++i)
    {
        if (m_version > dpak::kVersionLegacyLast)
            return Fail("unknown archive version " + std::to_string(m_version));
        if (length - pos < 4)
            return Fail("entry runs past the end of the table");
        uint32_t fieldLength = 0;
        CByteReader(table.data() + pos, 4).U32(fieldLength);
        pos += 4;
        if (fieldLength > length - pos || length - pos - fieldLength < kMinEntry - 4)
            return Fail("entry name runs past the end of the table");
        const uint8_t* raw = table.data() + pos;
        pos += fieldLength;

        if (m_version == dpak::kVersionLegacyFirst)
        {
            name.resize(fieldLength);
            for (uint32_t k = 0; k < fieldLength; ++k)
                name[k] = SwapNibbles(raw[k]);
        }
        else
        {
            if (fieldLength < dpak::kLegacyNamePrefix + dpak::kLegacyNameSuffix)
                return Fail("entry name field is too short");
            const uint32_t inner = fieldLength - dpak::kLegacyNamePrefix - dpak::kLegacyNameSuffix;
            field.resize(inner);
            for (uint32_t k = 0; k < inner; ++k)
                field[k] = SwapNibbles(raw[dpak::kLegacyNamePrefix + k]);
            name.resize(inner);
            int outLength = 0;
            if (inner > 0)
                CEntryCipher::DecodeMixed(field.data(), static_cast<int>(inner), name.data(),
                                          &outLength, 1);
        }
        // An empty name field has no terminator either (and no buffer to search).
        const auto* zero = name.empty()
                               ? nullptr
                               : static_cast<const uint8_t*>(std::memchr(name.data(), 0, name.size()));
        if (!zero)
            return Fail("entry name has no end");
        const size_t nameLength = static_cast<size_t>(zero - name.data());
        if (nameLength > dpak::kMaxNameLength)
            return Fail("entry name is longer than 251 bytes");

        CByteReader f(table.data() + pos, dpak::kEntryFieldsSize);
        uint32_t valueA = 0, valueB = 0;
        uint8_t storedFlags = 0;
        DPakEntry entry;
        f.U32(valueA);
        f.U32(valueB);
        f.U32(entry.realSize);
        f.U8(storedFlags);
        f.U32(entry.offset);
        entry.compressedSize = valueA - entry.realSize - dpak::kLegacyCompressedSizeKey;
        entry.alignedSize = valueB - dpak::kLegacyAlignedSizeKey;
        pos += dpak::kEntryFieldsSize;
        const std::string nameText(reinterpret_cast<const char*>(name.data()), nameLength);
        const uint8_t cipher =
            IsHeaderCipherExtension(nameText.c_str()) ? dpak::kFlagHeaderCipher : dpak::kFlagMixedCipher;
        entry.flags = static_cast<uint8_t>(
            (storedFlags & ~(dpak::kFlagHeaderCipher | dpak::kFlagMixedCipher)) | cipher);
        m_table.Add(nameText, entry);
        if (!CheckLastEntry(entry))
            return false;
    }
    return true;
}

void CDPak::SortAndSizeScratch()
{
    m_table.Sort();
    uint32_t largest = 0;
    for (size_t i = 0; i < m_table.Size(); ++i)
    {
        if (m_table.FlagsAt(i) & (dpak::kFlagMixedCipher | dpak::kFlagHeaderCipher))
            largest = std::max(largest, m_table.AlignedSizeAt(i));
    }
    m_scratch.assign(largest, 0);
}

bool CDPak::Find(const CHashName& key, DPakEntry* out) const
{
    return m_table.Find(key, out);
}

std::vector<DPakEntry> CDPak::GetEntries() const
{
    std::vector<DPakEntry> entries;
    entries.reserve(m_table.Size());
    for (size_t i = 0; i < m_table.Size(); ++i)
        entries.push_back(m_table.At(i));
    return entries;
}

const uint8_t* CDPak::ReadStored(const DPakEntry& entry, uint32_t* dataLength)
{
    if (!m_file)
        return nullptr;
    if (uint64_t{entry.offset} + dpak::kHeaderSize > UINT32_MAX)
        return nullptr;
    const auto* src = static_cast<const uint8_t*>(
        m_file->Read(entry.offset + dpak::kHeaderSize, entry.alignedSize));
    if (!src)
        return nullptr;
    // A stored entry is handed out as it is stored, cipher flag or not, so that a copy
    // made through ReadRaw reads back the same as the original.
    const bool compressed = entry.flags & dpak::kFlagCompressed;
    const bool mixed = compressed && (entry.flags & dpak::kFlagMixedCipher);
    const bool header = compressed && (entry.flags & dpak::kFlagHeaderCipher);
    if (!mixed && !header)
    {
        *dataLength = std::min(entry.compressedSize, entry.alignedSize);
        return src;
    }
    // Entries handed in by callers may not come from this table; never write past the
    // scratch.
    if (entry.alignedSize > m_scratch.size() || entry.alignedSize > INT32_MAX)
        return nullptr;
    int decoded = 0;
    const int length = static_cast<int>(entry.alignedSize);
    if (mixed)
        CEntryCipher::DecodeMixed(src, length, m_scratch.data(), &decoded,
                                  CEntryCipher::DigitCount(entry.compressedSize));
    else
        CEntryCipher::DecodeHeader(src, length, m_scratch.data(), &decoded);
    *dataLength = entry.alignedSize;
    return m_scratch.data();
}

bool CDPak::Extract(const DPakEntry& entry, void* dst)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!dst)
        return false;
    if (!(entry.flags & dpak::kFlagCompressed))
    {
        if (!m_file)
            return false;
        const auto* src = static_cast<const uint8_t*>(
            m_file->Read(entry.offset + dpak::kHeaderSize, entry.alignedSize));
        if (!src)
            return false;
        std::memcpy(dst, src, std::min(entry.alignedSize, entry.realSize));
        return true;
    }
    uint32_t dataLength = 0;
    const uint8_t* data = ReadStored(entry, &dataLength);
    if (!data)
        return false;
    uLongf produced = entry.realSize;
    const int result = uncompress(static_cast<Bytef*>(dst), &produced, data, dataLength);
    return result == Z_OK && produced == entry.realSize;
}

bool CDPak::ReadRaw(DPakEntry& entry, void* dst)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!dst || entry.compressedSize > entry.alignedSize)
        return false;
    uint32_t dataLength = 0;
    const uint8_t* data = ReadStored(entry, &dataLength);
    if (!data)
        return false;
    std::memcpy(dst, data, entry.compressedSize);
    entry.alignedSize = entry.compressedSize;
    entry.flags &= dpak::kFlagCompressed;
    entry.offset = 0;
    return true;
}

void CDPak::CollectNames(std::set<std::string>& names) const
{
    for (size_t i = 0; i < m_table.Size(); ++i)
    {
        const std::string_view name = m_table.NameAt(i);
        if (name.find('.') != std::string_view::npos)
            names.emplace(name);
    }
}

bool CDPak::IsHeaderCipherExtension(const char* name)
{
    if (!name)
        return false;
    const char* dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    return EqualsNoCase(dot, ".gnd") || EqualsNoCase(dot, ".gat") || EqualsNoCase(dot, ".act") ||
           EqualsNoCase(dot, ".str");
}
