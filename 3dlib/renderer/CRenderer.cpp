#include "3dlib/renderer/CRenderer.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/ScreenShot.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/math/NSystemTime.h"
#include "3dlib/CTexture.h"
#include "3dlib/RasterAccess.h"
#include "3dlib/RenderGlobals.h"
#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterSurface.h"
#include "3dlib/ViewGlobals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

CRenderer* g_renderer = nullptr;
float g_spriteDepthSlope = 0.16f;

namespace
{

constexpr size_t kListReserve = 1000;
constexpr float kDepthScale = 1500.0f / 1490.0f;

constexpr TLVertex kFreshVertex{0, 0, 0, 0, 0, 0xFF000000, 0, 0};
constexpr LmTLVertex kFreshLmVertex{0, 0, 0, 0, 0, 0xFF000000, 0, 0, 0, 0};

} // namespace

// The texture-blend modes' stage settings, in a namespace of their own so that their short
// names stay out of the other sources compiled with this one.
namespace CRendererStages
{

// One stage of a texture-blend mode: colour op/args, alpha op/args; 0 leaves an
// argument as it is.
struct StageSetting
{
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
};

constexpr uint32_t T = platform::D3DTA_TEXTURE, D = platform::D3DTA_DIFFUSE, C = platform::D3DTA_CURRENT;
constexpr uint32_t NT = platform::D3DTA_TEXTURE | platform::D3DTA_COMPLEMENT,
                   TA = platform::D3DTA_TEXTURE | platform::D3DTA_ALPHAREPLICATE;
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr StageSetting kOff{platform::D3DTOP_DISABLE, kNone, kNone, platform::D3DTOP_DISABLE, kNone, kNone};

constexpr StageSetting kBlendModes[16][2] = {
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_MODULATE, T, D}, kOff},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG1, T, kNone}, kOff},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG1, T, kNone}, kOff},
    {{platform::D3DTOP_ADD, T, D, platform::D3DTOP_SELECTARG2, kNone, D}, kOff},
    {{platform::D3DTOP_BLENDTEXTUREALPHA, T, D, platform::D3DTOP_SELECTARG2, kNone, D}, kOff},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_MODULATE, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, NT, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_MODULATE, NT, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_SELECTARG1, T, kNone, platform::D3DTOP_SELECTARG1, T, kNone},
     {platform::D3DTOP_MODULATE, TA, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG1, T, kNone},
     {platform::D3DTOP_ADD, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_BLENDTEXTUREALPHA, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_BLENDDIFFUSEALPHA, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_ADD, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_ADD, NT, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_ADD, T, D, platform::D3DTOP_SELECTARG1, T, kNone},
     {platform::D3DTOP_MODULATE, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_MODULATE2X, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
    {{platform::D3DTOP_MODULATE, T, D, platform::D3DTOP_SELECTARG2, kNone, D},
     {platform::D3DTOP_ADDSIGNED, T, C, platform::D3DTOP_SELECTARG1, T, kNone}},
};

} // namespace CRendererStages

namespace
{

// The sort key of keyed lists: the mean rhw of the first two vertices, or of the only
// one when a primitive has a single vertex.
float MidKey(const RenderPrimitive* p)
{
    if (!p->vertices || p->vertexCount < 1)
        return 0.0f;
    if (p->vertexCount < 2)
        return p->vertices[0].rhw;
    return (p->vertices[0].rhw - p->vertices[1].rhw) * 0.5f + p->vertices[1].rhw;
}

float FirstKey(const RenderPrimitive* p)
{
    return p->vertices && p->vertexCount >= 1 ? p->vertices[0].rhw : 0.0f;
}

void SortKeyed(std::vector<CRenderer::KeyedEntry>& list)
{
    std::sort(list.begin(), list.end(), [](const CRenderer::KeyedEntry& a, const CRenderer::KeyedEntry& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return std::less<const RenderPrimitive*>()(a.second, b.second);
    });
}

} // namespace

CRenderer::CRenderer()
{
    for (auto* list : {&opaqueList, &groundList, &lightmapList, &opaqueWrapList, &customBlendList,
                       &customBlendEarlyList})
        list->reserve(kListReserve);
    for (auto* list : {&alphaZWriteList, &twoPassList, &overlayList, &alphaList, &twoPassWrapList,
                       &additiveZWriteList, &additiveList, &additiveOverlayList, &overlayEarlyList, &alphaTestList,
                       &customBlendOverlayList})
        list->reserve(kListReserve);
    groundMultiTexList.reserve(kListReserve);
    multiTexList.reserve(kListReserve);
    m_screenQuad.vertices = m_screenQuadVertices;
    m_screenQuad.vertexCount = 4;
    m_screenQuad.primitiveType = 5;
    textureAtlas.Reserve(50);
}

