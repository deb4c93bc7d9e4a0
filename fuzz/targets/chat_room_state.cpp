// The chat room window's replay state: the record reader that every restore goes
// through, then a look at each record's bytes.
#include "fuzz/FuzzTargets.h"
#include "windows/chat/UIChatRoomWnd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(chat_room_state)
{
    std::vector<UIChatRoomWnd::ReplayRecord> records;
    if (UIChatRoomWnd::ReadReplayRecords(data, size, &records))
    {
        unsigned sum = 0;
        for (const UIChatRoomWnd::ReplayRecord& r : records)
            for (uint32_t i = 0; i < r.length; ++i)
                sum += r.bytes[i];
        (void)sum;
    }
    return 0;
}
