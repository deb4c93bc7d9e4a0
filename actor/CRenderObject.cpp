#include "actor/CRenderObject.h"

#include "3dlib/renderer/CRenderer.h"
#include "actor/ActorFunctions.h"
#include "actor/ActorHooks.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

template <typename T> T* Acquire(const char* name)
{
    if (!name || !*name)
        return nullptr;
    T* resource = dynamic_cast<T*>(CResMgr::GetInstance()->Get(name));
    if (resource)
        resource->Lock();
    return resource;
}

void Release(CRes* resource)
{
    if (resource)
        resource->Unlock();
}

// The name the sprite data tables know an action file by: its file name without folder.
std::string TableName(const CActRes& act)
{
    const std::string name = act.GetName() ? act.GetName() : "";
    const size_t cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

int Modulo8(int value)
{
    return ((value % 8) + 8) % 8;
}

uint8_t Multiply(uint32_t a, uint32_t b)
{
    return static_cast<uint8_t>(a * b / 255);
}

} // namespace

CRenderObject::CRenderObject()
{
    m_motionStartTime = platform::Clock::Milliseconds();
}

CRenderObject::~CRenderObject()
{
    Release(m_spr);
    Release(m_act);
}

bool CRenderObject::OnProcess()
{
    EndTickStyles(g_actorHooks.elapsedTicks ? g_actorHooks.elapsedTicks() : 1);
    UpdateMotion();
    return true;
}

void CRenderObject::Render(const Matrix& view)
{
    RenderScaled(view, 0.0f);
}

int CRenderObject::GetDirection(float facing)
{
    return AngleToScreenDir(facing, 1);
}

void CRenderObject::SetSpr(const char* name)
{
    CSprRes* next = Acquire<CSprRes>(name);
    Release(m_spr);
    m_spr = next;
}

void CRenderObject::SetAct(const char* name)
{
    CActRes* next = Acquire<CActRes>(name);
    Release(m_act);
    m_act = next;
}

void CRenderObject::ShareSpriteOf(const CRenderObject& other)
{
    if (&other == this)
        return;
    for (CRes* resource : {static_cast<CRes*>(other.m_spr), static_cast<CRes*>(other.m_act)})
        if (resource)
            resource->Lock();
    Release(m_spr);
    Release(m_act);
    m_spr = other.m_spr;
    m_act = other.m_act;
}

void CRenderObject::SetAction(int index, int /*unused*/, int playMode)
{
    m_playMode = playMode;
    if (m_act)
    {
        float delay = g_actorHooks.frameDelay ? g_actorHooks.frameDelay(TableName(*m_act), index) : 0.0f;
        if (!(delay > 0.0f))
            delay = m_act->GetDelay(index);
        float replay = 1.0f;
        const bool replaying = g_actorHooks.replayDelayFactor && g_actorHooks.replayDelayFactor(replay);
        if (replaying)
            delay *= replay;
        if (delay > 0.0f)
            m_frameDelay = delay;
        const float least = replaying ? replay : 1.0f;
        if (m_frameDelay < least)
            m_frameDelay = least;
        m_frameDelay *= m_motionSpeedFactor;
        if (replaying)
            m_frameDelay *= replay;
    }
    baseAction = index;
    actionIndex = index + Modulo8(direction);
    motionIndex = 0;
    m_motionStartTime = platform::Clock::Milliseconds();
    m_motionDone = false;
}

void CRenderObject::UpdateMotion()
{
    actionIndex = baseAction + Modulo8(direction);
    if (!m_act)
        return;
    if (m_playMode == kPlayOnce && m_motionDone)
        return;
    const float ticks = static_cast<float>(platform::Clock::Milliseconds() - m_motionStartTime) /
                        static_cast<float>(kDelayUnitMs);
    const float delay = m_frameDelay > 0.0f ? m_frameDelay : 1.0f;
    int count = 0;
    if (m_playMode == kPlayOnce && g_actorHooks.frameCount)
        count = g_actorHooks.frameCount(TableName(*m_act), actionIndex);
    if (count < 1)
        count = std::max(1, m_act->GetMotionCount(actionIndex));
    if (m_playMode == kPlayOnce && ticks / (delay * static_cast<float>(count)) >= 1.0f)
    {
        motionIndex = count - 1;
        m_motionDone = true;
        return;
    }
    motionIndex = static_cast<int>(ticks / delay) % count;
}

void CRenderObject::HoldLastFrame()
{
    actionIndex = baseAction + Modulo8(direction);
    m_playMode = kPlayOnce;
    motionIndex = GetMotionCount() - 1;
    m_motionDone = true;
}

int CRenderObject::GetMotionCount() const
{
    return m_act ? std::max(1, m_act->GetMotionCount(actionIndex)) : 1;
}

void CRenderObject::SetArgb(int alpha, int red, int green, int blue)
{
    const int values[4] = {alpha, red, green, blue};
    for (int i = 0; i < 4; ++i)
    {
        if (values[i] == -1)
            continue;
        const int shift = 24 - 8 * i;
        m_colour = (m_colour & ~(0xFFu << shift)) | (static_cast<uint32_t>(values[i]) & 0xFFu) << shift;
    }
}

