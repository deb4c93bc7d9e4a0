#include "ui/UIRPData.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"

namespace
{

constexpr float kDepth = 0.000001f;
constexpr float kRhw = 0.999999f;
constexpr int32_t kTriangleStrip = 5;

float TexelU(float pixels, const CTexture* t)
{
    return (pixels + 0.5f) / static_cast<float>(t->textureWidth);
}
float TexelV(float pixels, const CTexture* t)
{
    return (pixels + 0.5f) / static_cast<float>(t->textureHeight);
}

} // namespace

UIRPData::~UIRPData()
{
    DropRenderTarget();
}

void UIRPData::SetQuad(RenderPrimitive& quad, CTexture* texture, float x0, float y0, float x1, float y1,
                       float u0, float v0, float u1, float v1, uint32_t argb)
{
    const float xs[4] = {x0, x1, x0, x1};
    const float ys[4] = {y0, y0, y1, y1};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        quad.vertices[i] = TLVertex{xs[i], ys[i], kDepth, kRhw, argb, 0xFF000000u, us[i], vs[i]};
    quad.vertexCount = 4;
    quad.primitiveType = kTriangleStrip;
    quad.texture = texture;
}

void UIRPData::Queue(CTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                     float v1, uint32_t argb)
{
    QueuedQuad& q = m_prims.emplace_back();
    q.primitive.vertices = q.vertices;
    SetQuad(q.primitive, texture, x0, y0, x1, y1, u0, v0, u1, v1, argb);
}

std::vector<RenderPrimitive*> UIRPData::QueuedPrims()
{
    std::vector<RenderPrimitive*> out;
    out.reserve(m_prims.size());
    for (QueuedQuad& q : m_prims)
        out.push_back(&q.primitive);
    return out;
}

void UIRPData::AddTextureRP(int x, int y, CTexture* texture, uint32_t argb, int width, int height,
                            bool stretch)
{
    if (stretch)
    {
        AddStretchTextureRP(x, y, texture, argb, width, height);
        return;
    }
    if (!texture)
        return;
    const int iw = texture->imageWidth;
    const int ih = texture->imageHeight;
    const int w = width ? width : iw;
    const int h = height ? height : ih;
    Queue(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
          static_cast<float>(y + h), TexelU(0, texture), TexelV(0, texture),
          TexelU(static_cast<float>(std::min(iw, w)), texture),
          TexelV(static_cast<float>(std::min(ih, h)), texture), argb);
}

void UIRPData::AddStretchTextureRP(int x, int y, CTexture* texture, uint32_t argb, int width, int height)
{
    if (!texture)
        return;
    Queue(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
          static_cast<float>(y + height), TexelU(0, texture), TexelV(0, texture),
          TexelU(static_cast<float>(texture->imageWidth), texture),
          TexelV(static_cast<float>(texture->imageHeight), texture), argb);
}

void UIRPData::AddTextureRPByName(int x, int y, const std::string& name, uint32_t argb, int width, int height)
{
    AddTextureRP(x, y, g_texMgr.GetTexture(name.c_str(), false, true, true, false), argb, width, height,
                 false);
}

void UIRPData::AddTextureRPPart(int x, int y, CTexture* texture, int left, int top, int right, int bottom,
                                uint32_t argb)
{
    if (!texture)
        texture = GetNullTexture();
    if (!texture)
        return;
    Queue(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + right - left),
          static_cast<float>(y + bottom - top), TexelU(static_cast<float>(left), texture),
          TexelV(static_cast<float>(top), texture), TexelU(static_cast<float>(right), texture),
          TexelV(static_cast<float>(bottom), texture), argb);
}

void UIRPData::SetColorRP(int width, int height, uint32_t argb)
{
    m_prims.clear();
    Queue(nullptr, 0, 0, static_cast<float>(width), static_cast<float>(height), 0, 0, 0, 0, argb);
}

void UIRPData::DropRenderTarget()
{
    delete m_renderTarget;
    m_renderTarget = nullptr;
}
