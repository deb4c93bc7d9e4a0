#include "resource/CGifRes.h"

#include "platform/time/Clock.h"

#include <cstring>

void CGifRes::Reset()
{
    CBitmapRes::Reset();
    m_frames.clear();
    m_loopCount = 0;
    m_current = 0;
    m_hasAlpha = 0;
    m_animated = 0;
    m_changed = 0;
}

bool CGifRes::LoadFromMemory(const char* name, const uint8_t* data, size_t size, int flag)
{
    if (!data || size < 3 || std::memcmp(data, "GIF", 3) != 0)
        return CBitmapRes::LoadFromMemory(name, data, size, flag);
    Reset();
    DecodedGif gif;
    if (!DecodeGif(data, size, flag == 1, gif))
        return false;
    m_frames = std::move(gif.frames);
    m_loopCount = gif.loopCount;
    m_width = gif.width;
    m_height = gif.height;
    m_current = 0;
    m_pixels = m_frames.front().pixels.data();
    m_lastSwitch = platform::Clock::Milliseconds();
    m_animated = m_frames.size() >= 2;
    return true;
}

void CGifRes::MakeBlank(int width, int height)
{
    Reset();
    if (width <= 0 || height <= 0)
        return;
    GifFrame frame;
    frame.pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    m_frames.push_back(std::move(frame));
    m_width = width;
    m_height = height;
    m_pixels = m_frames.front().pixels.data();
}

void CGifRes::Update()
{
    m_changed = 0;
    if (m_frames.size() < 2 || m_current >= m_frames.size())
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastSwitch < uint32_t{m_frames[m_current].delay} * 10)
        return;
    m_lastSwitch = now;
    m_current = static_cast<uint16_t>((m_current + 1) % m_frames.size());
    m_pixels = m_frames[m_current].pixels.data();
    m_changed = 1;
}
