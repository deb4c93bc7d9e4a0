#include "tools/localserver/SampleReformer.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

std::vector<std::vector<uint8_t>> SampleReformer::Open(GuideShop& shop, int line)
{
    std::vector<std::vector<uint8_t>> out;
    bool& given = line == 1 ? m_firstGiven : m_secondGiven;
    if (!given)
    {
        given = true;
        out = shop.Receive(kBerry, 0, line == 1 ? 1 : kBerriesNeeded - 1);
    }
    out.push_back(PacketWriter(0x0B8F).U32(kTool).Done());
    return out;
}

std::vector<std::vector<uint8_t>> SampleReformer::Reform(GuideShop& shop, const std::vector<uint8_t>& request)
{
    std::vector<std::vector<uint8_t>> out;
    if (request.size() < 8)
        return out;
    const PacketReader r(request);
    const auto index = static_cast<uint16_t>(r.U16(6));
    bool knife = false;
    for (const GuideShop::Held& h : shop.Stacks())
        knife = knife || (h.index == index && h.item == GuideShop::kStartKnife.item);
    if (r.U32(2) != kTool || !knife)
        return out;
    const uint8_t result = shop.UseUp(kBerry, kBerriesNeeded, out) ? 0 : 3;
    out.push_back(PacketWriter(0x0B92).U16(index).U8(result).Done());
    return out;
}
