// Map loading: the input holds a world file, an attribute map and a ground file (a 32-bit
// little-endian length before each of the first two, the ground taking the rest). They
// are written into the data folder of a private disk base as the map "fuzzmap", which a
// world loads headless and releases again.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "platform/ui/MessageBox.h"
#include "resource/CResMgr.h"
#include "tests/support/MessageBoxAccess.h"
#include "world/CWorld.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace world_load_fuzz
{
namespace
{

bool TakePart(const uint8_t*& data, size_t& size, std::string& out)
{
    if (size < 4)
        return false;
    const size_t length = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<size_t>(data[3]) << 24);
    data += 4;
    size -= 4;
    if (length > size)
        return false;
    out.assign(reinterpret_cast<const char*>(data), length);
    data += length;
    size -= length;
    return true;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

VELKARIS_FUZZ_TARGET(world_load)
{
    static const std::string folder = [] {
        // Load errors are shown as boxes: answered at once, kept off the output.
        TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown&) { return 1; });
        return FuzzDataDiskBase("world_load");
    }();
    std::string rsw, gat;
    if (folder.empty() || !TakePart(data, size, rsw) || !TakePart(data, size, gat))
        return 0;
    const std::string gnd(reinterpret_cast<const char*>(data), size);
    if (!WriteFile(folder + "/data/fuzzmap.rsw", rsw) || !WriteFile(folder + "/data/fuzzmap.gat", gat) ||
        !WriteFile(folder + "/data/fuzzmap.gnd", gnd))
        __builtin_trap();
    {
        CWorld world;
        if (world.LoadWorld("fuzzmap") && (!world.GetAttr() || !world.GetGround()))
            __builtin_trap();
        world.Unload();
        world.Unload();
    }
    // Every input is new: nothing cached from the one before.
    CResMgr::GetInstance()->UnloadAll();
    return 0;
}

} // namespace world_load_fuzz
