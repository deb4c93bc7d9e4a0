#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes packed archives in memory for tests and benchmarks: every entry kind (stored,
// compressed, enciphered in either mode), the current version and the legacy ones.
// Keys, shuffle tables and layout come from the same constants the reader uses.
class DPakFixture
{
public:
    struct Entry
    {
        std::string name;          // bytes as they go into the table
        std::vector<uint8_t> data; // the entry's contents
        uint8_t flags;             // compressed / mixed / header bits
    };

    // Where Build put things, for tests that damage an archive on purpose.
    struct Layout
    {
        uint32_t tablePos = 0;               // absolute
        std::vector<uint32_t> entryOffsets;  // absolute, in the order entries were added
        std::vector<uint32_t> alignedSizes;
    };

    explicit DPakFixture(uint32_t version = 0x200);

    // flags: dpak::kFlagCompressed and at most one cipher bit. In legacy archives the
    // cipher bit is chosen by the name's extension, as the reader assigns it.
    void Add(std::string name, std::vector<uint8_t> data, uint8_t flags);
    void Add(std::string name, std::string_view text, uint8_t flags);
    // Whether an entry of the name was added.
    bool Has(std::string_view name) const;

    std::vector<uint8_t> Build(Layout* layout = nullptr) const;
    bool WriteTo(const std::string& hostPath) const;

    // A current-version archive around a data area and a table given as raw
    // (uncompressed) bytes, for tables no honest writer makes.
    static std::vector<uint8_t> Assemble(const std::vector<uint8_t>& dataArea,
                                         const std::vector<uint8_t>& rawTable, uint32_t count,
                                         uint32_t version = 0x200);
    // One current-version table record.
    static void AppendRecord(std::vector<uint8_t>& table, std::string_view name,
                             uint32_t compressed, uint32_t aligned, uint32_t real, uint8_t flags,
                             uint32_t offset);
    // Stored bytes for an entry: compressed and enciphered as the flags say.
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& data, uint8_t flags,
                                       uint32_t* compressedSize);

    static std::vector<uint8_t> Bytes(std::string_view text);
    // Deterministic filler that compresses moderately, like real asset data.
    static std::vector<uint8_t> Pattern(size_t size, uint32_t seed);

private:
    uint32_t m_version;
    std::vector<Entry> m_entries;
};

bool WriteHostFile(const std::string& hostPath, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadHostFile(const std::string& hostPath);
