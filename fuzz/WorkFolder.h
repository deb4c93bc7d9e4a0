#pragma once

#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFileMgr.h"
#include "tests/support/CFileMgrAccess.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A folder of the target's own, "name" inside one private folder under the temporary
// folder, for targets that must hand their input to the code as a file. Empty when it
// cannot be made. The private folder is removed when the program exits.
inline std::string FuzzWorkFolder(const char* name)
{
    // Kept for the whole run: the exit handler removes the folder after statics are gone.
    static const std::string* base = new std::string(
        []
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "velkaris-fuzz-XXXXXX").string();
            const char* made = mkdtemp(pattern.data());
            std::string path = made ? std::string(made) : std::string();
            std::atexit(
                []
                {
                    std::error_code ignored;
                    std::filesystem::remove_all(*base, ignored);
                });
            return path;
        }());
    if (base->empty())
        return std::string();
    const std::string folder = *base + "/" + name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? std::string() : folder;
}

// The target's work folder as the disk base of the file layer, with the data folder the
// readers look in, no archives and the archive-first order. Empty when it cannot be made.
inline std::string FuzzDataDiskBase(const char* name)
{
    const std::string base = FuzzWorkFolder(name);
    std::error_code error;
    if (base.empty() || (!std::filesystem::create_directories(base + "/data", error) && error))
        return std::string();
    g_fileMgr.RemoveAllPaks();
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, base);
    g_readFolder = false;
    return base;
}

// Writes the input whole as a file for the code to read; a file that cannot be written
// means the harness is broken, not the code under test.
inline void FuzzWriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        __builtin_trap();
}