CRenderer::~CRenderer()
{
    if (g_renderer == this)
        g_renderer = nullptr;
}

void CRenderer::SetCamera(const Vec3f&, const Vec3f&, const Vec3f&) {}

HRESULT CRenderer::SetLight(const Vec3f& direction, const Vec3f& diffuse, const Vec3f& ambient)
{
    light = Light{{diffuse.x, diffuse.y, diffuse.z, 255.0f},
                  {ambient.x, ambient.y, ambient.z, 255.0f},
                  {-direction.x, -direction.y, -direction.z},
                  true};
    return S_OK;
}

bool CRenderer::RenderToTexture(int32_t, int32_t, const std::vector<RenderPrimitive*>&, CTexture*&)
{
    return false;
}

bool CRenderer::SaveScreenShotBmp(const char*, const void*)
{
    return false;
}

bool CRenderer::SaveScreenShotJpg(const char*, const void*)
{
    return false;
}

void CRenderer::DrawFPS() {}

bool CRenderer::SaveScreenShotRect(const char* fileName, const RECT& rect, const void*, int)
{
    const std::shared_ptr<CSurface> back = CRenderSystem::GetInstance().GetBackBuffer();
    return ScreenShot::SaveRect(back.get(), fileName, rect);
}

// The logo goes into the saved picture only, whichever device is chosen: the later device
// drew it into the back buffer before saving, so it flashed on the screen for the frame of
// the shot; the picture in the file is the same either way.
bool CRenderer::SaveScreenShotWithLogo(const char* fileName)
{
    const std::shared_ptr<CSurface> back = CRenderSystem::GetInstance().GetBackBuffer();
    if (!back)
        return false;
    bool haveLogo = false;
    bool saved = false;
    g_texMgr.WithImage("scr_logo.bmp", [&](const TexImage& image) {
        haveLogo = image.pixels && image.width > 0 && image.height > 0;
        if (!haveLogo)
            return;
        const ScreenShotLogo logo{image.width, image.height, image.pixels};
        saved = ScreenShot::SaveWithLogo(back.get(), fileName, &logo);
    });
    if (!haveLogo && !ScreenShotNeedsLogo())
        saved = ScreenShot::SaveRect(back.get(), fileName, RECT{0, 0, INT32_MAX, INT32_MAX});
    return saved;
}

void CRenderer::Init(int32_t w, int32_t h)
{
    width = w;
    height = h;
    halfWidth = w / 2;
    halfHeight = h / 2;
    centreX = halfWidth;
    centreY = halfHeight;
    aspect = static_cast<float>(h) / static_cast<float>(w);
    const float tanHalf = std::tan(0.1308997f);
    focalY = static_cast<float>(halfHeight) / tanHalf;
    focalX = static_cast<float>(halfWidth) / tanHalf * aspect;
    projScaleY = std::tan(1.4398963f);
    projScaleX = projScaleY * aspect;
    xFactor = static_cast<float>(w) / 640.0f;
    yFactor = static_cast<float>(h) / 480.0f;
    ResetSpriteGlobals(h);
    BuildScreenQuad();
}

