#include "tools/localserver/SampleCaptcha.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{
constexpr size_t kChunkLimit = 1024;
constexpr size_t kWordBytes = 16;
} // namespace

std::vector<uint8_t> SampleCaptcha::OpenRegister()
{
    return PacketWriter(0x0AE2).U8(2).U32(0).Done();
}

std::vector<uint8_t> SampleCaptcha::Register(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (request.size() < 2 + kWordBytes + 2)
        return {};
    const size_t size = r.U16(2 + kWordBytes);
    const bool hasWord = request[2] != 0;
    m_expected = hasWord ? size : 0;
    m_received = 0;
    return PacketWriter(0x0A53).U32(kUploadKey).U32(hasWord && size > 0 ? 0 : 1).Done();
}

std::vector<uint8_t> SampleCaptcha::Chunk(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (m_expected == 0 || request.size() < 8 || r.U32(4) != kUploadKey)
        return {};
    const size_t length = request.size() - 8;
    if (length > kChunkLimit || length > m_expected - m_received)
    {
        m_expected = 0;
        return {};
    }
    m_received += length;
    if (m_received < m_expected)
        return {};
    m_expected = 0;
    return PacketWriter(0x0A55).Done();
}

std::vector<std::vector<uint8_t>> SampleCaptcha::OpenReporter()
{
    PacketWriter list(0x0A6D);
    list.LengthField();
    for (const Suspect& s : kSuspects)
        list.U32(s.id);
    return {PacketWriter(0x0AE2).U8(3).U32(0).Done(), list.Done()};
}
