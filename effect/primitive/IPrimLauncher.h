#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>

class CGameObject;

// What an effect primitive reads of and sends to the launcher effect that owns it. The
// launcher effect implements it; the primitives never see more of the launcher than this.
class IPrimLauncher
{
public:
    // Message numbers between a launcher and its primitives.
    static constexpr int kMsgDetach = 24;     // to a primitive: forget your launcher
    static constexpr int kMsgPrimGone = 25;   // to the launcher: drop this primitive
    // Indices of the colour overrides; -1 in an override leaves the primitive's own value.
    enum Override
    {
        kOverrideRed,
        kOverrideGreen,
        kOverrideBlue,
        kOverrideDestBlend,
        kOverrideCount
    };

    // The launcher's world position.
    virtual Vec3f GetLauncherPosition() const = 0;
    // The carrier's projected screen point (x, y), kept by the routines of screen effects.
    virtual void GetScreenPos(float& x, float& y) const = 0;
    virtual int32_t GetEffectId() const = 0;
    // Frames the launcher has run and its lifetime in frames.
    virtual int32_t GetFrameCounter() const = 0;
    virtual int32_t GetDuration() const = 0;
    virtual Vec3f GetTargetPos() const = 0;
    // A particle that reports its place writes the target; one that lands sets the step
    // counter to 1.
    virtual void SetTargetPos(const Vec3f& target) = 0;
    virtual void SetStepCounter(int32_t value) = 0;
    // One colour override (Override), -1 when it does not apply.
    virtual int32_t GetColorOverride(int which) const = 0;
    // The launcher is drawn even while the player has switched effects off.
    virtual bool IsAlwaysDrawn() const = 0;
    // The object carrying the launcher; null once it is gone.
    virtual CGameObject* GetCarrier() const = 0;
    // The actor id of the launcher's second actor (effect 232), as an integer.
    virtual uint32_t GetTargetActorId() const = 0;
    // The launcher's message entry; a primitive going away sends kMsgPrimGone with itself
    // as sender and all parameters 0.
    virtual void HandleMsg(CGameObject* sender, int64_t msg, int64_t a, int64_t b, int64_t c) = 0;

protected:
    ~IPrimLauncher() = default;
};
