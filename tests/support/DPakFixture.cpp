#include "tests/support/DPakFixture.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CEntryCipher.h"
#include "foundation/file/DPakFormat.h"
#include "foundation/file/LittleEndian.h"
#include "tests/support/CDPakEncoder.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{

std::vector<uint8_t> Compress(const std::vector<uint8_t>& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress(out.data(), &size, data.data(), static_cast<uLong>(data.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.resize(size);
    return out;
}

std::vector<uint8_t> Header(uint32_t tablePos, uint32_t count, uint32_t version)
{
    std::vector<uint8_t> header(dpak::kHeaderSize, 0);
    std::memcpy(header.data(), dpak::kMagic.data(), dpak::kMagic.size());
    le::Write32(header.data() + dpak::kTableOffsetPos, tablePos - dpak::kHeaderSize);
    le::Write32(header.data() + dpak::kCountSeedPos, 0);
    le::Write32(header.data() + dpak::kCountPos, count + dpak::kCountBias);
    le::Write32(header.data() + dpak::kVersionPos, version);
    return header;
}

uint8_t SwapNibbles(uint8_t b)
{
    return static_cast<uint8_t>((b << 4) | (b >> 4));
}

} // namespace

DPakFixture::DPakFixture(uint32_t version)
    : m_version(version)
{
}

void DPakFixture::Add(std::string name, std::vector<uint8_t> data, uint8_t flags)
{
    m_entries.push_back({std::move(name), std::move(data), flags});
}

void DPakFixture::Add(std::string name, std::string_view text, uint8_t flags)
{
    Add(std::move(name), Bytes(text), flags);
}

bool DPakFixture::Has(std::string_view name) const
{
    for (const Entry& entry : m_entries)
        if (entry.name == name)
            return true;
    return false;
}

std::vector<uint8_t> DPakFixture::Bytes(std::string_view text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> DPakFixture::Pattern(size_t size, uint32_t seed)
{
    std::vector<uint8_t> out(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i)
    {
        state = state * 1103515245u + 12345u;
        // Runs of a few repeated symbols from a small alphabet: compresses about 3:1.
        out[i] = static_cast<uint8_t>('a' + ((state >> 16) % 7) + ((i / 64) % 3));
    }
    return out;
}

std::vector<uint8_t> DPakFixture::Encode(const std::vector<uint8_t>& data, uint8_t flags,
                                         uint32_t* compressedSize)
{
    DPakEntry entry;
    std::vector<uint8_t> stored;
    if (!CDPakEncoder::Encode(data.data(), data.size(), flags, entry, stored))
        throw std::runtime_error("entry encoding failed");
    *compressedSize = entry.compressedSize;
    return stored;
}

void DPakFixture::AppendRecord(std::vector<uint8_t>& table, std::string_view name,
                               uint32_t compressed, uint32_t aligned, uint32_t real,
                               uint8_t flags, uint32_t offset)
{
    table.insert(table.end(), name.begin(), name.end());
    table.push_back(0);
    le::Append32(table, compressed);
    le::Append32(table, aligned);
    le::Append32(table, real);
    table.push_back(flags);
    le::Append32(table, offset);
}

std::vector<uint8_t> DPakFixture::Assemble(const std::vector<uint8_t>& dataArea,
                                           const std::vector<uint8_t>& rawTable,
                                           uint32_t count, uint32_t version)
{
    const uint32_t tablePos = static_cast<uint32_t>(dpak::kHeaderSize + dataArea.size());
    std::vector<uint8_t> out = Header(tablePos, count, version);
    out.insert(out.end(), dataArea.begin(), dataArea.end());
    const std::vector<uint8_t> packed = Compress(rawTable);
    le::Append32(out, static_cast<uint32_t>(packed.size()));
    le::Append32(out, static_cast<uint32_t>(rawTable.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

std::vector<uint8_t> DPakFixture::Build(Layout* layout) const
{
    const bool legacy = (m_version & 0xFF00) == 0x100;
    std::vector<uint8_t> data;
    std::vector<uint8_t> table;
    Layout local;
    for (const Entry& entry : m_entries)
    {
        uint8_t flags = entry.flags;
        if (legacy)
        {
            flags &= ~(dpak::kFlagMixedCipher | dpak::kFlagHeaderCipher);
            flags |= CDPak::IsHeaderCipherExtension(entry.name.c_str()) ? dpak::kFlagHeaderCipher
                                                                         : dpak::kFlagMixedCipher;
        }
        uint32_t compressed = 0;
        const std::vector<uint8_t> stored = Encode(entry.data, flags, &compressed);
        const uint32_t offset = static_cast<uint32_t>(data.size());
        const uint32_t aligned = static_cast<uint32_t>(stored.size());
        const uint32_t real = static_cast<uint32_t>(entry.data.size());
        local.entryOffsets.push_back(offset + dpak::kHeaderSize);
        local.alignedSizes.push_back(aligned);
        data.insert(data.end(), stored.begin(), stored.end());
        if (!legacy)
        {
            AppendRecord(table, entry.name, compressed, aligned, real, flags, offset);
            continue;
        }
        std::vector<uint8_t> name(entry.name.begin(), entry.name.end());
        name.push_back(0);
        std::vector<uint8_t> field;
        if (m_version == dpak::kVersionLegacyFirst)
        {
            for (uint8_t b : name)
                field.push_back(SwapNibbles(b));
        }
        else
        {
            std::vector<uint8_t> enciphered(name.size() + 8);
            int length = 0;
            CEntryCipher::EncodeMixed(name.data(), static_cast<int>(name.size()),
                                      enciphered.data(), &length, 1);
            enciphered.resize(length);
            field = {0xAB, 0xCD};
            for (uint8_t b : enciphered)
                field.push_back(SwapNibbles(b));
            field.insert(field.end(), {0, 0, 0, 0});
        }
        le::Append32(table, static_cast<uint32_t>(field.size()));
        table.insert(table.end(), field.begin(), field.end());
        le::Append32(table, compressed + real + dpak::kLegacyCompressedSizeKey);
        le::Append32(table, aligned + dpak::kLegacyAlignedSizeKey);
        le::Append32(table, real);
        table.push_back(entry.flags & dpak::kFlagCompressed);
        le::Append32(table, offset);
    }
    const auto count = static_cast<uint32_t>(m_entries.size());
    local.tablePos = static_cast<uint32_t>(dpak::kHeaderSize + data.size());
    std::vector<uint8_t> out;
    if (legacy)
    {
        out = Header(local.tablePos, count, m_version);
        out.insert(out.end(), data.begin(), data.end());
        out.insert(out.end(), table.begin(), table.end());
    }
    else
    {
        out = Assemble(data, table, count, m_version);
    }
    if (layout)
        *layout = std::move(local);
    return out;
}

bool DPakFixture::WriteTo(const std::string& hostPath) const
{
    return WriteHostFile(hostPath, Build());
}

bool WriteHostFile(const std::string& hostPath, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> ReadHostFile(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
