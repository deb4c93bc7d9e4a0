#pragma once

#include "platform/fs/Path.h"

#include <cstdint>
#include <string_view>

namespace platform
{

// Folder and file operations on program names (see Path), with the Windows results the
// program expects: a read-only file cannot be removed, a rename does not replace an
// existing name, a folder is made only where its parent exists.
class FileSystem
{
public:
    // True when the name exists; a last part with '*' or '?' is a pattern (see FileFind).
    static bool Exists(std::string_view acpPath, const Path::Options& where = {});
    static bool IsDirectory(std::string_view acpPath, const Path::Options& where = {});
    // The size of a file, or -1 when it is missing or a folder.
    static int64_t FileSize(std::string_view acpPath, const Path::Options& where = {});

    // False when the name exists already or its parent is missing.
    static bool MakeDirectory(std::string_view acpPath, const Path::Options& where = {});
    // Removes a file (not a folder); false for a read-only file.
    static bool RemoveFile(std::string_view acpPath, const Path::Options& where = {});
    // Removes an empty folder.
    static bool RemoveDirectory(std::string_view acpPath, const Path::Options& where = {});
    // False when from is missing or to exists.
    static bool Rename(std::string_view acpFrom, std::string_view acpTo, const Path::Options& where = {});
    // Puts the file from in the place of the file to in one step: to is never missing,
    // and stays as it was when the move fails. Both must be files (not folders).
    static bool ReplaceFile(std::string_view acpFrom, std::string_view acpTo, const Path::Options& where = {});
    static bool SetReadOnly(std::string_view acpPath, bool readOnly, const Path::Options& where = {});
    // Removes a folder with everything in it. Symbolic links are removed, never followed.
    // The base folder itself (an empty name) is refused.
    static bool DeleteTree(std::string_view acpPath, const Path::Options& where = {});
};

} // namespace platform
