// The drawings of the screen-space primitives: a rectangle that can turn (with the
// cool-time gauge of a status icon), a kite, a wedge and a flat ring, written straight in
// screen pixels.

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/renderer/CRenderer.h"
#include "actor/ActorOverlayHooks.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CTimerClock.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"

#include <algorithm>

namespace
{

constexpr float kScreenZ = 0.000001f;
constexpr float kScreenRhw = 0.999999f;

void SetScreenVertex(SPrimVertex& v, float x, float y, uint32_t colour, float u, float tv)
{
    v = SPrimVertex{x, y, kScreenZ, kScreenRhw, colour, 0xFF000000u, u, tv};
}

// A face of a screen drawing: the usual alpha blend, since nothing else sets one.
void SetScreenFace(SPrimFace& face, CTexture* texture)
{
    face.texture = texture;
    face.srcBlend = 5;
    face.destBlend = 6;
}

bool EndsSomeTime(uint32_t end)
{
    return end != 0 && end != 999999;
}

} // namespace

bool CEffectPrim::HasTextureSlot(int32_t index) const
{
    return index >= 0 && index < textureCount && static_cast<size_t>(index) < textures.size();
}

void CEffectPrim::RenderPrim0(const Matrix& /*view*/)
{
    const bool statusIcon = segments[0].state == kRunStatusIcon;
    if (statusIcon)
        motionIndex = 0;
    // A sequence that ran past its last texture draws nothing rather than read past it.
    if (!HasTextureSlot(motionIndex))
        return;
    const float s = SinDeg(Whole(spin));
    const float c = CosDeg(Whole(spin));
    const float w = width;
    const float h = size;
    const float top = (flags & 0x1) ? -2.0f * h : -h;
    const float bottom = (flags & 0x1) ? 0.0f : h;
    const auto corner = [&](SPrimVertex& v, float x, float y, float u, float tv) {
        SetScreenVertex(v, position.x + x * c - y * s - 0.5f, position.y + x * s + y * c - 0.5f, argb, u, tv);
    };
    const int32_t queueFlags = useRenderFlags ? renderFlags : 1;
    CTexture* texture = TextureAt(motionIndex);
    SPrimFace& f0 = faces[0];
    corner(f0.vertices[0], -w, bottom, 0.0f, 1.0f);
    corner(f0.vertices[1], -w, top, 0.0f, 0.0f);
    corner(f0.vertices[2], w, bottom, 1.0f, 1.0f);
    SetScreenFace(f0, texture);
    QueueFace(f0, queueFlags);
    SPrimFace& f1 = faces[1];
    corner(f1.vertices[0], w, bottom, 1.0f, 1.0f);
    corner(f1.vertices[1], -w, top, 0.0f, 0.0f);
    corner(f1.vertices[2], w, top, 1.0f, 0.0f);
    SetScreenFace(f1, texture);
    QueueFace(f1, queueFlags);
    if (statusIcon)
        DrawStatusGauge();
}

void CEffectPrim::DrawStatusGauge()
{
    CCooltimerMgr* gauges = CCooltimerMgr::GetInstance();
    if (!gauges)
        return;
    const int32_t statusId = segments[0].angleStep;
    const int gaugeSize = g_renderer && g_renderer->GetWidth() > 1400 ? 16 : 14;
    for (const CSessionMgr::PlayerStatus& status : g_sessionMgr.m_playerStatusList)
    {
        if (status.statusId != statusId || !EndsSomeTime(status.endTime))
            continue;
        const bool running = status.endTime > platform::Clock::Milliseconds() ||
                             (g_replayPlaying && status.endTime > ReplayClock());
        if (!running)
            continue;
        CCoolTimeGauge* gauge = gauges->FindGauge(static_cast<unsigned>(statusId));
        if (!gauge)
            continue;
        gauge->SetPosition(static_cast<int>(position.x), static_cast<int>(position.y));
        gauges->DrawGauge(0, 0, gaugeSize, gaugeSize, *gauge, 0, 0, 0);
    }
    if (g_gaugeSuppressFlag == 1)
        gauges->ClearStatusQueue();
    else
        gauges->FlushStatusQueue();
}

