// Applying an update archive: the input is the update, merged into a small archive on
// the disk (one entry removed, the update's named entries copied in). Whether the merge
// works or not, the archive must open afterwards and the entry it kept must read back
// as it was: a merge rewrites the header last, so a failed one leaves the old archive.
#include "foundation/file/CDPak.h"
#include "foundation/file/CDPakUpdate.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/file/DPakFormat.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "tests/support/CDPakUpdateAccess.h"
#include "tests/support/CMemBufferFile.h"
#include "tests/support/DPakFixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dpak_merge_fuzz
{
namespace
{

const std::vector<uint8_t>& KeptBytes()
{
    static const std::vector<uint8_t> bytes = DPakFixture::Pattern(3000, 2);
    return bytes;
}

const std::vector<uint8_t>& BaseArchive()
{
    static const std::vector<uint8_t> bytes = [] {
        DPakFixture base;
        base.Add("old.txt", DPakFixture::Pattern(5000, 1), dpak::kFlagCompressed);
        base.Add("NOEXT", KeptBytes(), dpak::kFlagCompressed);
        base.Add("keep.gnd", DPakFixture::Pattern(2000, 3), dpak::kFlagCompressed | dpak::kFlagHeaderCipher);
        return base.Build();
    }();
    return bytes;
}

} // namespace

VELKARIS_FUZZ_TARGET(dpak_merge)
{
    static const std::string work = FuzzWorkFolder("dpak_merge");
    if (work.empty())
        return 0;
    CMemBufferFile updateFile(std::vector<uint8_t>(data, data + size));
    CDPak update;
    if (!update.Open(&updateFile))
        return 0;
    const std::string path = work + "/data.dpk";
    if (!WriteHostFile(path, BaseArchive()))
        __builtin_trap();
    {
        myDPack::CDPakUpdate merge;
        if (!merge.OpenHost(path))
            __builtin_trap();
        merge.AddSource(&update);
        TestAccess<myDPack::CDPakUpdate>::AddRemoval(merge, "old.txt");
        (void)merge.Merge(nullptr);
    }

    CMemMapFile file;
    CDPak result;
    if (!file.OpenHost(path) || !result.Open(&file))
        __builtin_trap(); // the update left an archive that does not open
    DPakEntry kept;
    if (!result.Find(CHashName("noext"), &kept))
        __builtin_trap();
    std::vector<uint8_t> out(kept.realSize + 8);
    if (kept.realSize != KeptBytes().size() || !result.Extract(kept, out.data()) ||
        !std::equal(KeptBytes().begin(), KeptBytes().end(), out.begin()))
        __builtin_trap(); // the entry no update touches came back changed
    return 0;
}

} // namespace dpak_merge_fuzz
