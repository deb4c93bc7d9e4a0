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

    // Every match at once, in name order.
    static std::vector<Entry> List(std::string_view acpPattern, const Path::Options& where = {});
};

} // namespace platform
