#include "tools/localserver/SampleEntryQueue.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

constexpr size_t kQueueNameField = 24;

std::vector<uint8_t> QueueStandby()
{
    return PacketWriter(0x08D9)
        .Text(SampleEntryQueue::kQueueName, kQueueNameField)
        .U32(static_cast<uint32_t>(SampleEntryQueue::kPlaceInLine))
        .Done();
}

} // namespace

std::vector<uint8_t> SampleEntryQueue::Answer(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (request.size() < 2)
        return {};
    switch (r.U16(0))
    {
    case 0x08D7: return PacketWriter(0x08D8).U8(1).Text(r.Text(4, kQueueNameField), kQueueNameField).Done();
    case 0x08DA: return PacketWriter(0x08DB).U8(1).Zero(kQueueNameField).Done();
    case 0x08E0: return r.U8(2) == 1 ? PacketWriter(0x08E1).U8(1).Zero(48).Done() : std::vector<uint8_t>{};
    case 0x090A: return QueueStandby();
    default: return {};
    }
}

std::vector<uint8_t> SampleEntryQueue::Notice(int n)
{
    switch (n)
    {
    case 1: return QueueStandby();
    case 2: return PacketWriter(0x08DF).Text(kQueueName, kQueueNameField).Text("gate1", kQueueNameField).Done();
    case 3: return PacketWriter(0x090E).Done();
    default: return {};
    }
}
