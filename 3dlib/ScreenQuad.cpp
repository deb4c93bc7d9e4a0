#include "3dlib/ScreenQuad.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/ND3DTypes.h"

#include <cmath>

namespace
{

struct Corners
{
    float x[4], y[4], u[4], v[4];
};

Corners Rect(float x, float y, float w, float h, float u0, float v0, float u1, float v1)
{
    return Corners{{x, x + w, x, x + w}, {y, y, y + h, y + h}, {u0, u1, u0, u1}, {v0, v0, v1, v1}};
}

RenderPrimitive* Queue(const Corners& c, float z, float rhw, uint32_t argb, CTexture* texture, uint32_t flags)
{
    if (!g_renderer)
        return nullptr;
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    for (int i = 0; i < 4; ++i)
        quad->vertices[i] = TLVertex{c.x[i], c.y[i], z, rhw, argb, 0xFF000000, c.u[i], c.v[i]};
    quad->texture = texture;
    if (flags & RPF_CUSTOMBLEND)
    {
        quad->srcBlend = platform::D3DBLEND_SRCALPHA;
        quad->destBlend = platform::D3DBLEND_INVSRCALPHA;
    }
    g_renderer->AddRP(quad, flags);
    return quad;
}

CTexture* OrNull(CTexture* texture)
{
    return texture ? texture : CRenderSystem::GetInstance().GetNullTexture();
}

bool Visible(uint32_t argb)
{
    return argb >= 0x01000000u;
}

} // namespace

void DrawColorRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb)
{
    if (!Visible(argb))
        return;
    Queue(Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height), 0,
               0, 0, 0),
          0.000001f, 0.999999f, argb, CRenderSystem::GetInstance().GetNullTexture(), RPF_ALPHA | RPF_NOZTEST);
}

void DrawColorRectBlended(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb)
{
    if (!Visible(argb))
        return;
    Queue(Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height), 0,
               0, 0, 0),
          0.000001f, 0.000001f, argb, CRenderSystem::GetInstance().GetNullTexture(),
          RPF_ALPHA | RPF_CUSTOMBLEND | RPF_NOZTEST);
}

void DrawTexturedRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, CTexture* texture)
{
    DrawTexturedRectUV(x, y, width, height, argb, 0, 0, 1, 1, texture);
}

void DrawTexturedRectUV(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, float u0, float v0,
                        float u1, float v1, CTexture* texture)
{
    if (!Visible(argb))
        return;
    Queue(Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height), u0,
               v0, u1, v1),
          0.000001f, 0.999999f, argb, OrNull(texture), RPF_ALPHA | RPF_NOZTEST);
}

void DrawTextureImage(float x, float y, float width, float height, uint32_t argb, CTexture* texture)
{
    if (!Visible(argb))
        return;
    CTexture* t = OrNull(texture);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (t)
    {
        const float tw = static_cast<float>(t->textureWidth), th = static_cast<float>(t->textureHeight);
        u0 = g_texelOffsetU / tw;
        v0 = g_texelOffsetV / th;
        u1 = (static_cast<float>(t->imageWidth) + g_texelOffsetU) / tw;
        v1 = (static_cast<float>(t->imageHeight) + g_texelOffsetV) / th;
    }
    Queue(Rect(x, y, width, height, u0, v0, u1, v1), 0.000001f, 0.999999f, argb, t, RPF_ALPHA | RPF_NOZTEST);
}

void DrawQuad4(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, CTexture* texture,
               uint32_t argb)
{
    Corners c{{x0, x1, x2, x3}, {y0, y1, y2, y3}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    Queue(c, 0.8f, 1.0f, argb, texture, RPF_ALPHA | RPF_NOZTEST);
}

void DrawLine(float x1, float y1, float x2, float y2, int32_t halfWidth, CTexture* texture, uint32_t argb)
{
    const float dx = x2 - x1, dy = y2 - y1;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0.0f || !std::isfinite(d))
        return;
    float angle = std::acos(dx / d);
    if (dy / d < 0)
        angle = 6.283184f - angle;
    angle += 1.570796f;
    const float ox = static_cast<float>(halfWidth) * std::cos(angle);
    const float oy = static_cast<float>(halfWidth) * std::sin(angle);
    DrawQuad4(x1 - ox, y1 - oy, x1 + ox, y1 + oy, x2 - ox, y2 - oy, x2 + ox, y2 + oy, texture, argb);
}
