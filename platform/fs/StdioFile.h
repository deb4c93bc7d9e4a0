#pragma once

#include "platform/fs/Path.h"

#include <cstdio>
#include <string_view>

namespace platform
{

// The C library's FILE streams on program names, for code that reads and writes with
// stdio (script file functions among them). The mode is fopen's: "r", "w", "a", each
// with '+' and 'b' or 't'. Text mode reads and writes the bytes unchanged: the files
// are the program's own and read back the same way.
class StdioFile
{
public:
    // Null when the name is refused (see Path), the mode is not one of the above, or the
    // file cannot be opened. The stream is closed with fclose.
    static std::FILE* Open(std::string_view acpPath, const char* mode, const Path::Options& where = {});
};

} // namespace platform
