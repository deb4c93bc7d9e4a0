// The tagged groups of saved item lists and the replay's session sections: the first two
// bytes are the begin tag, the rest is parsed as a group, then read as item and party
// member records one after another, as a replay's snapshot is.
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/TaggedBlock.h"
#include "fuzz/FuzzTargets.h"
#include "session/PARTY_MEMBER.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(snapshot_groups)
{
    if (size < 2)
        return 0;
    const uint16_t tag = static_cast<uint16_t>(data[0] | data[1] << 8);
    data += 2;
    size -= 2;
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(data, size, tag, &records);
    if (used > static_cast<int64_t>(size))
        __builtin_trap();
    for (const TaggedRecord& record : records)
    {
        if (record.data < data || record.data + record.length > data + size)
            __builtin_trap();
        (void)TaggedText(record, 64);
        int64_t value = 0;
        CopyTaggedValue(record, &value);
    }
    for (size_t at = 0; at < size;)
    {
        ITEM_RECORD item;
        int step = item.ReadSnapshot(data + at, size - at);
        if (step <= 0)
        {
            PARTY_MEMBER member;
            step = member.ReadSnapshot(data + at, size - at);
        }
        if (step <= 0)
            break;
        if (static_cast<size_t>(step) > size - at)
            __builtin_trap();
        at += static_cast<size_t>(step);
    }
    return 0;
}
