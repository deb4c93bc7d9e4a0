// Flag-driven particles: the general particles of the launcher effects (sparks, debris,
// homing shots, coins, rising glyphs). One routine serves many effects; the launcher
// picks the behaviour by bits of flags, by the switch values taken at switchFrame and by
// the starting speeds. Ids 5 and 21 are sprite particles, 15, 16 and 22 textured ones
// turned by auxTransform, and 6 a coin that bounces on the ground.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Bits of the sprite particles (ids 5 and 21).
constexpr uint32_t kMoveAtOnce = 0x1;
constexpr uint32_t kDrift = 0x2;
constexpr uint32_t kRandomFlight = 0x4;
constexpr uint32_t kWobble = 0x8;
constexpr uint32_t kHomingEnd = 0x100;
constexpr uint32_t kVectorMode = 0x400;
// Bits of the textured particles (ids 15, 16 and 22).
constexpr uint32_t kScrollTexture = 0x2;
constexpr uint32_t kStopOnGround = 0x4;
constexpr uint32_t kReportPlace = 0x10;
constexpr uint32_t kPulseSize = 0x20;
constexpr uint32_t kFaceCamera = 0x40;
constexpr uint32_t kKeepVelocity = 0x100;
constexpr uint32_t kUprightToCamera = 0x200;
constexpr uint32_t kHoming = 0x400;
constexpr uint32_t kCycleColour = 0x800;

// A homing particle is there within this ground distance of its target.
constexpr float kHomingReach = 3.0f;
// A landed particle lives this many frames more.
constexpr int kFramesAfterLanding = 25;

int Rand()
{
    return platform::Random::Next();
}

// Copies a switch value that is set (not the "unset" mark).
void TakeSwitch(float value, float& into)
{
    if (value != CEffectPrim::kUnset)
        into = value;
}

// Whether the frame is one of a period's frames; a period of 0 has none.
bool OnPeriod(int frame, int period)
{
    return period > 0 && frame % period == 0;
}

} // namespace

bool CEffectPrim::NearLauncherTarget() const
{
    if (!masterEffect)
        return false;
    const Vec3f target = masterEffect->GetTargetPos();
    return GetDistanceTo(target.x, target.z) <= kHomingReach;
}

void CEffectPrim::StepSpriteParticle(const Vec3f& base)
{
    if (frameCounter == switchFrame)
    {
        velocity = switchVelocity;
        accel = switchAccel;
    }
    scale += scaleSpeed;
    heightSpeed += heightAccel;
    bool moved = true;
    if (flags & kVectorMode)
    {
        velocity += accel;
        bindOffset += velocity;
    }
    else if ((flags & kMoveAtOnce) || frameCounter > markFrame)
    {
        velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
        bindOffset += velocity;
    }
    else
        moved = false;
    if (moved)
    {
        spin += spinSpeed;
        height += heightSpeed;
    }

    if (flags & kDrift)
    {
        if (OnPeriod(frameCounter, stopFrame))
        {
            stopFrame = 12 + Rand() % 8;
            destPos.x = static_cast<float>(5 + Rand() % 5) / 100.0f;
            if (Rand() % 2 == 0)
                destPos.x = -destPos.x;
        }
        bindOffset.x += destPos.x;
    }
    if ((flags & kRandomFlight) && OnPeriod(frameCounter, stopFrame))
    {
        scale = static_cast<float>(15 + Rand() % 35) / 100.0f;
        angle += static_cast<float>(Rand() % 80 - 40);
        tilt += static_cast<float>(Rand() % 80 - 40);
        transform.MakeRotateY(WholeRadians(angle));
        transform.AppendRotateX(WholeRadians(tilt));
        stopFrame = 5 + Rand() % 10;
    }
    if ((flags & kWobble) && OnPeriod(frameCounter, stopFrame))
    {
        angle += static_cast<float>(Rand() % 10 - 5);
        tilt += static_cast<float>(Rand() % 10 - 5);
        transform.MakeRotateX(WholeRadians(tilt));
        transform.AppendRotateY(WholeRadians(angle));
        stopFrame = 5 + Rand() % 15;
    }
    position = base + bindOffset;
}

