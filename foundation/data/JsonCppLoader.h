#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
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

    // One field of a table's record: its member name and where the record keeps it, as a
    // text, a 32-bit integer (the low 32 bits of a signed or unsigned one) or a list of
    // 32-bit integers.
    template <typename Record> struct TableField
    {
        const char* name;
        std::variant<std::string Record::*, int32_t Record::*, std::vector<int32_t> Record::*> member;
    };

    // Reads the table the instance names from the decoded document into out: one record
    // per member of root[Table::kName], keyed by the member name's decimal number, with
    // the fields of Table::kFields read in their order. A missing or mistyped field keeps
    // its default and a bad array element ends its array; both are recorded and reading
    // goes on, so the answer is the ok flag. A key already in out records
    // Table::kDuplicateKey (a format taking the key text) and stops at once, as does a
    // member name that is no 32-bit decimal number. Table: kName, kDuplicateKey, Record
    // (default-constructible) and kFields (TableField<Record> entries).
    template <typename Table> bool ReadTable(std::map<int32_t, typename Table::Record>& out);

    const json& GetDocument() const { return m_document; }
    const std::string& GetErrorMessage() const { return m_error; }
    bool IsLoaded() const { return m_loaded; }
    bool IsOk() const { return m_ok; }

private:
    // The table's object, or null after recording why there is none.
    const json* BeginTable(const char* name);
    // The table's member names in the document's order (a BSON document's own order, a
    // name given twice listed twice).
    std::vector<std::string> TableMemberNames(const char* name, const json& table) const;
    void ReadText(const json& record, const char* name, std::string& out);
    void ReadInteger(const json& record, const char* name, int32_t& out);
    void ReadIntegers(const json& record, const char* name, std::vector<int32_t>& out);
    bool ReadTableKey(const std::string& text, int32_t& key);
    void SetDuplicateKey(const char* format, const std::string& key);

    bool ReadDiskFile(const std::string& path, std::vector<uint8_t>& out) const;
    bool ParseBson(const std::vector<uint8_t>& data);
    bool ParseJson(const char* begin, const char* end);

    json m_document;
    std::vector<uint8_t> m_bson; // the decoded BSON document's bytes; empty for JSON
    std::string m_error;
    bool m_loaded = false;
    bool m_ok = true;
};

template <typename Table> bool JsonCppLoader::ReadTable(std::map<int32_t, typename Table::Record>& out)
{
    using Record = typename Table::Record;
    const json* table = BeginTable(Table::kName);
    if (!table)
        return false;
    static const json kNone;
    for (const std::string& name : TableMemberNames(Table::kName, *table))
    {
        const auto found = table->find(name);
        const json& value = found != table->end() ? *found : kNone;
        Record record{};
        for (const TableField<Record>& field : Table::kFields)
        {
            if (const auto* text = std::get_if<std::string Record::*>(&field.member))
                ReadText(value, field.name, record.**text);
            else if (const auto* integer = std::get_if<int32_t Record::*>(&field.member))
                ReadInteger(value, field.name, record.**integer);
            else if (const auto* integers = std::get_if<std::vector<int32_t> Record::*>(&field.member))
                ReadIntegers(value, field.name, record.**integers);
        }
        int32_t key = 0;
        if (!ReadTableKey(name, key))
            return false;
        if (!out.emplace(key, std::move(record)).second)
        {
            SetDuplicateKey(Table::kDuplicateKey, name);
            return false;
        }
    }
    return m_ok;
}