namespace
{

Vec3f ToView(const Vec3f& p, const Matrix& m)
{
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

} // namespace

void CRenderer::ProjectVertex(const Vec3f& point, const Matrix& matrix, float& x, float& y, float& rhw) const
{
    Vec3f v = ToView(point, matrix);
    rhw = 1.0f / v.z;
    x = v.x * rhw * focalX + static_cast<float>(centreX);
    y = v.y * rhw * focalY + static_cast<float>(centreY);
}

void CRenderer::ProjectVertexCentered(const Vec3f& point, const Matrix& matrix, float& x, float& y, float& rhw,
                                      int32_t w, int32_t h) const
{
    Vec3f v = ToView(point, matrix);
    rhw = 1.0f / v.z;
    x = v.x * rhw * focalX + static_cast<float>(w) * 0.5f;
    y = v.y * rhw * focalY + static_cast<float>(h) * 0.5f;
}

void CRenderer::ProjectVertexTL(const Vec3f& point, const Matrix& matrix, TLVertex& out) const
{
    Vec3f v = ToView(point, matrix);
    out.rhw = 1.0f / v.z;
    out.x = v.x * out.rhw * focalX + static_cast<float>(halfWidth);
    out.y = v.y * out.rhw * focalY + static_cast<float>(halfHeight);
    out.z = CalcZFromRhw(out.rhw);
}

void CRenderer::ProjectVertexTL(const float point[3], const Matrix& matrix, TLVertex& out) const
{
    ProjectVertexTL(Vec3f{point[0], point[1], point[2]}, matrix, out);
}

void CRenderer::ProjectPoint(const Vec3f& point, const Matrix& matrix, TLVertex& out) const
{
    const Vec3f v = ToView(point, matrix);
    out.rhw = 1.0f / v.z;
    out.x = v.x * out.rhw * focalX + static_cast<float>(halfWidth);
    out.y = v.y * out.rhw * focalY + static_cast<float>(halfHeight);
    out.z = (v.z - 10.0f) * kDepthScale / v.z;
}

void CRenderer::ScreenToRay(int32_t sx, int32_t sy, const Vec3f& origin, const Matrix& r, Ray& out) const
{
    const float hw = static_cast<float>(halfWidth), hh = static_cast<float>(halfHeight);
    const float dx = hw * (static_cast<float>(sx) / hw - 1.0f) / focalX;
    const float dy = -(hh * (1.0f - static_cast<float>(sy) / hh)) / focalY;
    Vec3f dir{dx * r.m[0][0] + dy * r.m[1][0] + r.m[2][0], dx * r.m[0][1] + dy * r.m[1][1] + r.m[2][1],
              dx * r.m[0][2] + dy * r.m[1][2] + r.m[2][2]};
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    if (len > 0.0f)
        dir = dir * (1.0f / len);
    out.origin = origin;
    out.direction = dir;
}

float CalcZFromRhw(float rhw)
{
    return (1.0f / rhw - 10.0f) * kDepthScale * rhw;
}

uint32_t FogFactor(float rhw)
{
    float d = (1.0f / rhw - 10.0f) / 1490.0f;
    if (g_fogEnd - g_fogStart != 0.0f)
        d = (d - g_fogStart) / (g_fogEnd - g_fogStart);
    d = std::clamp(d, 0.0f, 1.0f);
    if (!std::isfinite(d))
        d = 1.0f;
    return static_cast<uint32_t>((1.0f - d) * 255.0f) << 24;
}

uint32_t BlendColor(uint32_t background, uint32_t fog)
{
    const float a = static_cast<float>(fog >> 24) / 255.0f;
    uint32_t out = background & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        float f = static_cast<float>((fog >> shift) & 0xFF);
        float b = static_cast<float>((background >> shift) & 0xFF);
        out |= static_cast<uint32_t>(f * a + b * (1.0f - a)) << shift;
    }
    return out;
}

uint32_t CRenderer::ClearColour(uint32_t background) const
{
    if (fogOn && g_rendererHooks.worldBackgroundFog && g_rendererHooks.worldBackgroundFog())
        return BlendColor(background, g_fogColor);
    return background;
}

void CRenderer::SetFogCommon(bool enable)
{
    fogOn = enable;
    vertexFogCapable = DeviceHasVertexFog();
    fogDirty = true;
    g_fogRangeEnable = 1;
    g_fogMode = 3;
}

bool CRenderer::BuildSceneProjection(float out[16]) const
{
    return BuildPerspectiveFovLH(out, 0.2617994f, static_cast<float>(width) / static_cast<float>(height), 10.0f,
                                 1500.0f);
}

void CRenderer::SetFogRange()
{
    SetRS(platform::D3DRS_FOGSTART, RasterAccess::FloatBits(g_fogStart * 1490.0f + 10.0f));
    SetRS(platform::D3DRS_FOGEND, RasterAccess::FloatBits(g_fogEnd * 1490.0f + 10.0f));
    SetRS(platform::D3DRS_FOGDENSITY, RasterAccess::FloatBits(g_fogDensity));
}

bool CRenderer::LockTarget(platform::NRasterSurface& target)
{
    platform::NRasterSurface::LockInfo l;
    if (!target.Lock(nullptr, l))
        return false;
    lockedBits = l.bits;
    lockedPitch = l.pitch;
    lockedBitsPerPixel = l.bitsPerPixel;
    return true;
}

void CRenderer::Breadcrumb(const char* file, int line) const
{
    if (g_rendererHooks.crashBreadcrumb)
        g_rendererHooks.crashBreadcrumb(file, line);
}

