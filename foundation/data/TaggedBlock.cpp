#include "foundation/data/TaggedBlock.h"

#include "foundation/file/CByteReader.h"

#include <climits>
#include <utility>

void AppendTaggedBlock(std::vector<uint8_t>& out, uint16_t tag, const void* data, size_t length)
{
    const auto len = static_cast<uint32_t>(length);
    const uint8_t header[TAGGED_BLOCK_HEADER::kSize] = {
        static_cast<uint8_t>(tag),        static_cast<uint8_t>(tag >> 8),   static_cast<uint8_t>(len),
        static_cast<uint8_t>(len >> 8),   static_cast<uint8_t>(len >> 16), static_cast<uint8_t>(len >> 24)};
    out.insert(out.end(), header, header + sizeof header);
    if (length > 0 && data != nullptr)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + length);
    }
}

void AppendTaggedMarker(std::vector<uint8_t>& out, uint16_t tag)
{
    AppendTaggedBlock(out, tag, nullptr, 0);
}

void MakeTaggedBlock(std::vector<uint8_t>& out, int16_t tag, const void* data, int length)
{
    out.clear();
    AppendTaggedBlock(out, static_cast<uint16_t>(tag), data, data != nullptr && length > 0 ? size_t(length) : 0);
}

void MakeTlvRecord(std::vector<uint8_t>& out, int16_t tag, const std::vector<uint8_t>& data)
{
    out.clear();
    AppendTaggedBlock(out, static_cast<uint16_t>(tag), data.data(), data.size());
}

int ParseTaggedGroup(const uint8_t* data, size_t size, uint16_t beginTag, std::vector<TaggedRecord>* records)
{
    constexpr size_t kHeader = TAGGED_BLOCK_HEADER::kSize;
    if (data == nullptr || size > size_t(INT_MAX))
        return -1;
    const CByteReader in(data, size);
    uint16_t first = 0;
    if (size < kHeader || !in.U16At(0, first) || first != beginTag)
        return -1;
    std::vector<TaggedRecord> found;
    const uint16_t endTag = static_cast<uint16_t>(beginTag + 1);
    size_t offset = kHeader;
    while (offset < size)
    {
        if (size - offset < kHeader)
            return -1;
        uint16_t tag = 0;
        int32_t length = 0;
        in.U16At(offset, tag);
        in.I32At(offset + 2, length);
        offset += kHeader;
        if (length < 0 || size_t(length) > size - offset)
            return -1;
        if (tag == endTag)
            break;
        found.push_back(TaggedRecord{tag, data + offset, size_t(length)});
        offset += size_t(length);
    }
    if (records != nullptr)
        *records = std::move(found);
    return static_cast<int>(offset);
}

bool TaggedGroupEnded(int used, const std::vector<TaggedRecord>& records)
{
    if (used < 0)
        return false;
    size_t within = 2 * TAGGED_BLOCK_HEADER::kSize;
    for (const TaggedRecord& r : records)
        within += TAGGED_BLOCK_HEADER::kSize + r.length;
    return size_t(used) == within;
}

std::string TaggedText(const TaggedRecord& record, size_t maxBytes)
{
    size_t n = 0;
    const size_t limit = record.length < maxBytes ? record.length : maxBytes;
    while (n < limit && record.data[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(record.data), n);
}
