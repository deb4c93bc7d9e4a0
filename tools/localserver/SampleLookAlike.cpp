#include "tools/localserver/SampleLookAlike.h"

#include "app/net/PacketWriter.h"

std::vector<std::vector<uint8_t>> SampleLookAlike::ChatLine(int number, uint32_t playerId, int cellX, int cellY)
{
    if (number == 0)
        return {PacketWriter(0x0120).U32(kUnitId).Done()};
    if (number != 1)
        return {};
    PacketWriter unit(0x09CA);
    unit.LengthField().U32(kUnitId).U32(playerId).U16(static_cast<uint32_t>(cellX + 2)).U16(static_cast<uint32_t>(cellY));
    unit.U32(kKind).U8(0).U8(1).U8(0);
    return {unit.Done()};
}
