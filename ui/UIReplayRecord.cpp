#include "ui/UIReplayRecord.h"

#include "ui/UIReplayHooks.h"

#include <cstring>

namespace
{

constexpr uint16_t kUIRecordMark = 2222;

} // namespace

UIReplayRecord::UIReplayRecord(uint16_t kind)
{
    U16(kUIRecordMark).U16(kind).U16(0);
}

UIReplayRecord& UIReplayRecord::U16(uint16_t value)
{
    m_bytes.push_back(static_cast<uint8_t>(value));
    m_bytes.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

UIReplayRecord& UIReplayRecord::I32(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

UIReplayRecord& UIReplayRecord::Byte(uint8_t value)
{
    m_bytes.push_back(value);
    return *this;
}

UIReplayRecord& UIReplayRecord::Raw(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + size);
    return *this;
}

UIReplayRecord& UIReplayRecord::Text(const char* text, size_t width)
{
    const size_t n = text ? strnlen(text, width) : 0;
    Raw(text, n);
    m_bytes.insert(m_bytes.end(), width - n, 0);
    return *this;
}

UIReplayRecord& UIReplayRecord::PadTo(size_t size)
{
    if (m_bytes.size() < size)
        m_bytes.resize(size, 0);
    return *this;
}

int UIReplayRecord::Write(bool stamped)
{
    if (m_bytes.size() > 0xFFFF)
        return 0;
    m_bytes[4] = static_cast<uint8_t>(m_bytes.size());
    m_bytes[5] = static_cast<uint8_t>(m_bytes.size() >> 8);
    if (g_uiReplayHooks.record)
        g_uiReplayHooks.record(m_bytes, stamped);
    return static_cast<int>(m_bytes.size());
}