bool CEffectPrim::ProcessPrim5()
{
    FollowLauncher();
    StepSpriteParticle(basePos);
    if ((flags & kHomingEnd) && NearLauncherTarget())
        return false;
    FaceSpriteToCamera();
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim21()
{
    // The base stays where the launcher stood at the launch.
    StepSpriteParticle(basePos + relPos);
    FaceSpriteToCamera();
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim6()
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    FollowLauncher();
    riseSpeed += riseAccel;
    scale = std::max(0.0f, scale + scaleSpeed);
    velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
    bindOffset.x += velocity.x;
    bindOffset.z += velocity.z;
    bindOffset.y += riseSpeed;
    position = basePos + bindOffset;
    height += heightSpeed;
    // Only a falling coin meets the ground; it bounces back with two thirds of its speed.
    if (riseSpeed > 0.0f && position.y > env.GetGroundHeight(position.x, position.z))
    {
        riseSpeed = riseSpeed / -1.5f;
        if (auxFlag == 1)
        {
            char name[32];
            std::snprintf(name, sizeof name, "effect\\EF_Coin%d.wav", 1 + Rand() % 3);
            Vec3f player;
            if (env.GetPlayerPosition(player))
                env.PlayWave(name, position.x - player.x, 0.0f, position.z - player.z);
        }
    }
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim15()
{
    return StepTexturedParticle(true);
}

bool CEffectPrim::ProcessPrim22()
{
    return StepTexturedParticle(false);
}

bool CEffectPrim::StepTexturedParticle(bool followed)
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    if (followed)
        FollowLauncher();
    if (frameCounter == switchFrame)
    {
        TakeSwitch(switchWidthSpeed, widthSpeed);
        TakeSwitch(switchSizeSpeed, sizeSpeed);
        TakeSwitch(switchScale, scale);
        TakeSwitch(switchWidthAccel, widthAccel);
        TakeSwitch(switchSizeAccel, sizeAccel);
        TakeSwitch(switchScaleSpeed, scaleSpeed);
        TakeSwitch(switchVelocity.x, velocity.x);
        TakeSwitch(switchVelocity.y, velocity.y);
        TakeSwitch(switchVelocity.z, velocity.z);
        if (followed)
        {
            // The followed particle switches once: every switch value becomes unset.
            switchWidthSpeed = switchSizeSpeed = switchScale = kUnset;
            switchWidthAccel = switchSizeAccel = switchScaleSpeed = kUnset;
            switchVelocity = switchAccel = Vec3f{kUnset, kUnset, kUnset};
        }
        else
        {
            TakeSwitch(switchAccel.x, accel.x);
            TakeSwitch(switchAccel.y, accel.y);
            TakeSwitch(switchAccel.z, accel.z);
        }
    }
    velocity += accel;
    widthSpeed += widthAccel;
    scale += scaleSpeed;
    sizeSpeed += sizeAccel;
    angleSpeed += angleAccel;
    tiltSpeed += tiltAccel;
    if ((flags & kHoming) || !(flags & kKeepVelocity))
        velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
    bindOffset += velocity;
    if (flags & kHoming)
    {
        // Tested from where the particle stood last frame.
        if (NearLauncherTarget())
            return false;
        angle = CRenderObject::angle;
    }
    position = (followed ? basePos : basePos + relPos) + bindOffset;

    width += widthSpeed;
    size += sizeSpeed;
    angle += angleSpeed;
    tilt += tiltSpeed;
    if (size > maxSize)
        sizeSpeed = sizeAccel = 0.0f;

    if (flags & kUprightToCamera)
    {
        auxTransform.MakeRotateZ(WholeRadians(env.GetCameraLatitude()));
        auxTransform.AppendRotateY(WholeRadians(CRenderObject::angle));
    }
    else if (flags & kFaceCamera)
    {
        angle = env.GetCameraLongitude() + 90.0f;
        spin = env.GetCameraLatitude();
        auxTransform.MakeRotateX(WholeRadians(tilt));
        auxTransform.AppendRotateZ(WholeRadians(spin));
        auxTransform.AppendRotateY(WholeRadians(angle));
    }
    else
    {
        auxTransform.MakeRotateZ(WholeRadians(spin));
        auxTransform.AppendRotateX(WholeRadians(tilt));
        auxTransform.AppendRotateY(WholeRadians(angle));
    }

    if (flags & kScrollTexture)
    {
        const int k = stopFrame;
        stopFrame = k + 1 == 10 ? 0 : k + 1;
        texV0 = static_cast<float>(k) / 10.0f;
        texV1 = static_cast<float>(k) / 10.0f + 1.0f;
    }
    if ((flags & kReportPlace) && masterEffect)
        masterEffect->SetTargetPos(relPos + bindOffset);
    if ((flags & kStopOnGround) && position.y > env.GetGroundHeight(position.x, position.z))
    {
        flags &= ~kStopOnGround;
        frameCounter = duration - kFramesAfterLanding;
        scale = 0.0f;
        if (masterEffect)
            masterEffect->SetStepCounter(1);
    }
    if ((flags & kPulseSize) && OnPeriod(frameCounter, reversePeriod))
        sizeSpeed = -sizeSpeed;

    int32_t* channels[3] = {&red, &green, &blue};
    const int32_t speeds[3] = {redSpeed, greenSpeed, blueSpeed};
    const bool cycling = (flags & kCycleColour) != 0;
    bool advance = true;
    if (cycling && (red == 254 || green == 254 || blue == 254))
    {
        // Held at 254: the colour moves on only every cycleLimit frames.
        if (cycleLimit != 0)
            ++cycleCount;
        advance = cycleCount == cycleLimit;
        if (advance)
            cycleCount = 0;
    }
    if (advance)
        for (int i = 0; i < 3; ++i)
            *channels[i] += speeds[i];
    if (cycling)
    {
        for (int32_t* c : channels)
            *c = *c > 254 ? 0 : *c < 0 ? 254 : *c;
    }
    else
    {
        red = red > 255 ? 0 : red < 0 ? 255 : red;
        green = std::clamp(green, 0, 255);
        blue = std::clamp(blue, 0, 255);
    }

    UpdateFade();
    return AdvanceTextureFrame();
}
