// Directed motion primitives: world-space primitives that follow their launcher and move,
// turn and grow by a few laws: a forward speed along a direction built from two angles,
// an orbit at a radius, a band winding upward, a cylinder rising along its axis while its
// two radii change. The launcher sets the starting values; each routine advances them
// once per frame. Only id 7's result ends the primitive early.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

// Id 117 pulses until this frame, then keeps the launcher's speed.
constexpr int kPulseEndFrame = 550;
// Id 20 sinks this many units a frame (y grows downward).
constexpr float kSinkPerFrame = 5.0f;

// Rotation about X by the tilt with the rotation about Y by the angle appended.
Matrix TiltThenTurn(float tilt, float angle)
{
    Matrix m;
    m.MakeRotateX(CEffectPrim::WholeRadians(tilt));
    m.AppendRotateY(CEffectPrim::WholeRadians(angle));
    return m;
}

} // namespace

float CEffectPrim::WholeRadians(float degrees)
{
    return DegToRad(Whole(degrees));
}

void CEffectPrim::FollowLauncher()
{
    if (masterEffect)
        basePos = masterEffect->GetLauncherPosition() + relPos;
}

void CEffectPrim::MoveByVelocity()
{
    bindOffset += velocity;
    position = basePos + bindOffset;
}

void CEffectPrim::GrowCylinder()
{
    extentY += extentYSpeed;
    extentX += extentXSpeed;
    size = std::min(size + sizeSpeed, maxSize);
    const int framesLeft = duration - frameCounter + 1;
    if ((flags & 0x1) && frameCounter == fadeOutFrame && framesLeft > 0)
        extentYSpeed = -extentY / static_cast<float>(framesLeft);
}

bool CEffectPrim::ProcessPrim13()
{
    FollowLauncher();
    scale += scaleSpeed;
    tiltSpeed += tiltAccel;
    sizeSpeed += sizeAccel;
    extentYSpeed += extentYAccel;
    tilt += tiltSpeed;
    extentXSpeed += extentXAccel;
    angleSpeed += angleAccel;
    angle += angleSpeed;
    transform = TiltThenTurn(tilt, angle);
    velocity = transform.TransformPoint(Vec3f{0.0f, -scale, 0.0f});
    MoveByVelocity();
    // The heading turns by twice its speed a frame.
    angle += angleSpeed;
    GrowCylinder();
    UpdateFade();
    return AdvanceTextureFrame();
}

bool CEffectPrim::ProcessPrim18()
{
    FollowLauncher();
    scale += scaleSpeed;
    extentYSpeed += extentYAccel;
    extentXSpeed += extentXAccel;
    sizeSpeed += sizeAccel;
    transform = TiltThenTurn(tilt, angle);
    velocity = transform.TransformPoint(Vec3f{0.0f, -scale, 0.0f});
    MoveByVelocity();
    angle += angleSpeed;
    GrowCylinder();
    UpdateFade();
    return AdvanceTextureFrame();
}

bool CEffectPrim::ProcessPrim12()
{
    FollowLauncher();
    if (frameCounter == switchFrame)
    {
        radiusAccel = switchScaleSpeed;
        radiusSpeed = switchScale + switchScaleSpeed;
    }
    else
        radiusSpeed += radiusAccel;
    scale += scaleSpeed;
    angleSpeed += angleAccel;
    angle += angleSpeed;
    radius += radiusSpeed;
    extentXSpeed += extentXAccel;
    extentX += extentXSpeed;
    transform = TiltThenTurn(tilt, angle);
    velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
    MoveByVelocity();
    height = (flags & 0x1) ? radius : std::min(extentX, radius);
    UpdateFade();
    ShiftTrail();
    return true;
}

bool CEffectPrim::ProcessPrim9()
{
    FollowLauncher();
    if (frameCounter == switchFrame)
    {
        scaleSpeed = switchScaleSpeed;
        scale = switchScale + switchScaleSpeed;
    }
    else
        scale += scaleSpeed;
    velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
    MoveByVelocity();
    if ((flags & 0x1) && frameCounter == stopFrame)
        scale = scaleSpeed = 0.0f;
    if (flags & 0x2)
    {
        // Launched colour and alpha kept for the whole life; a late change of speed.
        if (frameCounter == duration - 30)
        {
            scale = switchVelocity.y;
            scaleSpeed = switchAccel.y;
        }
    }
    else
        UpdateFade();
    return true;
}

