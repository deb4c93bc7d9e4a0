// The chat room window's replay state: the record reader that every restore goes
// through, then a look at each record's bytes.
#include "windows/chat/UIChatRoomWnd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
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
