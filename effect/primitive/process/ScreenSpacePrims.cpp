// Screen-space primitives (ids 0 to 4 and 19): overlays whose position holds screen
// pixels, taken every frame from the launcher's screen point plus relPos. Id 0 also
// serves the player's status icons and counts their time down.

#include "effect/primitive/CEffectPrim.h"

#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "game/replay/CReplayStream.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"

#include <algorithm>

namespace
{

// Statuses whose end time is one of these never end.
constexpr uint32_t kNoEndZero = 0;
constexpr uint32_t kNoEnd = 999999;
constexpr int32_t kNoCountdown = 999;

void ApplySwitch(float value, float& target)
{
    if (value != CEffectPrim::kUnset)
        target = value;
}

} // namespace

uint32_t CEffectPrim::ReplayClock()
{
    const CReplayStream* stream = CReplayStream::GetInstance();
    return stream ? stream->GetElapsed() : 0;
}

void CEffectPrim::ApplyStatusCountdown()
{
    SPrimSegment& s = segments[0];
    s.frameCounter = kNoCountdown;
    const int32_t statusId = s.angleStep;
    for (const CSessionMgr::PlayerStatus& status : g_sessionMgr.m_playerStatusList)
    {
        if (status.statusId != statusId)
            continue;
        const uint32_t end = status.endTime;
        const uint32_t now = platform::Clock::Milliseconds();
        if (end > now || g_replayPlaying)
        {
            if (end == kNoEndZero || end == kNoEnd)
                s.frameCounter = kNoCountdown;
            else if (g_replayPlaying)
                s.frameCounter = static_cast<int32_t>((int64_t{end} - int64_t{ReplayClock()}) / 1000);
            else
                s.frameCounter = static_cast<int32_t>((end - now) / 1000);
        }
        return;
    }
}

void CEffectPrim::FollowScreenPoint()
{
    float x = 0.0f;
    float y = 0.0f;
    masterEffect->GetScreenPos(x, y);
    position.x = x + relPos.x;
    position.y = y + relPos.y;
}

bool CEffectPrim::ProcessPrim0()
{
    if (segments[0].state == kRunStatusIcon)
        ApplyStatusCountdown();
    if (frameCounter == switchFrame)
    {
        ApplySwitch(switchWidthSpeed, widthSpeed);
        ApplySwitch(switchSizeSpeed, sizeSpeed);
        ApplySwitch(switchScale, scale);
        ApplySwitch(switchWidthAccel, widthAccel);
        ApplySwitch(switchSizeAccel, sizeAccel);
        ApplySwitch(switchScaleSpeed, scaleSpeed);
    }
    if (flags & 0x4)
    {
        position.x = relPos.x;
        position.y = relPos.y;
    }
    else
        FollowScreenPoint();
    scale += scaleSpeed;
    spinSpeed += spinAccel;
    widthSpeed += widthAccel;
    sizeSpeed += sizeAccel;
    if ((flags & 0x2) && frameCounter >= stopFrame)
    {
        widthSpeed = 0.0f;
        widthAccel = 0.0f;
        sizeSpeed = 0.0f;
        sizeAccel = 0.0f;
    }
    if (flags & 0x80)
    {
        if ((alphaSpeed < 0.0f && alpha <= minAlpha) || (alphaSpeed >= 0.0f && alpha >= maxAlpha))
            alphaSpeed = -alphaSpeed;
    }
    spin += spinSpeed;
    width += widthSpeed;
    size += sizeSpeed;
    bindOffset.x += SinDeg(Whole(angle)) * scale;
    bindOffset.y -= CosDeg(Whole(angle)) * scale;
    position.x += bindOffset.x;
    position.y += bindOffset.y;
    red += redSpeed;
    if (red > 255)
        red = 0;
    else if (red < 0)
        red = 255;
    green = std::clamp(green + greenSpeed, 0, 255);
    blue = std::clamp(blue + blueSpeed, 0, 255);
    // A wander period of 0 would divide by zero; such a primitive does not wander.
    if ((flags & 0x8) && stopFrame > 0 && frameCounter % stopFrame == 0)
    {
        angle += static_cast<float>(platform::Random::Next() % 16 - 8);
        stopFrame = 10 + platform::Random::Next() % 10;
    }
    UpdateFade();
    return AdvanceTextureFrame();
}

bool CEffectPrim::ProcessPrim1()
{
    angleSpeed += angleAccel;
    radiusSpeed += radiusAccel;
    widthSpeed += widthAccel;
    sizeSpeed += sizeAccel;
    spinSpeed += spinAccel;
    float x = 0.0f;
    float y = 0.0f;
    masterEffect->GetScreenPos(x, y);
    basePos.x = x + relPos.x;
    basePos.y = y + relPos.y;
    radius += radiusSpeed;
    angle += angleSpeed;
    width += widthSpeed;
    spin += spinSpeed;
    size += sizeSpeed;
    position.x = basePos.x + SinDeg(Whole(angle)) * radius;
    position.y = basePos.y - CosDeg(Whole(angle)) * radius;
    UpdateFade();
    return AdvanceTextureFrame();
}

bool CEffectPrim::ProcessPrim4()
{
    FollowScreenPoint();
    radiusSpeed += radiusAccel;
    radius += radiusSpeed;
    height = (flags & 0x1) ? radius : std::min(extentX, radius);
    UpdateFade();
    return true;
}

void CEffectPrim::StepWedge()
{
    FollowScreenPoint();
    if ((flags & 0x1) && size <= 0.0f)
    {
        sizeSpeed = 0.0f;
        sizeAccel = 0.0f;
    }
    if (frameCounter == switchFrame)
    {
        sizeSpeed = switchSizeSpeed;
        angleSpeed = switchScale;
        angleAccel = switchScaleSpeed;
    }
    angleSpeed += angleAccel;
    angle += angleSpeed;
    // A size that fell below 0 restarts from the reversed speed: it bounces on 0.
    const bool below = size < 0.0f;
    sizeSpeed = sizeAccel + (below ? -sizeSpeed : sizeSpeed);
    size = below ? sizeSpeed : size + sizeSpeed;
    spreadAngle += widthSpeed;
    UpdateFade();
}

bool CEffectPrim::ProcessPrim3()
{
    StepWedge();
    return true;
}

bool CEffectPrim::ProcessPrim19()
{
    StepWedge();
    return true;
}