void CRenderer::AddRP(RenderPrimitive* p, uint32_t flags)
{
    if (!p)
        return;
    if (vertexFogCapable && p->vertices)
        for (int32_t i = 0; i < p->vertexCount; ++i)
            p->vertices[i].specular = FogFactor(p->vertices[i].rhw);

    if (!(flags & RPF_ALPHA))
    {
        if (flags & RPF_GROUND)
            groundList.push_back(p);
        else if (flags & RPF_LIGHTMAP)
            lightmapList.push_back(p);
        else if (flags & RPF_WRAP)
            opaqueWrapList.push_back(p);
        else
            opaqueList.push_back(p);
        return;
    }
    const float mid = MidKey(p);
    if (flags & RPF_CUSTOMBLEND)
    {
        if (flags & RPF_EARLY)
            customBlendEarlyList.push_back(p);
        else if (flags & RPF_NOZTEST)
            customBlendOverlayList.emplace_back(mid, p);
        else
            customBlendList.push_back(p);
        return;
    }
    if (flags & RPF_ADDITIVE)
    {
        if (flags & RPF_ZWRITE)
            additiveZWriteList.emplace_back(mid, p);
        else if (flags & RPF_NOZTEST)
            additiveOverlayList.emplace_back(mid, p);
        else
            additiveList.emplace_back(mid, p);
        return;
    }
    if (flags & RPF_ALPHATEST)
        alphaTestList.emplace_back(mid, p);
    else if (flags & RPF_ZWRITE)
        alphaZWriteList.emplace_back(mid, p);
    else if (flags & RPF_NOZTEST)
        (flags & RPF_EARLY ? overlayEarlyList : overlayList).emplace_back(mid, p);
    else if (flags & RPF_WRAP)
        twoPassWrapList.emplace_back(FirstKey(p), p);
    else if (p->twoPassEligible == 1)
        twoPassList.emplace_back(FirstKey(p), p);
    else
        alphaList.emplace_back(FirstKey(p), p);
}

void CRenderer::AddFaceRP(RPFace* face, uint32_t flags)
{
    if (!face)
        return;
    RenderPrimitive* p = GetPooledRP();
    p->vertices = face->vertices;
    p->vertexCount = 3;
    p->texture = face->texture;
    p->srcBlend = face->srcBlend;
    p->destBlend = face->destBlend;
    p->textureBlendMode = 0;
    AddRP(p, flags);
}

void CRenderer::WriteFog(LmRenderPrimitive* p) const
{
    if (p->vertices)
        for (int32_t i = 0; i < p->vertexCount; ++i)
            p->vertices[i].specular = FogFactor(p->vertices[i].rhw);
}

void CRenderer::AddLmRP(LmRenderPrimitive* p)
{
    if (!p)
        return;
    if (vertexFogCapable)
        WriteFog(p);
    groundMultiTexList.push_back(p);
}

void CRenderer::AddMultiTexRP(LmRenderPrimitive* p)
{
    if (!p)
        return;
    WriteFog(p);
    multiTexList.push_back(p);
}

RenderPrimitive* CRenderer::GetPooledRP()
{
    RenderPrimitive* p = &m_plainPool.Take();
    *p = RenderPrimitive{};
    return p;
}

RenderPrimitive* CRenderer::GetPooledQuad()
{
    QuadRecord& r = m_quadPool.Take();
    r.primitive = RenderPrimitive{};
    for (TLVertex& v : r.vertices)
        v = kFreshVertex;
    r.primitive.vertices = r.vertices;
    r.primitive.vertexCount = 4;
    r.primitive.primitiveType = 5;
    return &r.primitive;
}

LmRenderPrimitive* CRenderer::GetPooledLmQuad()
{
    LmQuadRecord& r = m_lmQuadPool.Take();
    r.primitive = LmRenderPrimitive{};
    for (LmTLVertex& v : r.vertices)
        v = kFreshLmVertex;
    r.primitive.vertices = r.vertices;
    r.primitive.vertexCount = 4;
    r.primitive.primitiveType = 5;
    return &r.primitive;
}

void CRenderer::ClearRenderLists()
{
    if (g_rendererHooks.flushDeletedEffects)
        g_rendererHooks.flushDeletedEffects();
    for (auto* list : {&opaqueList, &groundList, &lightmapList, &opaqueWrapList, &customBlendList,
                       &customBlendEarlyList})
        list->clear();
    for (auto* list : {&alphaZWriteList, &twoPassList, &overlayList, &alphaList, &twoPassWrapList,
                       &additiveZWriteList, &additiveList, &additiveOverlayList, &overlayEarlyList, &alphaTestList,
                       &customBlendOverlayList})
        list->clear();
    groundMultiTexList.clear();
    multiTexList.clear();
    m_plainPool.Rewind();
    m_quadPool.Rewind();
    m_lmQuadPool.Rewind();
}

