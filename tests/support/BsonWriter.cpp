#include "tests/support/BsonWriter.h"

#include <cstring>

namespace fixtures
{

void BsonDocument::Le(uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        m_elements.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BsonDocument::Head(uint8_t type, const std::string& name)
{
    m_elements.push_back(type);
    m_elements.insert(m_elements.end(), name.begin(), name.end());
    m_elements.push_back(0);
}

BsonDocument& BsonDocument::String(const std::string& name, const std::string& value)
{
    Head(0x02, name);
    Le(value.size() + 1, 4);
    m_elements.insert(m_elements.end(), value.begin(), value.end());
    m_elements.push_back(0);
    return *this;
}

BsonDocument& BsonDocument::Double(const std::string& name, double value)
{
    Head(0x01, name);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Le(bits, 8);
    return *this;
}

BsonDocument& BsonDocument::Int32(const std::string& name, int32_t value)
{
    Head(0x10, name);
    Le(static_cast<uint32_t>(value), 4);
    return *this;
}

BsonDocument& BsonDocument::Int64(const std::string& name, int64_t value)
{
    Head(0x12, name);
    Le(static_cast<uint64_t>(value), 8);
    return *this;
}

BsonDocument& BsonDocument::Bool(const std::string& name, bool value)
{
    Head(0x08, name);
    m_elements.push_back(value ? 1 : 0);
    return *this;
}

BsonDocument& BsonDocument::Document(const std::string& name, const BsonDocument& value)
{
    Head(0x03, name);
    const std::vector<uint8_t> bytes = value.Bytes();
    m_elements.insert(m_elements.end(), bytes.begin(), bytes.end());
    return *this;
}

BsonDocument& BsonDocument::Array(const std::string& name, const BsonDocument& value)
{
    Head(0x04, name);
    const std::vector<uint8_t> bytes = value.Bytes();
    m_elements.insert(m_elements.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> BsonDocument::Bytes() const
{
    std::vector<uint8_t> out;
    const uint32_t size = static_cast<uint32_t>(m_elements.size() + 5);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(size >> (8 * i)));
    out.insert(out.end(), m_elements.begin(), m_elements.end());
    out.push_back(0);
    return out;
}

BsonDocument StrEffectEntryDocument(const StrEffectEntry& entry)
{
    BsonDocument document;
    document.String("FilePath", entry.filePath)
        .Double("PosX", entry.posX)
        .Double("PosY", entry.posY)
        .Bool("IsInfinite", entry.infinite)
        .Bool("IsFloor", entry.floor)
        .String("SoundPath", entry.soundPath)
        .Bool("IsSoundLoop", entry.soundLoop)
        .Int32("QuakeDelay", entry.quakeDelay)
        .Int32("StartDelayTime", entry.startDelay);
    return document;
}

std::vector<uint8_t> ReputeInfoBytes(const std::vector<ReputeInfoRow>& rows)
{
    BsonDocument table;
    for (const ReputeInfoRow& r : rows)
        table.Document(r.key, BsonDocument()
                                  .String("Name", r.name)
                                  .Int32("MaxPoint_Positive", r.maxPositive)
                                  .Int32("MaxPoint_Negative", r.maxNegative)
                                  .String("Invisible", r.invisible));
    return BsonDocument().Document("reputeInfo", table).Bytes();
}

std::vector<uint8_t> ReputeGroupBytes(const std::vector<ReputeGroupRow>& rows)
{
    BsonDocument table;
    for (const ReputeGroupRow& r : rows)
    {
        BsonDocument ids;
        for (size_t i = 0; i < r.ids.size(); ++i)
            ids.Int32(std::to_string(i), r.ids[i]);
        table.Document(r.key, BsonDocument().String("ID", "G" + r.key).String("Name", r.name).Array("ReputeList", ids));
    }
    return BsonDocument().Document("ReputeGroup", table).Bytes();
}

} // namespace fixtures
