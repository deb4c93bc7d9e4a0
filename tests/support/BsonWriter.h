#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// A BSON document written element by element in the order given, so a test can write a
// name twice or a value of the wrong type.
class BsonDocument
{
public:
    BsonDocument& String(const std::string& name, const std::string& value);
    BsonDocument& Double(const std::string& name, double value);
    BsonDocument& Int32(const std::string& name, int32_t value);
    BsonDocument& Int64(const std::string& name, int64_t value);
    BsonDocument& Bool(const std::string& name, bool value);
    BsonDocument& Document(const std::string& name, const BsonDocument& value);
    // An array: a document whose elements the caller named "0", "1", ...
    BsonDocument& Array(const std::string& name, const BsonDocument& value);

    std::vector<uint8_t> Bytes() const;

private:
    void Head(uint8_t type, const std::string& name);
    void Le(uint64_t value, int bytes);

    std::vector<uint8_t> m_elements;
};

// One entry of the data-driven STR effect list with all nine keys.
struct StrEffectEntry
{
    std::string filePath = "effect.str";
    double posX = 0.0;
    double posY = 0.0;
    bool infinite = false;
    bool floor = false;
    std::string soundPath;
    bool soundLoop = false;
    int32_t quakeDelay = -1;
    int32_t startDelay = 0;
};
BsonDocument StrEffectEntryDocument(const StrEffectEntry& entry);

// The rows of the two reputation files.
struct ReputeInfoRow
{
    std::string key;
    std::string name; // UTF-8
    int32_t maxPositive = 0;
    int32_t maxNegative = 0;
    std::string invisible = "VISIBLE_TRUE";
};
struct ReputeGroupRow
{
    std::string key;
    std::string name; // UTF-8
    std::vector<int32_t> ids;
};
// The file's document: the table "reputeInfo" or "ReputeGroup" with the rows in order.
std::vector<uint8_t> ReputeInfoBytes(const std::vector<ReputeInfoRow>& rows);
std::vector<uint8_t> ReputeGroupBytes(const std::vector<ReputeGroupRow>& rows);

} // namespace fixtures