void CRenderer::ApplyTextureBlendMode(uint32_t mode)
{
    if (mode > 15)
        return;
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        const CRendererStages::StageSetting& s = CRendererStages::kBlendModes[mode][stage];
        SetTSS(stage, platform::D3DTSS_COLOROP, s.colorOp);
        if (s.colorArg1 != CRendererStages::kNone)
            SetTSS(stage, platform::D3DTSS_COLORARG1, s.colorArg1);
        if (s.colorArg2 != CRendererStages::kNone)
            SetTSS(stage, platform::D3DTSS_COLORARG2, s.colorArg2);
        SetTSS(stage, platform::D3DTSS_ALPHAOP, s.alphaOp);
        if (s.alphaArg1 != CRendererStages::kNone)
            SetTSS(stage, platform::D3DTSS_ALPHAARG1, s.alphaArg1);
        if (s.alphaArg2 != CRendererStages::kNone)
            SetTSS(stage, platform::D3DTSS_ALPHAARG2, s.alphaArg2);
        if (s.colorOp != platform::D3DTOP_DISABLE)
            SetTSS(stage, platform::D3DTSS_TEXCOORDINDEX, stage);
    }
}

void CRenderer::BuildScreenQuad()
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        m_screenQuadVertices[i] = TLVertex{xs[i], ys[i], 0.00001f, 0.99999f, 0xAA000000, 0xFFFFFFFF, us[i], vs[i]};
    m_screenQuad.vertices = m_screenQuadVertices;
    m_screenQuad.vertexCount = 4;
    m_screenQuad.primitiveType = 5;
    m_screenQuad.texture = CRenderSystem::GetInstance().GetNullTexture();
}

void CRenderer::DrawScreenQuad()
{
    if (!g_rendererHooks.isPlayerInState3 || !g_rendererHooks.isPlayerInState3())
        return;
    BindTexture(0, m_screenQuad.texture);
    DrawPrimitive(m_screenQuad);
}

void CRenderer::DrawEntry(RenderPrimitive* p)
{
    if (!p)
        return;
    BindTexture(0, p->texture);
    DrawPrimitive(*p);
}

void CRenderer::DrawPlain(std::vector<RenderPrimitive*>& list, bool sortByTexture)
{
    if (sortByTexture)
        std::sort(list.begin(), list.end(), [](const RenderPrimitive* a, const RenderPrimitive* b) {
            const CTexture* ta = a ? a->texture : nullptr;
            const CTexture* tb = b ? b->texture : nullptr;
            return std::less<const CTexture*>()(ta, tb);
        });
    for (RenderPrimitive* p : list)
        DrawEntry(p);
}

void CRenderer::DrawKeyed(std::vector<KeyedEntry>& list, bool sort)
{
    if (sort)
        SortKeyed(list);
    for (const KeyedEntry& e : list)
        DrawEntry(e.second);
}

void CRenderer::DrawCustom(const std::vector<RenderPrimitive*>& list)
{
    for (RenderPrimitive* p : list)
    {
        if (!p)
            continue;
        BindTexture(0, p->texture);
        ApplyTextureBlendMode(p->textureBlendMode);
        SetRS(platform::D3DRS_SRCBLEND, p->srcBlend);
        SetRS(platform::D3DRS_DESTBLEND, p->destBlend);
        DrawPrimitive(*p);
    }
}

namespace
{

void SortTwoTexture(std::vector<LmRenderPrimitive*>& list)
{
    std::sort(list.begin(), list.end(), [](const LmRenderPrimitive* a, const LmRenderPrimitive* b) {
        std::less<const CTexture*> less;
        const CTexture* a0 = a ? a->texture0 : nullptr;
        const CTexture* b0 = b ? b->texture0 : nullptr;
        if (a0 != b0)
            return less(a0, b0);
        return less(a ? a->texture1 : nullptr, b ? b->texture1 : nullptr);
    });
}

} // namespace

