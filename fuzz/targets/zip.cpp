// The skin archive unpacker: the input is written as a zip file and unpacked into an
// empty folder. Whatever the archive holds, nothing may appear beside that folder and no
// link may appear inside it.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "platform/system/ZipExtract.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zip_fuzz
{

namespace fs = std::filesystem;

VELKARIS_FUZZ_TARGET(zip)
{
    static const std::string work = FuzzWorkFolder("zip");
    if (work.empty())
        return 0;
    const std::string zip = work + "/skin.zip";
    const std::string target = work + "/out";
    {
        std::ofstream out(zip, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            __builtin_trap();
    }
    std::error_code error;
    fs::remove_all(target, error);
    if (!fs::create_directory(target, error))
        __builtin_trap();
    std::string why;
    (void)platform::ZipExtract::Extract(zip, target, &why);

    for (const fs::directory_entry& entry : fs::directory_iterator(work))
    {
        const std::string name = entry.path().filename().string();
        if (name != "skin.zip" && name != "out")
            __builtin_trap(); // written outside the target folder
    }
    for (auto it = fs::recursive_directory_iterator(target, fs::directory_options::none, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        if (it->is_symlink(error))
            __builtin_trap();
    }
    fs::remove_all(target, error);
    return 0;
}

} // namespace zip_fuzz
