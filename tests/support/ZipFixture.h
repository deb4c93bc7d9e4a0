#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{

// Builds a zip archive in memory. Entries are deflated unless stored is asked for;
// a symbolic link entry carries the Unix link mode in its attributes.
class ZipFixture
{
public:
    void Add(const std::string& name, const std::string& data, bool stored = false);
    void AddSymlink(const std::string& name, const std::string& target);
    void AddFolder(const std::string& name);
    std::vector<uint8_t> Bytes() const;

private:
    struct Entry
    {
        std::string name;
        std::string data;     // as written
        uint32_t crc;
        uint32_t size;        // uncompressed
        uint16_t method;
        uint32_t attributes;
    };
    std::vector<Entry> m_entries;
};

} // namespace testsupport
