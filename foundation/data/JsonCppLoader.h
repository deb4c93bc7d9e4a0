#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Loads one JSON text or BSON document from a file or a byte buffer, keeps it, and
// records why a load failed. Callers walk the document and pick members by name and
// kind with GetMember. The error texts are bytes of code page 949.
class JsonCppLoader
{
public:
    using json = nlohmann::json;

    // Value kinds; an unsigned integer counts as kSigned.
    enum Kind : int
    {
        kNull = 0,
        kBool = 1,
        kSigned = 2,
        kUnsigned = 3,
        kHalf = 4,
        kDouble = 5,
        kString = 6,
        kByteString = 7,
        kArray = 8,
        kObject = 9,
    };

    JsonCppLoader();
    virtual ~JsonCppLoader();

    // The format comes from the first "word.json" or "word.bson" in the path
    // (case-sensitive); the file is read from the disk.
    bool Load(const std::string& path);
    bool Load(const std::vector<uint8_t>& data, bool isBson);
    bool LoadBson(const std::string& path);
    bool LoadBson(const std::vector<uint8_t>& data);
    bool LoadJson(const std::string& path);
    // The text must end in a zero byte; it is parsed up to its first zero.
    bool LoadJson(const std::vector<uint8_t>& data);

    // A copy of the member when object is an object holding key with that kind, else null.
    static json GetMember(const std::string& key, const json& object, int kind);
    static int GetValueKind(const json& value);

    // Formats the message (cut to 2,047 bytes) and clears the ok flag.
    void SetError(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const json& GetDocument() const { return m_document; }
    const std::string& GetErrorMessage() const { return m_error; }
    bool IsLoaded() const { return m_loaded; }
    bool IsOk() const { return m_ok; }

private:
    bool ReadDiskFile(const std::string& path, std::vector<uint8_t>& out) const;
    bool ParseBson(const std::vector<uint8_t>& data);
    bool ParseJson(const char* begin, const char* end);

    json m_document;
    std::string m_error;
    bool m_loaded = false;
    bool m_ok = true;
};
