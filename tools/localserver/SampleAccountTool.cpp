#include "tools/localserver/SampleAccountTool.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <algorithm>
#include <cstring>
#include <string>

std::vector<uint8_t> SampleAccountTool::Open()
{
    return PacketWriter(0x0B50).Done();
}

std::vector<uint8_t> SampleAccountTool::Close()
{
    return PacketWriter(0x0B52).Done();
}

std::vector<uint8_t> SampleAccountTool::Search(const std::vector<uint8_t>& request)
{
    constexpr size_t kNameBytes = 50;
    std::string name;
    if (request.size() >= 2 + kNameBytes)
    {
        const char* field = reinterpret_cast<const char*>(request.data() + 2);
        name.assign(field, strnlen(field, kNameBytes));
    }
    for (const Named& n : kItems)
        if (!name.empty() && name == n.name)
            return PacketWriter(0x0B54).U16(0).U32(n.item).Done();
    return PacketWriter(0x0B54).U16(1).U32(0).Done();
}

std::vector<uint8_t> SampleAccountTool::Register(const std::vector<uint8_t>& request)
{
    const auto answer = [](uint16_t result) { return PacketWriter(0x0B49).U16(result).Done(); };
    if (request.size() < 22)
        return answer(1);
    const PacketReader r(request);
    const uint32_t item = r.U32(2);
    if (std::find(m_registered.begin(), m_registered.end(), item) != m_registered.end())
        return answer(2);
    if (r.I32(6) <= 0 || r.I32(14) < r.I32(10))
        return answer(1);
    m_registered.push_back(item);
    return answer(0);
}

std::vector<uint8_t> SampleAccountTool::Delete(const std::vector<uint8_t>& request)
{
    const auto answer = [](uint16_t result) { return PacketWriter(0x0B4B).U16(result).Done(); };
    if (request.size() < 6)
        return answer(1);
    const auto it = std::find(m_registered.begin(), m_registered.end(), PacketReader(request).U32(2));
    if (it == m_registered.end())
        return answer(1);
    m_registered.erase(it);
    return answer(0);
}
