#pragma once

#include "platform/fs/Path.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

// Lists the names in a folder that match a pattern ("data\*.dpk", "Save\*.*"), the way
// the program's folder searches expect: the folder part is resolved like any name (see
// Path), the last part is a pattern with the Windows rules (see Wildcard). Names come
// back in the ANSI code page; a name that the page cannot hold is skipped, since the
// program could not open it by that name. "." and ".." are not listed.
class FileFind
{
public:
    struct Entry
    {
        std::string name; // ANSI code page
        bool directory = false;
        bool readOnly = false;
        uint64_t size = 0;
    };

    // The first match; false when the folder is missing or nothing matches.
    bool First(std::string_view acpPattern, const Path::Options& where = {});
    // The next match; false after the last.
    bool Next();
    void Close();

    // The current match; an empty entry when there is none.
    const Entry& Current() const;
    const std::string& Name() const { return Current().name; }
    bool IsDirectory() const { return Current().directory; }
    bool IsReadOnly() const { return Current().readOnly; }
    uint64_t Size() const { return Current().size; }

    // Every match at once, in name order.
    static std::vector<Entry> List(std::string_view acpPattern, const Path::Options& where = {});

private:
    std::vector<Entry> m_entries;
    size_t m_index = 0;
};

} // namespace platform