void CRenderObject::ResetColourWord()
{
    m_colour = 0xFFFFFFFFu;
}

void CRenderObject::FaceTo(float x, float z)
{
    angle = CalcAngleBetween(position.x, position.z, x, z);
}

float CRenderObject::GetDistanceTo(float x, float z) const
{
    const float dx = x - position.x;
    const float dz = z - position.z;
    return std::sqrt(dx * dx + dz * dz);
}

int CRenderObject::AngleToScreenDir(float facing, int round)
{
    float turn = 0.0f;
    if (!g_actorHooks.viewTurn || !g_actorHooks.viewTurn(turn))
        return 0;
    float a = std::fmod(-turn - facing, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    if (!std::isfinite(a))
        return 0;
    if (round)
    {
        if (a < 22.5f || a > 337.5f)
            return 0;
        return static_cast<int>((a + 22.5f) / 45.0f) % 8;
    }
    return static_cast<int>(a / 45.0f) % 8;
}

bool CRenderObject::ProjectScreenPoint(const Matrix& view, float extraSize)
{
    if (!g_renderer)
        return false;
    float x = 0, y = 0, rhw = 0;
    g_renderer->ProjectVertex(position, view, x, y, rhw);
    if (!(rhw > 0.0f) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    m_rhw = rhw;
    m_extraSize = extraSize;
    m_projectedX = x;
    m_projectedY = y;
    zoom = g_renderer->GetSpriteScale(rhw);
    // The bounds are this frame's drawing only: what draws nothing has none.
    bounds.Init(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), CalcZFromRhw(rhw));
    MarkDrawn();
    return true;
}

bool CRenderObject::FillPickBox(CActorPickNode::lcPick& out) const
{
    if (!IsDrawnThisPass() || bounds.IsEmpty() || !(bounds.maxX > bounds.minX) || !(bounds.maxY > bounds.minY))
        return false;
    out.left = bounds.minX;
    out.top = bounds.minY;
    out.right = bounds.maxX;
    out.bottom = bounds.maxY;
    out.rhw = m_rhw;
    return true;
}

bool CRenderObject::FillPickBoxAround(float halfWidth, float halfHeight, CActorPickNode::lcPick& out) const
{
    if (!IsDrawnThisPass() || !(halfWidth > 0.0f) || !(halfHeight > 0.0f))
        return false;
    out.left = screenX - halfWidth;
    out.top = screenY - halfHeight;
    out.right = screenX + halfWidth;
    out.bottom = screenY + halfHeight;
    out.rhw = m_rhw;
    return true;
}

void CRenderObject::RenderScaled(const Matrix& view, float extraSize)
{
    if (!isVisible || !ProjectScreenPoint(view, extraSize))
        return;
    ComputeBounds();
    if (!m_spr || !m_act)
        return;
    const uint32_t* palette = SheetPalette();
    int index = 0;
    for (const CSprClip& clip : m_act->GetMotion(actionIndex, motionIndex).sprClips)
    {
        const SprImg* image = clip.sprIndex < 0 ? nullptr : m_spr->GetImage(clip.clipType, clip.sprIndex);
        LayerQuad quad;
        if (!image || !RenderSprite(*image, clip, 0.0f, 0.0f, quad))
            continue;
        DrawStyledQuad(quad, *image, palette, kSpriteRenderFlags, index++);
    }
    drawnSinceTick = 1;
}

void CRenderObject::ComputeBounds()
{
    SetScreenPoint(m_projectedX, m_projectedY);
    const float depth = m_rhw > 0.0f ? CalcZFromRhw(m_rhw) : 0.0f;
    bounds.Init(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), depth);
    if (!m_spr || !m_act)
        return;
    for (const CSprClip& clip : m_act->GetMotion(actionIndex, motionIndex).sprClips)
    {
        const SprImg* image = clip.sprIndex < 0 ? nullptr : m_spr->GetImage(clip.clipType, clip.sprIndex);
        LayerQuad quad;
        if (image && RenderSprite(*image, clip, 0.0f, 0.0f, quad))
            bounds.Extend(quad);
    }
}

void CRenderObject::SetScreenPoint(float x, float y)
{
    screenX = x;
    screenY = y;
}

