#include "tools/localserver/SampleReputation.h"

#include "app/net/PacketWriter.h"

std::vector<uint8_t> SampleReputation::List(bool complete)
{
    PacketWriter w(0x0B8D);
    w.LengthField().U8(complete ? 1 : 0);
    if (complete)
        for (const Standing& s : kStandings)
        {
            w.U64(static_cast<uint64_t>(s.id)).U64(static_cast<uint64_t>(s.point));
        }
    return w.Done();
}

std::vector<uint8_t> SampleReputation::ChatLine(int number)
{
    switch (number)
    {
    case 1:
    {
        return PacketWriter(0x0B8E)
            .U64(static_cast<uint64_t>(kMeadowGroup))
            .U64(static_cast<uint64_t>(kStandings[1].id))
            .Done();
    }
    case 2:
        return List(false);
    case 3:
        return List(true);
    default:
        return {};
    }
}
