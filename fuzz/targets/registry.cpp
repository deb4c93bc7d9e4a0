// The settings store's file: the input is written as the store's file and loaded. A
// store that loads is saved and loaded again into a fresh store, whose saved file must be
// the same bytes; a broken file must leave an empty store and be kept beside.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "platform/registry/Registry.h"
#include "tests/support/RegistryAccess.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace registry_fuzz
{
namespace
{

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

VELKARIS_FUZZ_TARGET(registry)
{
    static const std::string work = FuzzWorkFolder("registry");
    if (work.empty())
        return 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(work, error))
        fs::remove_all(entry.path(), error);
    const std::string first = work + "/registry.json";
    const std::string second = work + "/again.json";
    {
        std::ofstream out(first, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            __builtin_trap();
    }

    platform::Registry store;
    if (!TestAccess<platform::Registry>::Load(store, first))
    {
        // Nothing of a broken file is lost, and the store starts empty.
        if (ReadAll(first + ".broken") != std::string(reinterpret_cast<const char*>(data), size))
            __builtin_trap();
        if (store.KeyExists(platform::kHiveCurrentUser, "Software"))
            __builtin_trap();
        return 0;
    }
    (void)store.KeyExists(platform::kHiveCurrentUser, "Software\\Velkaris");
    if (!TestAccess<platform::Registry>::Save(store))
        __builtin_trap();
    fs::copy_file(first, second, fs::copy_options::overwrite_existing, error);
    const std::string saved = ReadAll(first);

    platform::Registry again;
    if (!TestAccess<platform::Registry>::Load(again, second) || !TestAccess<platform::Registry>::Save(again))
        __builtin_trap();
    if (ReadAll(second) != saved)
        __builtin_trap(); // a saved store does not read back as itself
    return 0;
}

} // namespace registry_fuzz