bool CRenderObject::RenderSprite(const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                                 LayerQuad& out) const
{
    const float size = zoom * (scale + m_extraSize + drawSizeBonus) * sizeFactor * StyleSizeFactor();
    const float w = static_cast<float>(image.width) * (image.halvedWidth ? 2.0f : 1.0f) * clip.xZoom * size;
    const float h = static_cast<float>(image.height) * (image.halvedHeight ? 2.0f : 1.0f) * clip.yZoom * size;
    if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h))
        return false;
    const uint32_t a = Multiply(clip.color[3], m_colour >> 24);
    if (a == 0)
        return false;
    const uint32_t r = Multiply(clip.color[0], m_colour >> 16 & 0xFF);
    const uint32_t g = Multiply(clip.color[1], m_colour >> 8 & 0xFF);
    const uint32_t b = Multiply(clip.color[2], m_colour & 0xFF);
    out.color = a << 24 | r << 16 | g << 8 | b;

    // The clip's position is the image's top left corner (as the action file keeps it,
    // before zoom) and the offset comes divided by the clip's zoom; the quad turns and
    // mirrors about the image's middle.
    const float cx = screenX + (static_cast<float>(clip.x) + offsetX) * clip.xZoom * size +
                     static_cast<float>(screenOffsetX) + w / 2;
    const float cy = screenY + (static_cast<float>(clip.y) + offsetY) * clip.yZoom * size +
                     static_cast<float>(screenOffsetY) - static_cast<float>(drawLift) + h / 2;
    const float mirror = (clip.flags & 1) ? -1.0f : 1.0f;
    const float dx[4] = {-w / 2, w / 2, w / 2, -w / 2};
    const float dy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const float turn = static_cast<float>(clip.angle) * 3.141592f / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    const float depth = m_rhw > 0.0f ? CalcZFromRhw(m_rhw) : 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const float x = dx[i] * mirror;
        out.x[i] = cx + x * c - dy[i] * s;
        out.y[i] = cy + x * s + dy[i] * c;
        out.z[i] = depth;
    }
    return true;
}

const uint32_t* CRenderObject::SheetPalette() const
{
    return m_spr ? m_spr->m_pal.data() : nullptr;
}

CTexture* CRenderObject::ResolveTexture(const SprImg& image, const uint32_t* palette, float& u0, float& v0,
                                        float& u1, float& v1)
{
    if (image.texture)
    {
        CTexture* t = image.texture;
        u0 = v0 = 0.0f;
        u1 = static_cast<float>(t->imageWidth) / static_cast<float>(std::max<uint32_t>(1, t->textureWidth));
        v1 = static_cast<float>(t->imageHeight) / static_cast<float>(std::max<uint32_t>(1, t->textureHeight));
        return t;
    }
    if (!g_renderer || !palette || image.data.empty())
        return nullptr;
    CTextureAtlas& atlas = g_renderer->textureAtlas;
    AtlasCell cell;
    CTexture* texture = atlas.FindSprite(&image, palette, &cell);
    if (!texture)
        texture = atlas.AddSprite(
            &image, SpriteImageView{image.width, image.height, image.data.data(), image.data.size()}, palette,
            &cell);
    u0 = cell.u0;
    v0 = cell.v0;
    u1 = cell.u1;
    v1 = cell.v1;
    return texture;
}

void CRenderObject::DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                             int renderFlags, float offsetX, float offsetY, int index)
{
    QueueQuad(quad, image, palette, renderFlags, offsetX, offsetY, index, false);
}

void CRenderObject::DrawQuadWave(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                                 int renderFlags, float offsetX, float offsetY, int index)
{
    QueueQuad(quad, image, palette, renderFlags, offsetX, offsetY, index, true);
}

void CRenderObject::QueueQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                              int renderFlags, float offsetX, float offsetY, int index, bool mirrored)
{
    if (!g_renderer)
        return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    CTexture* texture = ResolveTexture(image, palette ? palette : SheetPalette(), u0, v0, u1, v1);
    if (!texture)
        return;
    // Later quads of the object a little nearer, so its layers stack in order.
    constexpr float kIndexDepthStep = 0.0001f;
    const float bias = static_cast<float>(index) * kIndexDepthStep;
    // The renderer draws a strip: left-top, right-top, left-bottom, right-bottom.
    const int corner[4] = {0, 1, 3, 2};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    RenderPrimitive* primitive = g_renderer->GetPooledQuad();
    for (int i = 0; i < 4; ++i)
    {
        const int k = corner[i];
        float x = quad.x[k] + offsetX;
        if (mirrored)
            x = 2.0f * screenX - x;
        TLVertex& v = primitive->vertices[i];
        v.x = x;
        v.y = quad.y[k] + offsetY;
        v.z = std::max(0.0f, quad.z[k] - bias);
        v.rhw = m_rhw;
        v.diffuse = quad.color;
        v.specular = 0xFF000000u;
        v.u = us[i];
        v.v = vs[i];
    }
    primitive->texture = texture;
    // On a map drawn in two passes the sprites stay out of the passes that split solid
    // from translucent texels: they are blended once, after both, over what lies there.
    primitive->twoPassEligible = g_renderer->twoPassAlpha == 1 ? 0 : 1;
    g_renderer->AddRP(primitive, static_cast<uint32_t>(renderFlags));
}

void CRenderObject::EndTickStyles(int elapsedTicks)
{
    if (elapsedTicks > 0 && drawnSinceTick)
    {
        drawStyle = 0;
        drawnSinceTick = 0;
    }
}