bool CEffectPrim::ProcessPrim117()
{
    FollowLauncher();
    if (frameCounter < kPulseEndFrame)
    {
        if (frameCounter % 6 == 2)
        {
            scale = switchScale;
            scaleSpeed = switchScaleSpeed;
        }
        else if (frameCounter % 6 == 5)
        {
            scale = 1.18f;
            scaleSpeed = 0.01f;
        }
    }
    else if (frameCounter == kPulseEndFrame)
    {
        scale = switchScale;
        scaleSpeed = switchScaleSpeed;
    }
    scale += scaleSpeed;
    velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale});
    MoveByVelocity();
    UpdateFade();
    return true;
}

bool CEffectPrim::ProcessPrim20()
{
    position.y += kSinkPerFrame;
    return true;
}

bool CEffectPrim::ProcessPrim14()
{
    FollowLauncher();
    position = basePos;
    radiusSpeed += radiusAccel;
    radius += radiusSpeed;
    angle += angleSpeed;
    UpdateFade();
    return true;
}

bool CEffectPrim::ProcessPrim10()
{
    FollowLauncher();
    const int a = Whole(angle);
    const int b = Whole(angle + angleSpeed);
    const float r = radius;
    corners[0] = Vec3f{basePos.x + SinDeg(a) * r, basePos.y, basePos.z - CosDeg(a) * r};
    corners[1] = Vec3f{basePos.x + SinDeg(b) * r, basePos.y + sizeSpeed, basePos.z - CosDeg(b) * r};
    corners[2] = corners[0] - Vec3f{0.0f, height, 0.0f};
    corners[3] = corners[1] - Vec3f{0.0f, height, 0.0f};
    UpdateFade();
    ShiftTrail(); // the trail keeps the band's earlier pieces
    // The next piece starts where this one ended.
    angle += angleSpeed;
    relPos.y += sizeSpeed;
    return true;
}

bool CEffectPrim::ProcessPrim7()
{
    if (masterEffect)
        basePos = masterEffect->GetLauncherPosition();
    radiusSpeed += radiusAccel;
    angleSpeed += angleAccel;
    riseSpeed += riseAccel;
    radius += radiusSpeed;
    angle += angleSpeed;
    relPos.y += riseSpeed;
    basePos += relPos;
    spin += spinSpeed;
    if (frameCounter == switchFrame)
    {
        riseSpeed = switchScale;
        riseAccel = switchScaleSpeed;
    }
    // Key frames of the radius speed; a launcher that gives none leaves the speed alone.
    if (keyRadiusSpeed && !keyTimes.empty())
    {
        if (keyIndex < 0 || keyIndex >= static_cast<int32_t>(keyTimes.size()))
            keyIndex = 0;
        const auto k = static_cast<size_t>(keyIndex);
        if (static_cast<float>(frameCounter) == keyTimes[k])
        {
            if (k < keyValues.size())
                radiusSpeed = keyValues[k];
            if (k < keyValues2.size())
                radiusAccel = keyValues2[k];
            ++keyIndex;
        }
    }
    transform.MakeRotateY(WholeRadians(angle));
    bindOffset = transform.TransformPoint(Vec3f{0.0f, 0.0f, radius});
    position = basePos + bindOffset;
    height += heightSpeed;
    tilt += tiltSpeed;
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim8()
{
    FollowLauncher();
    tilt += tiltSpeed;
    tiltSpeed += tiltAccel;
    scale += scaleSpeed;
    riseSpeed += riseAccel;
    velocity = transform.TransformPoint(Vec3f{0.0f, 0.0f, scale - riseSpeed});
    auxTransform.MakeRotateAxis(auxPos, WholeRadians(spin));
    destPos = auxTransform.TransformPoint(Vec3f{tilt, 0.0f, 0.0f});
    height += heightSpeed;
    bindOffset -= velocity;
    position = basePos + bindOffset + destPos;
    UpdateFade();
    ShiftTrail();
    AdvanceSpriteFrame(); // its end does not end the flight
    return true;
}