void CRenderer::DrawRenderLists()
{
    OnListsBegin();
    // 1. Fog.
    ApplyFog();
    SetRS(platform::D3DRS_FOGENABLE, fogOn ? 1 : 0);
    // 2. Stage 0 modulates texture and diffuse; stage 1 off.
    SetTSS(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
    SetTSS(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
    SetTSS(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    SetTSS(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
    SetTSS(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
    SetTSS(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
    SetTSS(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
    SetTSS(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
    // 3. Opaque state.
    SetRS(platform::D3DRS_ALPHATESTENABLE, 1);
    SetRS(platform::D3DRS_ALPHAREF, 207);
    SetRS(platform::D3DRS_ALPHABLENDENABLE, 0);
    SetRS(platform::D3DRS_ZENABLE, 1);
    SetRS(platform::D3DRS_ZWRITEENABLE, 1);
    // 4. Opaque lists.
    BeginStep();
    SetAddress(0, platform::D3DTADDRESS_CLAMP);
    DrawPlain(opaqueList, true);
    SetAddress(0, platform::D3DTADDRESS_WRAP);
    DrawPlain(opaqueWrapList, true);
    SetAddress(0, platform::D3DTADDRESS_CLAMP);
    EndStep();
    // 5. Ground.
    BeginStep();
    SetRS(platform::D3DRS_AMBIENT, 0xFFFFFFFF);
    SetRS(platform::D3DRS_CULLMODE, platform::D3DCULL_CW);
    if (!g_lightmapOn)
        DrawPlain(groundList, true);
    else if (g_canModulateAlphaAddColor)
    {
        SetColorKeying(false);
        // The stage-1 arguments are named too, so a custom blend mode of an earlier
        // frame cannot leave a complemented texture behind.
        SetTSS(1, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
        SetTSS(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
        SetTSS(1, platform::D3DTSS_TEXCOORDINDEX, 1);
        SetTSS(1, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATEALPHA_ADDCOLOR);
        SortTwoTexture(groundMultiTexList);
        for (LmRenderPrimitive* p : groundMultiTexList)
        {
            if (!p || p->vertexCount <= 0)
                continue;
            BindTexture(0, p->texture0);
            BindTexture(1, p->texture1);
            DrawLmPrimitive2(*p);
        }
        SetTSS(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
        SetColorKeying(true);
    }
    else
    {
        DrawPlain(groundList, true);
        SetColorKeying(false);
        SetTSS(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
        SetTSS(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
        SetTSS(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_SELECTARG1);
        SetTSS(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
        SetRS(platform::D3DRS_ALPHABLENDENABLE, 1);
        SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
        SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_SRCALPHA);
        SetRS(platform::D3DRS_ALPHAREF, 1);
        DrawPlain(lightmapList, true);
        SetColorKeying(true);
        SetTSS(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        SetTSS(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
        SetRS(platform::D3DRS_ALPHABLENDENABLE, 0);
        SetRS(platform::D3DRS_ALPHAREF, 207);
    }
    SetRS(platform::D3DRS_AMBIENT, 0);
    SetRS(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    SetColorKeying(false);
    EndStep();
    // 6. Translucent state.
    SetRS(platform::D3DRS_ALPHAREF, 1);
    SetRS(platform::D3DRS_ALPHABLENDENABLE, 1);
    // 7. Two-texture effects.
    if (!multiTexList.empty())
    {
        BeginStep();
        SetTSS(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
        SetTSS(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
        SetTSS(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_SELECTARG1);
        SetTSS(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
        SetTSS(1, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        SetTSS(1, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
        SetTSS(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
        SetTSS(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
        SetTSS(1, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
        SetTSS(1, platform::D3DTSS_ALPHAARG2, platform::D3DTA_CURRENT);
        SetTSS(1, platform::D3DTSS_TEXCOORDINDEX, 1);
        SetTSS(2, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
        SetTSS(2, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
        SetAddress(0, platform::D3DTADDRESS_WRAP);
        SetAddress(1, platform::D3DTADDRESS_CLAMP);
        SortTwoTexture(multiTexList);
        for (LmRenderPrimitive* p : multiTexList)
        {
            if (!p || p->vertexCount <= 0)
                continue;
            BindTexture(0, p->texture0);
            BindTexture(1, p->texture1);
            DrawLmPrimitive(*p);
        }
        SetTSS(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        SetTSS(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
        SetTSS(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
        SetTSS(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
        SetAddress(0, platform::D3DTADDRESS_CLAMP);
        SetAddress(1, platform::D3DTADDRESS_BORDER);
        AfterMultiTexList();
        EndStep();
    }
    // 8. Early custom blends, without fog or depth writes.
    BeginStep();
    SetRS(platform::D3DRS_FOGENABLE, 0);
    SetRS(platform::D3DRS_ZWRITEENABLE, 0);
    DrawCustom(customBlendEarlyList);
    ApplyTextureBlendMode(0);
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    SetRS(platform::D3DRS_FOGENABLE, fogOn ? 1 : 0);
    SetRS(platform::D3DRS_ZWRITEENABLE, 1);
    EndStep();
    // 9. Early overlays, without the depth test.
    BeginStep();
    SetRS(platform::D3DRS_ZENABLE, 0);
    DrawKeyed(overlayEarlyList, true);
    SetRS(platform::D3DRS_ZENABLE, 1);
    EndStep();
    // 10. Translucent with depth writes.
    BeginStep();
    SetRS(platform::D3DRS_ZENABLE, 1);
    SetRS(platform::D3DRS_ZWRITEENABLE, 1);
    DrawKeyed(alphaZWriteList, true);
    EndStep();
    // 11. Additive with depth writes.
    BeginStep();
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
    DrawKeyed(additiveZWriteList, true);
    EndStep();
    // 12. Two-pass translucent; depth writes stay off for the rest of the frame.
    SetRS(platform::D3DRS_ZWRITEENABLE, 0);
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    DrawTwoPassLists();
    // 13. Alpha-tested.
    BeginStep();
    const uint32_t ref = GetRS(platform::D3DRS_ALPHAREF);
    SetRS(platform::D3DRS_ALPHAREF, 207);
    DrawKeyed(alphaTestList, true);
    SetRS(platform::D3DRS_ALPHAREF, ref);
    EndStep();
    // 14. Additive; fog stays off for the rest of the frame.
    SetRS(platform::D3DRS_FOGENABLE, 0);
    BeginStep();
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
    DrawKeyed(additiveList, true);
    EndStep();
    // 15. Custom blends, wrapped.
    BeginStep();
    SetAddress(0, platform::D3DTADDRESS_WRAP);
    DrawCustom(customBlendList);
    ApplyTextureBlendMode(0);
    SetAddress(0, platform::D3DTADDRESS_CLAMP);
    EndStep();
    // 16. Additive overlays; the depth test stays off for the rest of the frame.
    SetRS(platform::D3DRS_ZENABLE, 0);
    BeginStep();
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
    DrawKeyed(additiveOverlayList, true);
    EndStep();
    // 17. The darkening layer.
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    DrawScreenQuad();
    // 18. Overlays in queue order.
    BeginStep();
    DrawKeyed(overlayList, false);
    EndStep();
    // 19. Custom-blend overlays; near ones fall back to plain alpha blending.
    BeginStep();
    SortKeyed(customBlendOverlayList);
    for (const KeyedEntry& e : customBlendOverlayList)
    {
        RenderPrimitive* p = e.second;
        if (!p)
            continue;
        BindTexture(0, p->texture);
        ApplyTextureBlendMode(p->textureBlendMode);
        const bool own = e.first < 0.99f;
        SetRS(platform::D3DRS_SRCBLEND, own ? p->srcBlend : platform::D3DBLEND_SRCALPHA);
        SetRS(platform::D3DRS_DESTBLEND, own ? p->destBlend : platform::D3DBLEND_INVSRCALPHA);
        DrawPrimitive(*p);
    }
    ApplyTextureBlendMode(0);
    EndStep();
    // 20.
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    OnListsEnd();
}

void CRenderer::DrawTwoPassLists()
{
    BeginStep();
    const uint32_t saved[7] = {
        GetRS(platform::D3DRS_ZWRITEENABLE),     GetRS(platform::D3DRS_ALPHATESTENABLE),
        GetRS(platform::D3DRS_ALPHAREF),         GetRS(platform::D3DRS_ALPHAFUNC),
        GetRS(platform::D3DRS_ALPHABLENDENABLE), GetRS(platform::D3DRS_SRCBLEND),
        GetRS(platform::D3DRS_DESTBLEND)};
    SetRS(platform::D3DRS_ALPHABLENDENABLE, 1);
    SetRS(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    SetRS(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    SetRS(platform::D3DRS_ALPHATESTENABLE, 1);
    SetRS(platform::D3DRS_ALPHAREF, 1);
    SetRS(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
    SortKeyed(twoPassList);
    SortKeyed(twoPassWrapList);
    auto solid = [](const RenderPrimitive* p) { return p->twoPassEligible && p->cutout; };
    auto pass = [&](bool oneRef) {
        for (std::vector<KeyedEntry>* list : {&twoPassList, &twoPassWrapList})
        {
            SetAddress(0, list == &twoPassList ? platform::D3DTADDRESS_CLAMP : platform::D3DTADDRESS_WRAP);
            for (const KeyedEntry& e : *list)
            {
                if (!e.second)
                    continue;
                if (oneRef)
                    SetRS(platform::D3DRS_ALPHAREF, solid(e.second) ? 1 : 240);
                else
                    SetRS(platform::D3DRS_ZWRITEENABLE, solid(e.second) ? 1 : 0);
                DrawEntry(e.second);
            }
        }
    };
    if (twoPassAlpha == 1)
    {
        SetRS(platform::D3DRS_ZWRITEENABLE, 1);
        SetRS(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
        pass(true);
        SetRS(platform::D3DRS_ZWRITEENABLE, 0);
        SetRS(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_LESS);
        pass(true);
        SetRS(platform::D3DRS_ALPHAREF, 1);
        SetRS(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
        DrawKeyed(alphaList, true);
    }
    else
        pass(false);
    SetAddress(0, platform::D3DTADDRESS_CLAMP);
    const uint32_t states[7] = {platform::D3DRS_ZWRITEENABLE,     platform::D3DRS_ALPHATESTENABLE,
                                platform::D3DRS_ALPHAREF,         platform::D3DRS_ALPHAFUNC,
                                platform::D3DRS_ALPHABLENDENABLE, platform::D3DRS_SRCBLEND,
                                platform::D3DRS_DESTBLEND};
    for (int i = 0; i < 7; ++i)
        SetRS(states[i], saved[i]);
    EndStep();
}

namespace
{

constexpr float kOverlayDepth = 0.0999f;
constexpr char kGradeMarkName[] = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\T_GameGrade.tga";
constexpr char kTeamAIcon[] = "effect\\\xBB\xE7\xC0\xDA(A).bmp";
constexpr char kTeamBIcon[] = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE(B).bmp";

void DrawOverlayTexture(const RECT& rect, uint32_t argb, CTexture* texture)
{
    if (g_frameOverlayHooks.drawTexture)
        g_frameOverlayHooks.drawTexture(rect, kOverlayDepth, argb, texture);
}

// A score as one or two digits, units first, each further digit 32 pixels left.
void DrawScore(int32_t score, int32_t x, int32_t y)
{
    if (!g_frameOverlayHooks.drawScoreDigit)
        return;
    score = std::max(0, score);
    const int32_t digits = score > 9 ? 2 : 1;
    for (int32_t i = 0; i < digits; ++i)
    {
        const int32_t digit = i == 0 ? score % 10 : (score / 10) % 10;
        g_frameOverlayHooks.drawScoreDigit(x - 32 * i, y, digit, 1.0f, 0xFFFFFFFF);
    }
}

} // namespace

void CRenderer::DrawPostSceneOverlays()
{
    if (g_serviceType == 0)
        DrawGradeMark();
    if (g_frameOverlayHooks.isBattlefieldMap && g_frameOverlayHooks.isBattlefieldMap())
        DrawBattlefieldScore();
}

void CRenderer::DrawGradeMark()
{
    std::tm now{};
    if (!NSystemTime::ToLocal(NSystemTime::NowSeconds(), now))
        return;
    if (now.tm_min == 0)
    {
        if (now.tm_sec == 0 && g_gradeMarkState == 0)
        {
            g_gradeMarkState = 1;
            g_gradeMarkAlpha = 0;
        }
        else if (now.tm_sec >= 10 && g_gradeMarkState == 1)
            g_gradeMarkState = 2;
    }
    if (g_gradeMarkState == 0)
        return;
    CTexture* mark = g_texMgr.GetTexture(kGradeMarkName, false, true);
    if (!mark || mark == GetNullTexture() || mark->standIn)
        return; // no mark this frame; the fade goes on once the picture is there
    const int32_t w = static_cast<int32_t>(mark->GetWidth());
    const int32_t h = static_cast<int32_t>(mark->GetHeight());
    const RECT rect{width - w - 140, 45, width - 140, h + 45};
    if (g_gradeMarkState == 1)
        g_gradeMarkAlpha = std::min(kGradeMarkMaxAlpha, g_gradeMarkAlpha + 1);
    else if (--g_gradeMarkAlpha < 1)
        g_gradeMarkState = 0;
    // The held count is no alpha: it would shift past the colour's top byte.
    const int32_t alpha = std::clamp(g_gradeMarkAlpha, 0, kGradeMarkMaxAlpha);
    DrawOverlayTexture(rect, static_cast<uint32_t>(alpha) << 24 | 0xFFFFFF, mark);
}

void CRenderer::DrawBattlefieldScore()
{
    int32_t a = -1;
    int32_t b = -1;
    if (g_frameOverlayHooks.battlefieldScore)
        g_frameOverlayHooks.battlefieldScore(a, b);
    if (a < 0 || b < 0)
        return;
    DrawOverlayTexture(RECT{width - 280, 26, width - 232, 74}, 0xCDFFFFFF, g_texMgr.GetTexture(kTeamAIcon));
    DrawOverlayTexture(RECT{width - 280, 84, width - 232, 132}, 0xCDFFFFFF, g_texMgr.GetTexture(kTeamBIcon));
    const int32_t x = a > 9 || b > 9 ? width - 175 : width - 207;
    DrawScore(a, x, 50);
    DrawScore(b, x, 108);
}

bool BuildPerspectiveFovLH(float out[16], float fov, float aspect, float zn, float zf)
{
    if (std::fabs(zf - zn) < 0.01f || std::fabs(std::sin(fov / 2)) < 0.01f)
        return false;
    const float h = std::cos(fov / 2) / std::sin(fov / 2);
    const float q = zf / (zf - zn);
    std::memset(out, 0, 16 * sizeof(float));
    out[5] = h;
    out[0] = h / aspect;
    out[10] = q;
    out[11] = 1.0f;
    out[14] = -q * zn;
    return true;
}
