#include "3dlib/CTexture.h"

#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/time/Clock.h"

#include <cstring>

void CTexture::Pin()
{
    ++pinCount;
    lastUseTime = platform::Clock::Milliseconds();
}

uint32_t CTexture::Unpin()
{
    uint32_t count = pinCount.load();
    while (count > 0 && !pinCount.compare_exchange_weak(count, count - 1))
    {
    }
    return count > 0 ? count - 1 : 0;
}

void CTexture::Touch()
{
    lastUseTime = platform::Clock::Milliseconds();
}

void CTexture::SetName(const char* text)
{
    std::memset(name, 0, sizeof(name));
    if (text)
        std::strncpy(name, text, sizeof(name) - 1);
}

void CTexture::SetImageSize(int32_t width, int32_t height)
{
    uint32_t w = static_cast<uint32_t>(width);
    uint32_t h = static_cast<uint32_t>(height);
    while (w > textureWidth)
        w >>= 1;
    while (h > textureHeight)
        h >>= 1;
    imageWidth = static_cast<int32_t>(w);
    imageHeight = static_cast<int32_t>(h);
}

void CTexture::QueueQuad(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, float u1, float v1)
{
    if (!g_renderer)
        return;
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    const float u0 = g_texelOffsetU / tw, v0 = g_texelOffsetV / th;
    const float fx0 = static_cast<float>(x), fy0 = static_cast<float>(y);
    const float fx1 = static_cast<float>(x + width), fy1 = static_cast<float>(y + height);
    const float xs[4] = {fx0, fx1, fx0, fx1}, ys[4] = {fy0, fy0, fy1, fy1};
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        quad->vertices[i] = TLVertex{xs[i], ys[i], 0.00001f, 0.99999f, argb, 0xFFFFFFFF, us[i], vs[i]};
    quad->texture = this;
    g_renderer->AddRP(quad, RPF_ALPHA | RPF_NOZTEST);
}

void CTexture::BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb)
{
    QueueQuad(x, y, width, height, argb, (static_cast<float>(width) + g_texelOffsetU) / static_cast<float>(textureWidth),
              (static_cast<float>(height) + g_texelOffsetV) / static_cast<float>(textureHeight));
}

void CTexture::StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height)
{
    StretchToBackBufferTinted(x, y, width, height, 0xFFFFFFFF);
}

void CTexture::StretchToBackBufferTinted(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb)
{
    QueueQuad(x, y, width, height, argb,
              (static_cast<float>(imageWidth) + g_texelOffsetU) / static_cast<float>(textureWidth),
              (static_cast<float>(imageHeight) + g_texelOffsetV) / static_cast<float>(textureHeight));
}
