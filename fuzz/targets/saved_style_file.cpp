// The favourite looks read back from "savedata\LikeListInfoFile.lua": any text is read
// (only records of a slot below the no-slot mark are taken),
// the first character's looks merged in again and the result read once more; the other
// characters' records stay in their order, the character's own come back as given, and a
// second merge changes nothing.
#include "fuzz/FuzzTargets.h"
#include "windows/styling/SavedStyleFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(saved_style_file)
{
    using Record = SavedStyleFile::Record;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<Record> records = SavedStyleFile::Parse(text);
    for (const Record& r : records)
        if (r.slotNum >= SavedStyleFile::kNoSlot ||
            r.characterName.size() > SavedStyleFile::kMaxNameBytes)
            __builtin_trap();
    const std::string me = records.empty() ? std::string("Fuzz Hero") : records.front().characterName;
    std::vector<Record> own;
    std::vector<Record> expected;
    for (const Record& r : records)
        if (r.characterName == me)
            own.push_back(r);
        else
            expected.push_back(r);
    expected.insert(expected.end(), own.begin(), own.end());
    const std::string merged = SavedStyleFile::Merge(text, me, own);
    if (SavedStyleFile::Parse(merged) != expected)
        __builtin_trap();
    if (SavedStyleFile::Merge(merged, me, own) != merged)
        __builtin_trap();
    return 0;
}
