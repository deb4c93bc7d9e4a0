// Packed archive: open an archive held in memory, then decode every entry it lists.
#include "foundation/file/CDPak.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/CMemBufferFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(dpak)
{
    CMemBufferFile file(std::vector<uint8_t>(data, data + size));
    CDPak pak;
    if (!pak.Open(&file))
        return 0;
    // An entry may claim any size; the harness only gives room for sizes the input
    // could plausibly inflate to, so a huge claim is not an out-of-memory finding.
    constexpr uint32_t kMaxExtract = 1u << 24;
    std::vector<uint8_t> buffer;
    for (const DPakEntry& listed : pak.GetEntries())
    {
        DPakEntry entry = listed;
        if (entry.realSize > kMaxExtract || entry.alignedSize > kMaxExtract ||
            entry.compressedSize > kMaxExtract)
            continue;
        buffer.assign(std::max({entry.realSize, entry.alignedSize, entry.compressedSize, 1u}), 0);
        DPakEntry found;
        (void)pak.Find(entry.key, &found);
        (void)pak.Extract(entry, buffer.data());
        (void)pak.ReadRaw(entry, buffer.data());
    }
    return 0;
}