void CEffectPrim::RenderPrim2(const Matrix& /*view*/)
{
    if (!HasTextureSlot(motionIndex))
        return;
    const float s = SinDeg(Whole(spin));
    const float c = CosDeg(Whole(spin));
    const float w = width / 2.0f;
    const float h = size / 2.0f;
    const auto point = [&](SPrimVertex& v, float x, float y, uint32_t colour, float u, float tv) {
        SetScreenVertex(v, position.x + x * c - y * s, position.y + y * c + x * s, colour, u, tv);
    };
    CTexture* texture = TextureAt(motionIndex);
    // The left point sits a little above the centre line and the right one below it.
    const float sideX[2] = {-w, w};
    const float sideY[2] = {h / 1.2f - h, h - h / 1.2f};
    const float sideU[2] = {0.0f, 1.0f};
    for (int f = 0; f < 2; ++f)
    {
        SPrimFace& face = faces[f];
        point(face.vertices[0], sideX[f], sideY[f], argb, sideU[f], 0.5f);
        point(face.vertices[1], 0.0f, h, 0xFFFFFFFFu, 0.5f, 1.0f);
        point(face.vertices[2], 0.0f, -h, argb, 0.5f, 0.0f);
        SetScreenFace(face, texture);
        QueueFace(face, 1);
    }
}

void CEffectPrim::RenderPrim3(const Matrix& /*view*/)
{
    if (!HasTextureSlot(0))
        return;
    const int a1 = Whole(angle - spreadAngle);
    const int a2 = Whole(angle + spreadAngle);
    const float r = size;
    SPrimFace& face = faces[0];
    SetScreenVertex(face.vertices[0], position.x, position.y, argb, 0.5f, 0.0f);
    SetScreenVertex(face.vertices[1], position.x + r * CosDeg(a1), position.y - r * SinDeg(a1), argb, 1.0f, 1.0f);
    SetScreenVertex(face.vertices[2], position.x + r * CosDeg(a2), position.y - r * SinDeg(a2), argb, 0.0f, 1.0f);
    SetScreenFace(face, TextureAt(0));
    QueueFace(face, 1);
}

void CEffectPrim::RenderPrim4(const Matrix& /*view*/)
{
    if (!HasTextureSlot(0))
        return;
    const float outer = radius;
    const float inner = radius - height;
    // A step below one degree would need more faces than the primitive has.
    const float step = std::max(spreadAngle, 1.0f);
    const float limit = 360.0f - step;
    CTexture* texture = TextureAt(0);
    const auto ringPoint = [&](SPrimVertex& v, float t, float r, float u, float tv) {
        const int d = Whole(t);
        SetScreenVertex(v, position.x + CosDeg(d) * r, position.y - SinDeg(d) * r, argb, u, tv);
    };
    float u = 0.0f;
    int face = 0;
    for (float a = 0.0f; a <= limit && face + 2 <= kFaceCapacity; a += step)
    {
        SPrimFace& fa = faces[face++];
        ringPoint(fa.vertices[0], a, inner, u, 1.0f);
        ringPoint(fa.vertices[1], a + step, outer, u + 0.25f, 0.0f);
        ringPoint(fa.vertices[2], a, outer, u, 0.0f);
        SetScreenFace(fa, texture);
        QueueFace(fa, 1);
        SPrimFace& fb = faces[face++];
        ringPoint(fb.vertices[0], a, inner, u, 1.0f);
        ringPoint(fb.vertices[1], a + step, inner, u + 0.25f, 1.0f);
        ringPoint(fb.vertices[2], a + step, outer, u + 0.25f, 0.0f);
        SetScreenFace(fb, texture);
        QueueFace(fb, 1);
        u += 0.25f;
        if (u >= 1.0f)
            u = 0.0f;
    }
}
